// The generator's front panel: how the switch makes its thread.
#pragma once

#include "audio/generator.h"

// Makes the generator thread when the switch goes on; CreateServiceThread unless a test needs the
// system to refuse a thread.
extern ServiceThreadPtr (*MakeServiceThread)();
