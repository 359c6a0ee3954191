#pragma once
// Where the host program lies and where per-user data goes.

#include <filesystem>
#include <string>
#include <vector>

/// The folder of the running program (the directory of /proc/self/exe), where the
/// module and the archive lie beside the host; or the folder set by SetHostProgramFolder.
std::filesystem::path HostProgramFolder();

/// Makes HostProgramFolder() answer folder (tests, and hosts that keep the module
/// elsewhere). An empty path goes back to the program's own folder.
void SetHostProgramFolder(const std::filesystem::path& folder);

/// The per-user application-data folder: the folder set by SetAppDataFolder, else the first
/// that is set of $APPDATA, $XDG_DATA_HOME and $HOME/.local/share, in that order. The folder
/// is created when missing (the folders made get mode 0700, as the XDG base directory rules
/// say). Empty when there is no home at all ($HOME unset or not a folder, and nothing else
/// set) or the chosen folder is no folder and cannot be made; AppDataProblem() says which.
/// A later one is never taken in place of an unusable earlier one: the patients' data
/// would split between two places.
std::filesystem::path AppDataFolder();

/// Why AppDataFolder() is empty, naming the variable and the folder that failed and why
/// (English); empty when it is not.
std::string AppDataProblem();

/// Every folder of that order that is set and can be used (made when missing), the one
/// AppDataFolder() gives first: the places where data that must not be lost may go when
/// the first cannot take it.
std::vector<std::filesystem::path> DataFolderCandidates();

/// Makes AppDataFolder() answer folder whatever the environment says (tests, and hosts that
/// keep their data elsewhere). An empty path goes back to the environment's folder.
void SetAppDataFolder(const std::filesystem::path& folder);
