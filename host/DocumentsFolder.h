#pragma once

#include <filesystem>

/// The user's documents folder: $XDG_DOCUMENTS_DIR, else the one named in the XDG user
/// folders file ($XDG_CONFIG_HOME or ~/.config, user-dirs.dirs) when it exists, else the
/// home folder; empty without a home.
std::filesystem::path DocumentsFolder();
