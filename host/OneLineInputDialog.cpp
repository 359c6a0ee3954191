/*
 * Builds a modal dialog around one edit box and lets OK close it only with a text that passes the
 * check. AskLine fills the box and runs the dialog; OK calls Accept, which either sets mrOk or
 * shows the problem. The toolkit's texts are CP1250, so they are converted to and from UTF-8 at
 * this border.
 */
#include "host/OneLineInputDialog.h"

#include "host/FormControls.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"

#include <utility>

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
constexpr int kPromptHeight = 20;
constexpr int kEditHeight = 24;
// From the prompt's top to the box's: the prompt and a small gap.
constexpr int kEditOffset = kPromptHeight + 6;

} // namespace

TOneLineInputDialog::TOneLineInputDialog(TComponent* owner, const char* name, const AnsiString& caption,
    int clientWidth, const AnsiString& prompt, const char* editName, Check check)
    : TForm(owner)
    , m_check(std::move(check))
{
    SetUpDialog(*this, name, caption, clientWidth);
    // 12 + 26 + 24 + 12 + 28 + 12 = 114; the buttons start at 74, the sum without the last two
    // terms.
    SetClientHeight(kMargin + kEditOffset + kEditHeight + kMargin + kButtonHeight + kMargin);
    Prompt = MakeControl<TLabel>(this, "Prompt");
    Prompt->SetCaption(prompt);
    Prompt->SetBounds(kMargin, kMargin, clientWidth - 2 * kMargin, kPromptHeight);
    Edit = MakeControl<TEdit>(this, editName);
    Edit->SetBounds(kMargin, kMargin + kEditOffset, clientWidth - 2 * kMargin, kEditHeight);
    const int buttonsTop = kMargin + kEditOffset + kEditHeight + kMargin;
    OkButton = MakeOkButton(this);
    OkButton->OnClick = [this](TObject*) { Accept(); };
    CancelButton = MakeCancelButton(this);
    PlaceOkCancel(OkButton, CancelButton, clientWidth, buttonsTop, kButtonWidth, kMargin);
}

void TOneLineInputDialog::Accept()
{
    const std::string problem = m_check(Cp1250ToUtf8(Edit->Text()));
    if (problem.empty()) {
        SetModalResult(mrOk);
        return;
    }
    Application->MessageBox(Utf8ToCp1250(problem), Caption(), MB_OK | MB_ICONWARNING);
    // No modal result was set, so the dialog goes on, with the rejected text still there to
    // correct.
    Edit->SetFocus();
}

bool TOneLineInputDialog::AskLine(const std::string& proposed, std::string& text)
{
    Edit->SetText(Utf8ToCp1250(proposed));
    SetActiveControl(Edit);
    if (ShowModal() != mrOk)
        return false;
    // Reached only after Accept has passed this text; on cancel the caller's string is left as it
    // was.
    text = Cp1250ToUtf8(Edit->Text());
    return true;
}
