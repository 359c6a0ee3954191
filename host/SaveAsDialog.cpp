#include "host/SaveAsDialog.h"

#include "toolkit/TButton.h"

namespace {

constexpr int kDialogWidth = 560;

} // namespace

TSaveAsDialog::TSaveAsDialog(TComponent* owner, const AnsiString& caption)
    : TOneLineInputDialog(owner, "SaveAsDialog", caption, kDialogWidth, "Zapisz w pliku:", "PathEdit",
        [](const std::string& text) { return PathProblem(text); })
{
    OkButton->SetCaption("Zapisz");
}

std::string TSaveAsDialog::PathProblem(const std::filesystem::path& path)
{
    std::error_code error;
    if (path.filename().empty())
        return "Proszę podać nazwę pliku.";
    if (!std::filesystem::is_directory(path.parent_path().empty() ? "." : path.parent_path(), error))
        return "Nie ma folderu " + path.parent_path().string() + ".";
    if (std::filesystem::is_directory(path, error))
        return "To jest folder, nie plik.";
    return {};
}

bool TSaveAsDialog::Ask(const std::filesystem::path& proposed, std::filesystem::path& chosen)
{
    std::string text;
    if (!AskLine(proposed.string(), text))
        return false;
    chosen = text;
    return true;
}
