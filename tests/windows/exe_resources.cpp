// Checks what the program's executable carries for Windows: the GUI subsystem (no console
// window), the icon, the manifest asking for the themed common controls and per-monitor DPI
// awareness, and the version information.
//   exe_resources EXE VERSION      (VERSION like 1.0.0)
// Prints each fault; exit status 0 when there is none.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Faults add up over the whole run, so one run reports them all; main turns the count into the
// exit status.
int faults = 0;

// A failed check does not stop the run, so the caller must itself guard code that relies on the
// checked condition.
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        ++faults;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    const char* exe = argv[1];
    // Mapped as data, the program is not run and its imports are not resolved. The handle serves
    // resource lookups; it is not a plain pointer to the headers, which are read from the file
    // below.
    HMODULE image =
        LoadLibraryExA(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (image == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", exe);
        return 1;
    }

    // The PE header: the subsystem the loader starts it in.
    FILE* file = std::fopen(exe, "rb");
    std::vector<unsigned char> head(4096);
    // A file that cannot be opened counts as zero bytes read and ends up as "no PE header".
    const size_t n = file != nullptr ? std::fread(head.data(), 1, head.size(), file) : 0;
    if (file != nullptr)
        std::fclose(file);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(head.data());
    // The order matters: the length is tested before the fields are read, and the sign of e_lfanew
    // before the cast, which would turn a negative offset into a huge one. The NT headers take 264
    // bytes, so with 4096 bytes read the largest offset accepted is 3832.
    const bool pe = n >= sizeof(IMAGE_DOS_HEADER) && dos->e_magic == IMAGE_DOS_SIGNATURE &&
                    dos->e_lfanew > 0 && size_t(dos->e_lfanew) + sizeof(IMAGE_NT_HEADERS64) <= n;
    Check(pe, "no PE header");
    if (pe) {
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(head.data() + dos->e_lfanew);
        Check(nt->FileHeader.Machine == IMAGE_FILE_MACHINE_AMD64, "not a 64-bit x86 program");
        Check(nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI,
              "not a GUI-subsystem program: a console window would open with it");
    }

    Check(FindResourceA(image, "MAINICON", MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */) != nullptr,
          "no icon MAINICON");

    // Type 24 is RT_MANIFEST; name 1 is the manifest Windows applies when it creates the process.
    HRSRC manifest = FindResourceA(image, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    Check(manifest != nullptr, "no manifest");
    if (manifest != nullptr) {
        const char* text = static_cast<const char*>(LockResource(LoadResource(image, manifest)));
        // Resource data has no terminating null, so the length comes from SizeofResource.
        const std::string xml(text, SizeofResource(image, manifest));
        Check(xml.find("Microsoft.Windows.Common-Controls") != std::string::npos &&
                  xml.find("version=\"6.0.0.0\"") != std::string::npos,
              "the manifest does not ask for version 6 of the common controls");
        Check(xml.find("PerMonitorV2") != std::string::npos &&
                  xml.find("true/pm") != std::string::npos,
              "the manifest does not declare per-monitor DPI awareness");
    }
    FreeLibrary(image);

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(exe, &ignored);
    std::vector<char> info(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // On success fixed points into info, which must outlive its use. A size of 0 ends the chain
    // before the other calls.
    const bool hasVersion =
        size > 0 && GetFileVersionInfoA(exe, 0, size, info.data()) &&
        VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length) &&
        fixed != nullptr;
    Check(hasVersion, "no version information");
    if (hasVersion) {
        char version[64];
        std::snprintf(version, sizeof version, "%u.%u.%u", HIWORD(fixed->dwFileVersionMS),
                      LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS));
        Check(std::strcmp(version, argv[2]) == 0, "the version information names another version");
        char* description = nullptr;
        // The length includes the terminating null, so 1 means an empty description.
        Check(VerQueryValueA(info.data(), "\\StringFileInfo\\041904B0\\FileDescription",
                             reinterpret_cast<void**>(&description), &length) &&
                  length > 1,
              "no file description");
    }
    if (faults == 0)
        std::printf("%s: GUI subsystem, icon, manifest, version %s\n", exe, argv[2]);
    return faults == 0 ? 0 : 1;
}
