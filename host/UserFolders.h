#pragma once
// The user's own folders as the desktop names them (XDG user folders).

#include <filesystem>

/// The user's documents folder: $XDG_DOCUMENTS_DIR, else the one named in the XDG user
/// folders file ($XDG_CONFIG_HOME or ~/.config, user-dirs.dirs) when it exists, else the
/// home folder; empty without a home.
std::filesystem::path DocumentsFolder();

/// The user's pictures folder, found as DocumentsFolder finds the documents
/// ($XDG_PICTURES_DIR, user-dirs.dirs, else the home folder).
std::filesystem::path PicturesFolder();
