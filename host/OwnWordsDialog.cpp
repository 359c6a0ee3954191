/*
 * Shows one patient's own words in a list with thumbnails and lets the therapist add, change,
 * delete or copy them to another patient. ShowWords() reads the words from the session into
 * m_words and fills the list in the same order, so a list index is also an index into m_words. The
 * actions on a marked word copy what they need from it, ask the user, write through the session
 * and end in Kept(), which reads everything again and tells the owner of the dialog. Copying to
 * another patient goes through Kept() only when it fails.
 */
#include "host/OwnWordsDialog.h"

#include "host/FormControls.h"
#include "host/OwnPicture.h"
#include "host/PatientChoiceDialog.h"
#include "host/PatientSession.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TGraphic.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"

#include <algorithm>

namespace {

constexpr int kMargin { 12 };
constexpr int kDialogWidth { 640 };
constexpr int kListHeight { 380 };
constexpr int kButtonWidth { 160 };
constexpr int kButtonHeight { 28 };
constexpr int kThumbnail { 48 };

// The word's own picture takes precedence over a shipped one. If its bytes cannot be decoded the
// result is null, with no fallback to the shipped picture, so the damage shows as a missing
// thumbnail.
std::shared_ptr<TGraphic> Thumbnail(const OwnWord& word, const TOwnWordEditDialog::Sources& sources)
{
    if (!word.Picture.empty()) {
        return DecodeJpeg(word.Picture);
    }
    if (sources.ShippedPicture && !word.ShippedPicture.empty())
        return sources.ShippedPicture(word.ShippedPicture);
    return nullptr;
}

} // namespace

TOwnWordsDialog::TOwnWordsDialog(TComponent* owner, PatientSession& patient,
    TOwnWordEditDialog::Sources sources, std::function<void()> changed)
    : TForm(owner)
    , m_patient(patient)
    , m_sources(std::move(sources))
    , m_changed(std::move(changed))
{
    SetUpDialog(*this, "OwnWordsDialog", Utf8ToCp1250("Własne słowa – " + patient.Patient()), kDialogWidth);
    Heading = MakeControl<TLabel>(this, "Heading");
    Heading->SetCaption(Utf8ToCp1250("Wyrazy, zdania i obrazki pacjenta " + patient.Patient() + ":"));
    // 640 - 3 * 12 - 160 = 444: a margin at each side and one between the list and the buttons,
    // which start at 640 - 12 - 160 = 468.
    const int listWidth = kDialogWidth - 3 * kMargin - kButtonWidth;
    Heading->SetBounds(kMargin, kMargin, listWidth, 20);
    WordsList = MakeControl<TListBox>(this, "WordsList");
    WordsList->SetPictureSize(kThumbnail);
    WordsList->SetBounds(kMargin, kMargin + 24, listWidth, kListHeight);
    WordsList->OnChange = [this](TObject*) { ShowButtons(); };
    WordsList->OnActivate = [this](TObject*) { EditWord(); };

    const int left = kDialogWidth - kMargin - kButtonWidth;
    int top = kMargin + 24;
    // Captures top by reference, so each call places its button 36 below the last: at 36, 72, 108
    // and 144. The order of the calls is therefore the order on the screen.
    auto button = [&](const char* name, const char* caption, std::function<void()> action) {
        TButton* made = MakeControl<TButton>(this, name);
        made->SetCaption(Utf8ToCp1250(caption));
        made->SetBounds(left, top, kButtonWidth, kButtonHeight);
        made->OnClick = [action = std::move(action)](TObject*) { action(); };
        top += kButtonHeight + 8;
        return made;
    };
    AddButton = button("AddButton", "Dodaj…", [this] { AddWord(); });
    EditButton = button("EditButton", "Zmień…", [this] { EditWord(); });
    DeleteButton = button("DeleteButton", "Usuń", [this] { DeleteWord(); });
    CopyButton = button("CopyButton", "Kopiuj do pacjenta…", [this] { CopyWord(); });
    CloseButton = MakeControl<TButton>(this, "CloseButton");
    CloseButton->SetCaption("Zamknij");
    CloseButton->SetCancel(true);
    CloseButton->SetModalResult(mrCancel);
    // Lines up the button's lower edge with that of the list: 12 + 24 + 380 = 416.
    CloseButton->SetBounds(left, kMargin + 24 + kListHeight - kButtonHeight, kButtonWidth, kButtonHeight);
    SetClientHeight(kMargin + 24 + kListHeight + kMargin);
    SetActiveControl(WordsList);
    // Comes last because it ends in ShowButtons(), which writes to the buttons made above.
    ShowWords();
}

// Gives UTF-8, which the caller converts for the list. A word "kot" of level 3 reads "kot – poziom
// 3"; with level 0 and inactive it reads "kot – własny zestaw (nieaktywne)".
std::string TOwnWordsDialog::LineText(const OwnWord& word)
{
    std::string line
        = word.Answer + " – " + (word.Level > 0 ? "poziom " + std::to_string(word.Level) : "własny zestaw");
    if (!word.Active)
        line += " (nieaktywne)";
    return line;
}

