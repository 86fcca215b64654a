// How the desktop's sound settings (GNOME's, pavucontrol) list the program's tone: its name in
// the running language, its icon's theme name, and a media role that fits a tone generator.
#pragma once

#include <string>

// The role: a sound made as an instrument makes it, which a sound server neither pauses for a
// call (as music) nor files among system sounds (as events).
inline constexpr char kSoundStreamRole[] = "production";

// Names every stream the sound output opens from now on. Call it before the process starts any
// other thread: on Linux the sound servers' ALSA plugins (PulseAudio's from alsa-plugins,
// PipeWire's) take the name from the environment at each open, and the environment may be
// changed only while no other thread reads it. Elsewhere the system names the stream itself.
void NameSoundStreams(const std::string& name, const std::string& iconName);

// Whether an environment entry ("NAME=value") is one that NameSoundStreams set: a program started
// from here (the calculator) goes without them, and keeps its own name.
bool NamesSoundStreams(const char* entry);
