#pragma once

#include "toolkit/TForm.h"

#include <functional>

class ErrorProfile;
class TButton;
class TComboBox;
class TErrorBars;
class TLabel;
class TTextTable;

/// "Profil błędów": what the patient got wrong over their last trainings (10 at first, the
/// choice offers 5 to 50 and all): the error kinds as bars, the letters and digraphs most
/// often wrong, and the words wrong at least twice with what was typed for them.
/// "Zamknij" or Esc closes it.
class TErrorProfileDialog : public TForm {
public:
    /// profileOf gives the profile of the last N trainings (any number for all).
    TErrorProfileDialog(TComponent* owner, std::function<ErrorProfile(int trainings)> profileOf);

    /// The trainings the profile is of now.
    int Trainings() const { return m_trainings; }
    /// Shows the profile of the last trainings.
    void ShowTrainings(int trainings);

    static constexpr int kDefaultTrainings = 10;

    TLabel* CountLabel = nullptr;
    TComboBox* CountList = nullptr;
    TLabel* Summary = nullptr;
    TErrorBars* Bars = nullptr;
    TLabel* LettersLabel = nullptr;
    TLabel* Letters = nullptr;
    TLabel* WordsLabel = nullptr;
    TTextTable* Words = nullptr;
    TButton* CloseButton = nullptr;

private:
    void Layout();

    std::function<ErrorProfile(int)> m_profileOf;
    int m_trainings { kDefaultTrainings };
};
