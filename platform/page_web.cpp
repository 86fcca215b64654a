// The page's side is in its own script (packaging/web/index.html), which defines
// Module.soundInterferencePage; without it these calls do nothing.
#include <emscripten.h>

#include "platform/page.h"

// clang-format off
EM_JS(void, si_page_call, (const char* name, const char* text), {
    var page = Module.soundInterferencePage;
    var call = page && page[UTF8ToString(name)];
    if (call)
        call(text ? UTF8ToString(text) : "");
});
// clang-format on

void SetPageTitle(const char* title) {
    si_page_call("setTitle", title);
}

void SetPageLanguage(const char* language) {
    si_page_call("setLanguage", language);
}

void AnnounceInPage(const char* text) {
    si_page_call("announce", text);
}

void OpenPageInLanguage(const char* language) {
    si_page_call("openInLanguage", language);
}

void ShowWindowClosedInPage() {
    si_page_call("closed", nullptr);
}
