// This program's share in the display mode. The record of the size to give back lives on the X
// display itself, as a property of the root window: it vanishes with the X server, and a program
// that was killed, or a second one running beside the first, cannot strand the display.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display_mode.h"

class DisplayModeHold {
  public:
    // Joins the record of the display DISPLAY names; the first holder writes the current size
    // in. `Ours` is the mode this program sets: a record left by holders that are all gone is
    // stale once the display no longer shows it (somebody has chosen a size since). Waits about
    // a second and a half at most; a display that does not answer leaves the hold empty.
    explicit DisplayModeHold(ScreenSize Ours);
    // Leaves the record.
    ~DisplayModeHold();

    DisplayModeHold(const DisplayModeHold&) = delete;
    DisplayModeHold& operator=(const DisplayModeHold&) = delete;

    // Joined: the record holds this program and the size to give back.
    bool Holding() const;
    ScreenSize SizeToGiveBack() const;

    // Leaves the record: the last holder gives the display the recorded size back and removes
    // the record; while others still hold it the mode stays as it is. The first call does it;
    // any thread may call, and every call waits about a second and a half at most.
    void Leave();

    struct State;

  private:
    uint64_t Joined() const;  // the join's answer; 0 while none has come

    std::shared_ptr<State> Shared;
};
