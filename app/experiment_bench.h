// The bench: the microphone slider's drag state and its sound rays. Module variables beside
// ExperimentState, touched by the window thread only.
#pragma once

#include <cstdint>

#include "widgets.h"

// Grab offset of the latest press from the microphone's left edge.
extern int32_t DragStartX;
// Bench x where the rays will meet at the next move, and where the rays shown meet now.
extern int32_t RayX;
extern int32_t RayXPrev;
// The bench canvas's pen mode from before the drag that draws rays.
extern TXorCanvas::PenMode SavedPenMode;

// Takes away whatever rays the canvas still shows and puts the saved pen mode back.
void EndRays(TXorCanvas* canvas);
