// The ALSA plugins of the sound servers read the stream's properties from the environment when a
// device opens: PulseAudio's plugin gets them through libpulse (PULSE_PROP_OVERRIDE_<key>, each
// value as it stands, in place of the plugin's own "ALSA plug-in [sound-interference]"),
// PipeWire's from PIPEWIRE_ALSA (an object of its properties, over the plugin's defaults).
#include "platform/sound_stream_name.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A string of PipeWire's object notation (JSON's): quoted, with quotes and backslashes escaped.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// PipeWire's names for its roles: capitalised, as pipewire-pulse maps PulseAudio's.
std::string PipeWireRole(std::string role) {
    if (!role.empty() && role[0] >= 'a' && role[0] <= 'z')
        role[0] = static_cast<char>(role[0] - 'a' + 'A');
    return role;
}

}  // namespace

void NameSoundStreams(const std::string& name, const std::string& iconName) {
    setenv("PULSE_PROP_OVERRIDE_application.name", name.c_str(), 1);
    setenv("PULSE_PROP_OVERRIDE_application.icon_name", iconName.c_str(), 1);
    setenv("PULSE_PROP_OVERRIDE_media.role", kSoundStreamRole, 1);
    const std::string props = "{ application.name = " + Quoted(name) +
                              " application.icon-name = " + Quoted(iconName) +
                              " media.role = " + Quoted(PipeWireRole(kSoundStreamRole)) + " }";
    setenv("PIPEWIRE_ALSA", props.c_str(), 1);
}

bool NamesSoundStreams(const char* entry) {
    return std::strncmp(entry, "PULSE_PROP_OVERRIDE_", 20) == 0 ||
           std::strncmp(entry, "PIPEWIRE_ALSA=", 14) == 0;
}
