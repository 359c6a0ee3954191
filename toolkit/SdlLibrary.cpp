#include "toolkit/SdlLibrary.h"

#include "toolkit/Backend.h"
#include "toolkit/Exception.h"
#include "toolkit/SysUtils.h"

#include <dlfcn.h>

#include <mutex>

std::string SdlLibraryPath()
{
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void*>(&SdlLibraryPath), &info) || !info.dli_fname)
        return kSdlLibraryFile;
    std::string path = info.dli_fname;
    std::string::size_type const slash = path.rfind('/');
    // A toolkit found without a folder was found by the loader's own search; so is its partner.
    if (slash == std::string::npos)
        return kSdlLibraryFile;
    return path.substr(0, slash + 1) + kSdlLibraryFile;
}

const SdlLibraryEntry* OpenSdlLibrary(const std::string& path, std::string& problem)
{
    // Kept open for good: the backend and the player it makes run its code until the end.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        problem = why ? why : path + ": cannot be opened";
        return nullptr;
    }
    using EntryFunction = const SdlLibraryEntry* (*)();
    auto entryFunction = reinterpret_cast<EntryFunction>(dlsym(library, kSdlLibraryEntryName));
    const SdlLibraryEntry* entry = entryFunction ? entryFunction() : nullptr;
    if (!entry || !entry->createBackend || !entry->createSoundPlayer) {
        problem = path + ": not the toolkit's SDL library (it has no " + kSdlLibraryEntryName + ")";
        return nullptr;
    }
    if (entry->version != kSdlLibraryVersion) {
        problem = path + ": made for another version of the toolkit (" + std::to_string(entry->version)
            + ", not " + std::to_string(kSdlLibraryVersion) + ")";
        return nullptr;
    }
    return entry;
}

const SdlLibraryEntry* SdlLibrary(std::string& problem)
{
    static std::once_flag once;
    static const SdlLibraryEntry* entry = nullptr;
    static std::string why;
    std::call_once(once, [] { entry = OpenSdlLibrary(SdlLibraryPath(), why); });
    problem = why;
    return entry;
}

std::unique_ptr<Backend> CreateSdlBackend()
{
    std::string problem;
    const SdlLibraryEntry* entry = SdlLibrary(problem);
    if (!entry)
        throw Exception("The window library cannot be loaded (" + Utf8ToCp1250(problem)
            + "). Reinstall the program, or run headless with ZAP_HEADLESS=1.");
    // The library hands over a new backend; it is owned from here on.
    return std::unique_ptr<Backend>(entry->createBackend());
}
