/*
 * Shows a patient's errors over a chosen number of recent trainings. The constructor makes the
 * controls, lays them out and loads the default choice. After that, picking from the list calls
 * ShowTrainings, which asks the profileOf callback for a profile and refills the summary, bars,
 * letters and word table from it. Layout runs once at the start and again on a resize. The
 * callback must be set, since the constructor already calls it.
 */
#include "host/ErrorProfileDialog.h"

#include "host/ErrorBars.h"
#include "host/ErrorProfile.h"
#include "host/FormControls.h"
#include "host/TextTable.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TLabel.h"

#include <climits>

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
/// The choices of how many trainings; the last stands for all of them.
constexpr int kChoices[] = { 5, 10, 20, 50, INT_MAX };
constexpr std::size_t kMostLetters = 10;

} // namespace

TErrorProfileDialog::TErrorProfileDialog(TComponent* owner, std::function<ErrorProfile(int)> profileOf)
    : TForm(owner)
    , m_profileOf(std::move(profileOf))
{
    SetUpDialog(*this, "ErrorProfileDialog", Utf8ToCp1250("Profil błędów"), 760, bsSizeable);
    SetClientHeight(640);

    CountLabel = MakeControl<TLabel>(this, "CountLabel");
    CountLabel->SetCaption("Ostatnie treningi:");
    CountList = MakeControl<TComboBox>(this, "CountList");
    CountList->SetStyle(csDropDownList);
    // The items follow kChoices one to one, so the list's index picks the number directly.
    for (int choice : kChoices)
        CountList->Items().Add(choice == INT_MAX ? AnsiString("wszystkie") : IntToStr(choice));
    CountList->OnChange = [this](TObject*) {
        // A negative index means nothing is selected and would read before the start of kChoices.
        if (CountList->ItemIndex() >= 0)
            ShowTrainings(kChoices[CountList->ItemIndex()]);
    };
    Summary = MakeControl<TLabel>(this, "Summary");
    Bars = MakeControl<TErrorBars>(this, "Bars");
    LettersLabel = MakeControl<TLabel>(this, "LettersLabel");
    LettersLabel->SetCaption(Utf8ToCp1250("Litery i dwuznaki najczęściej błędne:"));
    LettersLabel->Font().SetStyle(fsBold);
    Letters = MakeControl<TLabel>(this, "Letters");
    WordsLabel = MakeControl<TLabel>(this, "WordsLabel");
    WordsLabel->SetCaption(Utf8ToCp1250("Słowa błędne co najmniej dwa razy:"));
    WordsLabel->Font().SetStyle(fsBold);
    Words = MakeControl<TTextTable>(this, "Words");
    CloseButton = MakeCancelButton(this);
    CloseButton->SetCaption("Zamknij");
    // Set only now, because Layout uses every control made above.
    OnResize = [this](TObject*) { Layout(); };
    Layout();
    ShowTrainings(kDefaultTrainings);
}

void TErrorProfileDialog::Layout()
{
    const int width = ClientWidth() - 2 * kMargin;
    CountLabel->SetBounds(kMargin, kMargin + 4, 120, 20);
    CountList->SetBounds(kMargin + 124, kMargin, 110, 24);
    // In a window too narrow for text beside the list, the width stops at 0 instead of going
    // negative.
    Summary->SetBounds(kMargin + 250, kMargin + 4, std::max(width - 250, 0), 20);
    Bars->SetBounds(kMargin, kMargin + 36, width, TErrorBars::PreferredHeight());
    // The bars keep a fixed height, so everything below hangs from their bottom edge and the word
    // table alone takes up a change in the window's height.
    int top = Bars->Top() + Bars->Height() + 10;
    LettersLabel->SetBounds(kMargin, top, width, 20);
    Letters->SetBounds(kMargin, top + 22, width, 20);
    WordsLabel->SetBounds(kMargin, top + 52, width, 20);
    // The table gets what is left above the button and its margins, but at least 60 pixels.
    Words->SetBounds(
        kMargin, top + 74, width, std::max(ClientHeight() - (top + 74) - 2 * kMargin - kButtonHeight, 60));
    CloseButton->SetBounds(ClientWidth() - kMargin - kButtonWidth, ClientHeight() - kMargin - kButtonHeight,
        kButtonWidth, kButtonHeight);
}

void TErrorProfileDialog::ShowTrainings(int trainings)
{
    m_trainings = trainings;
    // A number that is none of the choices leaves the list's selection as it was, though its
    // profile is still shown.
    for (std::size_t c = 0; c < std::size(kChoices); ++c) {
        if (kChoices[c] == trainings)
            CountList->SetItemIndex(static_cast<int>(c));
    }
    // Fetched once, so that all parts of the dialog show the same profile.
    const ErrorProfile profile = m_profileOf(trainings);
    Summary->SetCaption(Utf8ToCp1250("zadania: " + std::to_string(profile.Tasks()) + ", sprawdzenia wierszy: "
        + std::to_string(profile.Attempts()) + ", błędne: " + std::to_string(profile.WrongAttempts())));
    Bars->SetProfile(profile);
    std::string letters;
    // Builds a text such as "sz (4),  rz (2)", in the order Letters gives; with no entries a dash
    // is shown instead.
    for (const auto& [letter, count] : profile.Letters(kMostLetters))
        letters += (letters.empty() ? "" : ",  ") + letter + " (" + std::to_string(count) + ")";
    Letters->SetCaption(Utf8ToCp1250(letters.empty() ? "—" : letters));
    std::vector<std::vector<AnsiString>> lines;
    for (const ErrorProfile::FailedWord& word : profile.FailedWords(2)) {
        lines.push_back({ Utf8ToCp1250(word.Word), IntToStr(word.Failures), Utf8ToCp1250(word.TypedText()) });
    }
    Words->SetLines({ Utf8ToCp1250("Słowo"), Utf8ToCp1250("Błędnie"), "Wpisano" }, std::move(lines));
}
