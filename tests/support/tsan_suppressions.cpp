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
           "called_from_lib:libasound_module_pcm_pulse\n";
}
