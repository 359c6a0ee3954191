#pragma once
// Toolkit-internal: the SDL backend and the SDL sound player live in a library of their own,
// libtoolkit_sdl.so beside the toolkit's, opened the first time a real window or real sound is
// needed. A headless run so never maps SDL nor the many libraries SDL brings with it.

#include <string>

class Backend;
class SoundPlayer;

/// What the SDL library offers the toolkit, handed over by its one exported function.
struct SdlLibraryEntry {
    /// kSdlLibraryVersion as the library was built with it.
    int version { 0 };
    /// A new SDL backend for the caller to own; raises Exception when there is no display.
    Backend* (*createBackend)() { nullptr };
    /// A new SDL sound player for the caller to own.
    SoundPlayer* (*createSoundPlayer)() { nullptr };
};

/// Changes whenever SdlLibraryEntry does, so a library left from another build is refused.
inline constexpr int kSdlLibraryVersion = 1;
/// The library's exported function: `const SdlLibraryEntry* ToolkitSdlEntry()`.
inline constexpr const char* kSdlLibraryEntryName = "ToolkitSdlEntry";
/// The library's file name.
inline constexpr const char* kSdlLibraryFile = "libtoolkit_sdl.so";

/// Where the SDL library is looked for: beside the toolkit library of this process, as every
/// binary finds the toolkit beside itself.
std::string SdlLibraryPath();

/// Opens the library at `path` and takes its entry. Null when the file cannot be opened, has
/// no entry or is of another version; `problem` then says which, naming the file (English).
const SdlLibraryEntry* OpenSdlLibrary(const std::string& path, std::string& problem);

/// The process's SDL library, opened from SdlLibraryPath on the first call; later calls give
/// the same answer and the same problem. It stays loaded for the life of the process.
const SdlLibraryEntry* SdlLibrary(std::string& problem);
