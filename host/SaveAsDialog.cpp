#include "host/SaveAsDialog.h"

#include "host/FormControls.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
constexpr int kDialogWidth = 560;

} // namespace

TSaveAsDialog::TSaveAsDialog(TComponent* owner, const AnsiString& caption)
    : TForm(owner)
{
    SetUpDialog(*this, "SaveAsDialog", caption, kDialogWidth);
    SetClientHeight(kMargin + 20 + 6 + 24 + kMargin + kButtonHeight + kMargin);
    Prompt = MakeControl<TLabel>(this, "Prompt");
    Prompt->SetCaption("Zapisz w pliku:");
    Prompt->SetBounds(kMargin, kMargin, kDialogWidth - 2 * kMargin, 20);
    PathEdit = MakeControl<TEdit>(this, "PathEdit");
    PathEdit->SetBounds(kMargin, kMargin + 26, kDialogWidth - 2 * kMargin, 24);
    const int buttonsTop = kMargin + 26 + 24 + kMargin;
    OkButton = MakeOkButton(this);
    OkButton->SetCaption("Zapisz");
    OkButton->SetBounds(
        kDialogWidth - 2 * (kMargin + kButtonWidth) + kMargin, buttonsTop, kButtonWidth, kButtonHeight);
    OkButton->OnClick = [this](TObject*) { Accept(); };
    CancelButton = MakeCancelButton(this);
    CancelButton->SetBounds(kDialogWidth - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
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

void TSaveAsDialog::Accept()
{
    const std::string problem = PathProblem(Cp1250ToUtf8(PathEdit->Text()));
    if (problem.empty()) {
        SetModalResult(mrOk);
        return;
    }
    Application->MessageBox(Utf8ToCp1250(problem), Caption(), MB_OK | MB_ICONWARNING);
    PathEdit->SetFocus();
}

bool TSaveAsDialog::Ask(const std::filesystem::path& proposed, std::filesystem::path& chosen)
{
    PathEdit->SetText(Utf8ToCp1250(proposed.string()));
    SetActiveControl(PathEdit);
    if (ShowModal() != mrOk)
        return false;
    chosen = Cp1250ToUtf8(PathEdit->Text());
    return true;
}
