#pragma once
// Where the host program lies and where per-user data goes.

#include <filesystem>

/// The folder of the running program (the directory of /proc/self/exe), where the
/// module and the archive lie beside the host; or the folder set by SetHostProgramFolder.
std::filesystem::path HostProgramFolder();

/// Makes HostProgramFolder() answer folder (tests, and hosts that keep the module
/// elsewhere). An empty path goes back to the program's own folder.
void SetHostProgramFolder(const std::filesystem::path& folder);

/// The per-user application-data folder: the folder set by SetAppDataFolder, else $APPDATA
/// if set, else $XDG_DATA_HOME, else $HOME/.local/share. The two XDG folders are created
/// when missing (the folders made get mode 0700), as the XDG base directory rules say; the
/// others must exist. Empty when there is no home at all ($HOME unset or not a folder, and
/// nothing else set) or the chosen folder does not exist and cannot be made.
std::filesystem::path AppDataFolder();

/// Makes AppDataFolder() answer folder whatever the environment says (tests, and hosts that
/// keep their data elsewhere). An empty path goes back to the environment's folder.
void SetAppDataFolder(const std::filesystem::path& folder);
