// Windows names a program's sound by its executable's own description and icon, and a browser by
// its page: nothing to give here.
#include "platform/sound_stream_name.h"

void NameSoundStreams(const std::string& /*name*/, const std::string& /*iconName*/) {}

bool NamesSoundStreams(const char* /*entry*/) {
    return false;
}
