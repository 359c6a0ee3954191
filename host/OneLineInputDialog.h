#pragma once

#include "toolkit/TForm.h"

#include <functional>
#include <string>

class TButton;
class TEdit;
class TLabel;

/// The host's small dialog that asks for one line of text: a prompt above the box, OK and
/// "Anuluj" under it at the right. OK takes the text only when the check finds nothing wrong
/// with it; otherwise the check's words go into a message box and the dialog stays open.
class TOneLineInputDialog : public TForm {
public:
    /// What is wrong with the text typed (UTF-8), in Polish for a message box; empty when
    /// it can be taken.
    using Check = std::function<std::string(const std::string& text)>;

    /// name: the form's name; caption: its title; clientWidth: the width of its client area;
    /// prompt: the words above the box; editName: the box's name; check: what OK asks of the
    /// text.
    TOneLineInputDialog(TComponent* owner, const char* name, const AnsiString& caption, int clientWidth,
        const AnsiString& prompt, const char* editName, Check check);

    /// Shows the dialog modally with proposed (UTF-8) in the box; true with the text taken
    /// (UTF-8) when OK took it, false when the dialog was cancelled.
    bool AskLine(const std::string& proposed, std::string& text);

    TLabel* Prompt = nullptr;
    TEdit* Edit = nullptr;
    TButton* OkButton = nullptr;
    TButton* CancelButton = nullptr;

private:
    void Accept();

    Check m_check;
};
