#pragma once
// Test support for the outputs: the kinds of path no file the program writes may go to,
// each made where a test wants it, with the words its refusal carries.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// One kind of path an output must refuse at once, without blocking and without leaving
/// anything behind.
struct BadOutputTarget {
    const char* name;
    /// Makes the kind at target (whose folder exists) and gives the path to write to: target
    /// itself, or for an unwritable folder where the superuser is refused too, another one.
    std::function<std::filesystem::path(const std::filesystem::path& target)> make;
    const char* reason; ///< what the refusal's message says
};

/// A FIFO nobody reads (a plain open would wait for good), a folder, a symbolic link to
/// nothing (writing through it would make a file wherever it points) and a folder that takes
/// no new file.
const std::vector<BadOutputTarget>& BadOutputTargets();

/// Makes folder take no new file and gives it back; permissions do not stop the superuser,
/// so there a folder of the kernel's that takes no file from anybody is given instead.
std::filesystem::path UnwritableFolder(const std::filesystem::path& folder);

/// Every name in folder, sorted, so that a temporary file left behind shows.
std::vector<std::string> FolderNames(const std::filesystem::path& folder);
