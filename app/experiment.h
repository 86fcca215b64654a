// The microphone slider's drag state and the answer sheet's decimal separator: module variables
// beside ExperimentState, touched by the window thread only.
#pragma once

#include <QString>
#include <cstdint>

#include "audio/service_thread.h"
#include "widgets.h"

// Grab offset of the latest press from the microphone's left edge.
extern int32_t DragStartX;
// Bench x where the rays will meet at the next move, and where the rays shown meet now.
extern int32_t RayX;
extern int32_t RayXPrev;
// The bench canvas's pen mode from before the drag that draws rays.
extern TXorCanvas::PenMode SavedPenMode;

// The user's decimal separator, read once when the window is made.
extern QString DecimalSeparator;

// Makes the generator thread when the switch goes on; CreateServiceThread unless a test needs the
// system to refuse a thread.
extern ServiceThreadPtr (*MakeServiceThread)();
