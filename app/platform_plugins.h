// Whether this program's Qt has a platform plugin of a given name, looked up where Qt will look
// for it, before the application object exists: without a display that Qt can use, creating it
// aborts the program.
#pragma once

#include <string>

bool QtHasPlatformPlugin(const std::string& name);
