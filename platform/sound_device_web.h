// In a browser the device query's yes is not the last word: a context made or resumed in the
// switch's click may still be kept from starting. The window is told when that is seen.
#pragma once

// Called at most once per query that found the context not yet running, when it has not started
// within the bound of sound_device_webaudio.cpp or the browser refused to resume it. Null: nobody
// is told.
void SetPlaybackRefusedHandler(void (*handler)());
