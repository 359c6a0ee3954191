#pragma once

#include "host/OneLineInputDialog.h"

#include <filesystem>
#include <string>

/// Asks where a file goes: the whole path in one box, proposed by the caller (the documents
/// folder and a name without spaces). "Zapisz" takes a path whose folder exists; otherwise
/// it says why and the dialog stays open.
class TSaveAsDialog : public TOneLineInputDialog {
public:
    /// caption: the dialog's title ("Eksport CSV").
    TSaveAsDialog(TComponent* owner, const AnsiString& caption);

    /// Shows the dialog modally with proposed in the box; true with the path chosen.
    bool Ask(const std::filesystem::path& proposed, std::filesystem::path& chosen);

    /// Why a file cannot be saved at path, in Polish for a message box ("Nie ma folderu …");
    /// empty when its folder exists and it is no folder itself.
    static std::string PathProblem(const std::filesystem::path& path);

    TEdit* PathEdit { Edit }; ///< the path's box
};
