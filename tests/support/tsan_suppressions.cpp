// Qt and the sound server's client library are not built with ThreadSanitizer, so it cannot see
// how their own worker threads (Qt's image conversion pool, the client's mainloop) synchronise,
// and reports their copies and locks as races. Our own code stays checked.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libpulse\n"
           "race:libasound_module_pcm_pulse\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Widgets.so.6\n"
           "called_from_lib:libpulse.so\n"
           "called_from_lib:libpulsecommon\n"
           "called_from_lib:libasound_module_pcm_pulse\n"
           // PipeWire's client library and its ALSA plugin, likewise; alsa-lib takes its own
           // lock inside the plugin's, in an order only the plugin knows to be safe.
           "race:libpipewire\n"
           "race:libasound_module_pcm_pipewire\n"
           "deadlock:libpipewire\n"
           "mutex:libpipewire\n"
           "deadlock:snd_pcm_sw_params_current\n"
           "called_from_lib:libpipewire-0.3.so\n"
           "called_from_lib:libasound_module_pcm_pipewire\n"
           "race:libspa-\n"
           "race:snd_pcm_area_copy\n"
           "mutex:libspa-\n"
           "deadlock:libspa-\n"
           "called_from_lib:libspa-support.so\n";
}