// Marks the word with the given answer, or the first line when no word has it, or nothing when the
// list is empty. Replacing m_words makes any pointer from Marked() invalid.
void TOwnWordsDialog::ShowWords(const std::string& answer)
{
    m_words = m_patient.OwnWords();
    WordsList->Items().Clear();
    int marked = m_words.empty() ? -1 : 0;
    for (const OwnWord& word : m_words) {
        // The count before the line is added is the index that line is about to get.
        if (word.Answer == answer)
            marked = WordsList->Items().Count();
        const int line = WordsList->Items().Add(Utf8ToCp1250(LineText(word)));
        WordsList->SetPicture(line, Thumbnail(word, m_sources));
    }
    WordsList->SetItemIndex(marked);
    // Called directly, so the buttons are right whether or not setting the index raises OnChange.
    ShowButtons();
}

void TOwnWordsDialog::ShowButtons()
{
    const bool marked = Marked() != nullptr;
    EditButton->SetEnabled(marked);
    DeleteButton->SetEnabled(marked);
    CopyButton->SetEnabled(marked);
}

// Null when no line is marked. The pointer leads into m_words and holds only until the next
// ShowWords().
const OwnWord* TOwnWordsDialog::Marked() const
{
    const int index = WordsList->ItemIndex();
    return index >= 0 && index < int(m_words.size()) ? &m_words[std::size_t(index)] : nullptr;
}

// The answers that the editor must refuse as duplicates. When a word is edited its own answer is
// left out, or it would be refused as a duplicate of itself: with "kot" and "dom", editing "kot"
// gives only "dom".
std::vector<std::string> TOwnWordsDialog::Answers(const std::string& except) const
{
    std::vector<std::string> answers;
    for (const OwnWord& word : m_words)
        if (word.Answer != except)
            answers.push_back(word.Answer);
    return answers;
}

// The common end of a change. After a failure the list is read again too, so it shows what the
// store holds and not what was attempted; the callback runs only when the change was kept.
void TOwnWordsDialog::Kept(bool kept, const std::string& answer)
{
    if (!kept)
        Application->MessageBox(Utf8ToCp1250("Nie udało się zapisać zmiany własnych słów w bazie wyników.\n\n"
                                    + m_patient.Problem()),
            Caption(), MB_OK | MB_ICONERROR);
    ShowWords(answer);
    if (kept && m_changed)
        m_changed();
}

void TOwnWordsDialog::AddWord()
{
    TOwnWordEditDialog editor(nullptr, Answers({}), m_sources);
    editor.SetCaption(Utf8ToCp1250("Nowe własne słowo"));
    OwnWord word;
    if (!editor.Ask(word))
        return;
    Kept(m_patient.SetOwnWords({ word }), word.Answer);
}

void TOwnWordsDialog::EditWord()
{
    const OwnWord* marked = Marked();
    if (marked == nullptr)
        return;
    // The old answer is the key by which ReplaceOwnWord() finds the word, and the editor may
    // change the answer, so it is kept apart from the edited copy.
    const std::string was = marked->Answer;
    TOwnWordEditDialog editor(nullptr, Answers(was), m_sources);
    editor.SetCaption(Utf8ToCp1250("Własne słowo „" + was + "”"));
    OwnWord word = *marked;
    if (!editor.Ask(word))
        return;
    Kept(m_patient.ReplaceOwnWord(was, word), word.Answer);
}

void TOwnWordsDialog::DeleteWord()
{
    const OwnWord* marked = Marked();
    if (marked == nullptr)
        return;
    // Copied because Kept() refills m_words, after which the marked pointer must not be used.
    const std::string answer = marked->Answer;
    if (Application->MessageBox(Utf8ToCp1250("Usunąć wyraz „" + answer + "” z własnych słów pacjenta "
                                    + m_patient.Patient() + "?"),
            Caption(), MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return;
    // No answer is passed on, so the first remaining line becomes the marked one.
    Kept(m_patient.DeleteOwnWord(answer), {});
}

void TOwnWordsDialog::CopyWord()
{
    const OwnWord* marked = Marked();
    if (marked == nullptr)
        return;
    const OwnWord word = *marked;
    std::vector<std::string> others = m_patient.Patients();
    // The selected patient already has the word, so only the others are offered.
    std::erase(others, m_patient.Patient());
    if (others.empty()) {
        Application->MessageBox(Utf8ToCp1250("Nie ma innego pacjenta, któremu można dać ten wyraz."),
            Caption(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    TPatientChoiceDialog choice(nullptr, "Kopiuj do pacjenta", "Komu dać wyraz „" + word.Answer + "”:");
    std::string patient;
    if (!choice.Ask(others, patient))
        return;
    const std::vector<OwnWord> theirs = m_patient.OwnWordsOf(patient);
    // Asks before overwriting, since the other patient may have different sentences or another
    // picture under the same answer.
    const bool has = std::any_of(
        theirs.begin(), theirs.end(), [&](const OwnWord& their) { return their.Answer == word.Answer; });
    if (has
        && Application->MessageBox(
               Utf8ToCp1250("Pacjent " + patient + " ma już wyraz „" + word.Answer + "”. Zastąpić go tym?"),
               Caption(), MB_YESNO | MB_ICONQUESTION)
            != IDYES)
        return;
    // Only a failure needs Kept(), for its message. A success changes the other patient's words
    // alone, so this list stays as it is and the callback is not called.
    if (!m_patient.GiveOwnWord(patient, word)) {
        Kept(false, word.Answer);
        return;
    }
    Application->MessageBox(
        Utf8ToCp1250("Wyraz „" + word.Answer + "” dodano do własnych słów pacjenta " + patient + "."),
        Caption(), MB_OK | MB_ICONINFORMATION);
}
