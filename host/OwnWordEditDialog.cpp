/*
 * Lets the therapist edit one own word in a modal form, with reasons and previews renewed as it
 * changes. Ask fills the controls through SetWord, runs the form and reads them back through Word.
 * A change of text or level leads to Check, which builds a word from the controls, shows its
 * issues beside the fields and enables OK only when none refuses. A picture change goes through
 * PictureChanged, which redraws the picture before checking. The picture's bytes and the reason a
 * file failed are kept in members, and m_filling silences the handlers while code sets the
 * controls.
 */
#include "host/OwnWordEditDialog.h"

#include "host/FormControls.h"
#include "host/OwnPicture.h"
#include "host/UserFolders.h"
#include "toolkit/Colors.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TCanvas.h"
#include "toolkit/TEdit.h"
#include "toolkit/TFileChooser.h"
#include "toolkit/TGraphic.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TextCut.h"

#include <algorithm>

namespace {

constexpr int kMargin { 12 };
constexpr int kDialogWidth { 820 };
constexpr int kFieldLeft { 170 };
constexpr int kFieldWidth { 300 };
// The reasons beside the word's fields end at 170 + 318 = 488, which leaves 12 before the picture
// column at 500.
constexpr int kIssueWidth { 318 };
constexpr int kRowHeight { 56 };
constexpr int kPictureLeft { 500 };
constexpr int kPictureSide { 140 };
constexpr int kSentencesTop { 240 };
// One row holds the field (0 to 24), the preview (26 to 44) and the reason (44 to 62).
constexpr int kSentenceHeight { 64 };
constexpr int kButtonWidth { 90 };
constexpr int kButtonHeight { 28 };
constexpr const char* kOwnSetOnly = "własny zestaw";

TLabel* MakeIssueLabel(TForm* form, const char* name, int left, int top, int width)
{
    TLabel* label = MakeControl<TLabel>(form, name);
    label->SetWordWrap(true);
    label->SetBounds(left, top, width, 32);
    return label;
}

TLabel* MakeCaption(TForm* form, const char* name, const char* text, int top)
{
    TLabel* label = MakeControl<TLabel>(form, name);
    label->SetCaption(Utf8ToCp1250(text));
    label->SetBounds(kMargin, top + 4, kFieldLeft - kMargin - 6, 20);
    return label;
}

/// The sentence as the patient sees it: each gap a blank cell for every letter of the answer.
std::string WithBlank(const std::string& sentence, const std::string& answer)
{
    AnsiString letters;
    // Counted in the code page, where a letter is one byte: "dom" gives "_ _ _". An answer that is
    // empty or cannot be converted gets three cells, so the gap still shows while the answer is
    // being typed.
    const std::size_t count = TryUtf8ToCp1250(answer, letters) && !letters.empty() ? letters.size() : 3;
    std::string blank;
    for (std::size_t i = 0; i < count; ++i)
        blank += i == 0 ? "_" : " _";
    std::string shown;
    // With the answer "dom", "Idę do ...." becomes "Idę do _ _ _.". Copying byte by byte keeps
    // UTF-8 whole, since a dot's byte never occurs inside a longer character.
    for (std::size_t at = 0; at < sentence.size();) {
        if (sentence.compare(at, 3, "...") == 0) {
            shown += blank;
            // The dots after the gap's three are the sentence's own (a full stop).
            at += 3;
            continue;
        }
        shown += sentence[at++];
    }
    return shown;
}

/// A field's text (UTF-8) without the spaces around it.
std::string FieldText(const TEdit* edit)
{
    return Cp1250ToUtf8(Trim(edit->Text()));
}

/// The reason as it stands beside its field: a sentence's line is named already, so its
/// reason drops "zdanie N ".
std::string Beside(const OwnWordIssue& issue)
{
    // Only a prefix at the very start is cut: "zdanie 2 nie ma luki" becomes "nie ma luki". The
    // reason about the number of sentences begins otherwise and stays whole.
    const std::string which = "zdanie " + std::to_string(issue.Sentence) + " ";
    if (issue.Field == OwnWordField::Sentence && issue.Text.rfind(which, 0) == 0)
        return issue.Text.substr(which.size());
    return issue.Text;
}

} // namespace

TOwnWordEditDialog::TOwnWordEditDialog(TComponent* owner, std::vector<std::string> taken, Sources sources)
    : TForm(owner)
    , m_taken(std::move(taken))
    , m_sources(std::move(sources))
{
    SetUpDialog(*this, "OwnWordEditDialog", Utf8ToCp1250("Własne słowo"), kDialogWidth);
    MakeWordFields();
    MakePictureFields();
    MakeSentenceFields();
    // With four sentences this is 240 + 24 + 4 * 64 + 4 = 524, which makes the client height 524 +
    // 28 + 12 = 564. Both follow kOwnWordMaxSentences.
    const int buttonsTop = kSentencesTop + 24 + kOwnWordMaxSentences * kSentenceHeight + 4;
    OkButton = MakeOkButton(this);
    OkButton->OnClick = [this](TObject*) { Accept(); };
    CancelButton = MakeCancelButton(this);
    PlaceOkCancel(OkButton, CancelButton, kDialogWidth, buttonsTop, kButtonWidth, kMargin);
    SetClientHeight(buttonsTop + kButtonHeight + kMargin);
    // Has to come last: it ends in Check, which uses the fields, the reason labels and OkButton.
    // It also gives a new form its first reasons and the state of its OK button.
    SetWord({});
}

void TOwnWordEditDialog::MakeWordFields()
{
    auto changed = [this](TObject*) { Check(); };
    MakeCaption(this, "AnswerLabel", "Wyraz do wpisania:", kMargin);
    AnswerEdit = MakeControl<TEdit>(this, "AnswerEdit");
    AnswerEdit->SetBounds(kFieldLeft, kMargin, kFieldWidth, 24);
    AnswerEdit->OnChange = changed;
    AnswerIssue = MakeIssueLabel(this, "AnswerIssue", kFieldLeft, kMargin + 26, kIssueWidth);

    MakeCaption(this, "CaptionLabel", "Podpis obrazka:", kMargin + kRowHeight);
    CaptionEdit = MakeControl<TEdit>(this, "CaptionEdit");
    CaptionEdit->SetBounds(kFieldLeft, kMargin + kRowHeight, kFieldWidth, 24);
    CaptionEdit->OnChange = changed;
    CaptionIssue = MakeIssueLabel(this, "CaptionIssue", kFieldLeft, kMargin + kRowHeight + 26, kIssueWidth);

    MakeCaption(this, "LevelLabel", "Poziom:", kMargin + 2 * kRowHeight);
    LevelBox = MakeControl<TComboBox>(this, "LevelBox");
    LevelBox->SetStyle(csDropDownList);
    LevelBox->SetDropDownCount(12);
    // The own set takes index 0, so an item's index is the level itself; SetWord and Word rely on
    // this. Another item put before the levels would shift them all.
    LevelBox->Items().Add(Utf8ToCp1250(kOwnSetOnly));
    for (int level = 1; level <= kOwnWordMaxLevel; ++level)
        LevelBox->Items().Add(IntToStr(level));
    LevelBox->SetBounds(kFieldLeft, kMargin + 2 * kRowHeight, 160, 24);
    LevelBox->OnChange = changed;
    LevelIssue = MakeIssueLabel(this, "LevelIssue", kFieldLeft, kMargin + 2 * kRowHeight + 26, kIssueWidth);

    // Has no handler here: ticking it does not run Check, and Word reads its state when asked.
    ActiveBox = MakeControl<TCheckBox>(this, "ActiveBox");
    ActiveBox->SetCaption(Utf8ToCp1250("aktywne – używane w treningach"));
    ActiveBox->SetBounds(kFieldLeft, kMargin + 3 * kRowHeight, kFieldWidth, 20);
}

void TOwnWordEditDialog::MakeSentenceFields()
{
    TLabel* heading = MakeControl<TLabel>(this, "SentencesLabel");
    heading->SetCaption(
        Utf8ToCp1250("Zdania (od jednego do czterech) – luka „...” tam, gdzie pacjent wpisze wyraz:"));
    heading->SetBounds(kMargin, kSentencesTop, kDialogWidth - 2 * kMargin, 20);
    const int width = kDialogWidth - kFieldLeft - kMargin;
    for (int i = 0; i < kOwnWordMaxSentences; ++i) {
        const int top = kSentencesTop + 24 + i * kSentenceHeight;
        const std::string n = std::to_string(i + 1);
        MakeCaption(this, ("SentenceLabel" + n).c_str(), ("Zdanie " + n + ":").c_str(), top);
        TEdit* edit = MakeControl<TEdit>(this, ("SentenceEdit" + n).c_str());
        edit->SetBounds(kFieldLeft, top, width, 24);
        edit->OnChange = [this](TObject*) { Check(); };
        // The field, preview and reason of a line share the index i, which ShowIssues and
        // ShowPreviews use to find them.
        SentenceEdits[i] = edit;
        TLabel* preview = MakeControl<TLabel>(this, ("SentencePreview" + n).c_str());
        // The label keeps its width, because ShowPreviews cuts the text to that width.
        preview->SetAutoSize(false);
        preview->SetBounds(kFieldLeft + 4, top + 26, width - 4, 18);
        preview->Font().SetColor(clNavy);
        SentencePreviews[i] = preview;
        SentenceIssues[i] = MakeControl<TLabel>(this, ("SentenceIssue" + n).c_str());
        SentenceIssues[i]->SetBounds(kFieldLeft, top + 44, width, 18);
    }
}

void TOwnWordEditDialog::MakePictureFields()
{
    TLabel* label = MakeControl<TLabel>(this, "PictureLabel");
    label->SetCaption("Obrazek:");
    label->SetBounds(kPictureLeft, kMargin + 4, kPictureSide, 20);
    TPanel* frame = MakeControl<TPanel>(this, "PictureFrame");
    frame->SetBevelOuter(bvLowered);
    frame->SetColor(clWindow);
    frame->SetCaption("");
    frame->SetBounds(kPictureLeft, kMargin + 26, kPictureSide, kPictureSide);
    PicturePreview = new TImage(frame);
    PicturePreview->SetName("PicturePreview");
    PicturePreview->SetParent(frame);
    // Coordinates within the frame: 2 from each edge leaves 136 of its 140, so the bevel stays
    // visible.
    PicturePreview->SetBounds(2, 2, kPictureSide - 4, kPictureSide - 4);
    PicturePreview->SetStretch(true);
    PicturePreview->SetProportional(true);
    PicturePreview->SetCenter(true);

    const int buttonsLeft = kPictureLeft + kPictureSide + 12;
    const int buttonsWidth = kDialogWidth - kMargin - buttonsLeft;
    FileButton = MakeControl<TButton>(this, "FileButton");
    FileButton->SetCaption(Utf8ToCp1250("Z pliku…"));
    FileButton->SetBounds(buttonsLeft, kMargin + 26, buttonsWidth, kButtonHeight);
    FileButton->OnClick = [this](TObject*) { ChoosePicture(); };
    NoPictureButton = MakeControl<TButton>(this, "NoPictureButton");
    NoPictureButton->SetCaption("Bez obrazka");
    NoPictureButton->SetBounds(buttonsLeft, kMargin + 60, buttonsWidth, kButtonHeight);
    // Clears all three things a picture can leave behind: the own bytes, the reason a file failed
    // and the shipped name. If the reason stayed, Check would go on refusing the word.
    NoPictureButton->OnClick = [this](TObject*) {
        m_picture.clear();
        m_pictureProblem.clear();
        ShippedBox->SetText("");
        PictureChanged();
    };
    TLabel* shippedLabel = MakeControl<TLabel>(this, "ShippedLabel");
    shippedLabel->SetCaption(Utf8ToCp1250("lub obrazek z ćwiczeń:"));
    shippedLabel->SetBounds(buttonsLeft, kMargin + 100, buttonsWidth, 18);
    ShippedBox = MakeControl<TComboBox>(this, "ShippedBox");
    // Allows typing as well as choosing, so the text may be a name that is not in the list; the
    // text is what Word reads, not an index.
    ShippedBox->SetStyle(csDropDown);
    ShippedBox->SetDropDownCount(12);
    for (const std::string& name : m_sources.ShippedNames)
        ShippedBox->Items().Add(Utf8ToCp1250(name));
    ShippedBox->SetBounds(buttonsLeft, kMargin + 120, buttonsWidth, 24);
    ShippedBox->OnChange = [this](TObject*) {
        // A shipped picture named takes the place of the word's own.
        if (!m_filling && !ShippedBox->Text().empty()) {
            m_picture.clear();
            m_pictureProblem.clear();
        }
        PictureChanged();
    };
    // Starts at 12 + 30 + 140 = 182 and, with the height of 48 set below, ends at 230, above the
    // sentences at 240.
    PictureIssue = MakeIssueLabel(this, "PictureIssue", kPictureLeft, kMargin + 30 + kPictureSide,
        kDialogWidth - kMargin - kPictureLeft);
    PictureIssue->SetHeight(48);
}

// Puts the word into the controls. A level out of range is moved to the nearest one offered, and
// sentences beyond the fourth are not taken over.
void TOwnWordEditDialog::SetWord(const OwnWord& word)
{
    // Without this the handlers could check a half-filled word at each field. PictureChanged at
    // the end then does the work once, and needs the flag down again, since it returns at once
    // while it is up.
    m_filling = true;
    AnswerEdit->SetText(Utf8ToCp1250(word.Answer));
    CaptionEdit->SetText(Utf8ToCp1250(word.Caption));
    LevelBox->SetItemIndex(std::clamp(word.Level, 0, kOwnWordMaxLevel));
    ActiveBox->SetChecked(word.Active);
    for (int i = 0; i < kOwnWordMaxSentences; ++i)
        SentenceEdits[i]->SetText(
            i < int(word.Sentences.size()) ? Utf8ToCp1250(word.Sentences[std::size_t(i)]) : AnsiString());
    m_picture = word.Picture;
    m_pictureProblem.clear();
    // Bytes that do not decode are dropped, but the reason kept in their place refuses the word
    // until another picture or none is chosen, so a damaged picture does not vanish unnoticed.
    if (!m_picture.empty() && !DecodeJpeg(m_picture)) {
        m_picture.clear();
        m_pictureProblem = "zapisany obrazek jest uszkodzony – wybierz inny albo „Bez obrazka”";
    }
    // Tests the word's own picture, not m_picture: after a damaged picture the shipped name stays
    // blank as well, and the therapist has to choose.
    ShippedBox->SetText(Utf8ToCp1250(word.Picture.empty() ? word.ShippedPicture : std::string()));
    m_filling = false;
    PictureChanged();
}

// Builds the word from the controls as they stand, finished or not; judging it is left to Check.
OwnWord TOwnWordEditDialog::Word() const
{
    OwnWord word;
    word.Answer = FieldText(AnswerEdit);
    word.Caption = FieldText(CaptionEdit);
    // A negative index, as when nothing is chosen, becomes level 0, the own set.
    word.Level = std::max(LevelBox->ItemIndex(), 0);
    word.Active = ActiveBox->Checked();
    for (const TEdit* edit : SentenceEdits) {
        std::string sentence = FieldText(edit);
        if (!sentence.empty())
            word.Sentences.push_back(sentence);
    }
    word.Picture = m_picture;
    // Keeps to one source: a shipped name is given only when there is no own picture.
    if (m_picture.empty())
        word.ShippedPicture = Trim(Cp1250ToUtf8(ShippedBox->Text()));
    return word;
}

// Renews all that depends on the fields: the issues, the labels, the previews and the OK button.
void TOwnWordEditDialog::Check()
{
    if (m_filling)
        return;
    const OwnWord word = Word();
    // The caller's own judge is used when it was given; otherwise the rules are applied without an
    // exercise check.
    m_issues = m_sources.Issues ? m_sources.Issues(word) : OwnWordIssues(word);
    // The comparison is exact, so a difference in case makes another word. Put at the front, this
    // reason comes first in the answer's label.
    if (std::find(m_taken.begin(), m_taken.end(), word.Answer) != m_taken.end())
        m_issues.insert(m_issues.begin(),
            { OwnWordField::Answer, 0, "pacjent ma już wyraz „" + word.Answer + "” – zmień tamten", false });
    // A picture file that could not be taken refuses the word in place of the warning that
    // it has no picture.
    if (!m_pictureProblem.empty()) {
        std::erase_if(
            m_issues, [](const OwnWordIssue& issue) { return issue.Field == OwnWordField::Picture; });
        m_issues.push_back({ OwnWordField::Picture, 0, m_pictureProblem, false });
    }
    ShowIssues();
    ShowPreviews();
    OkButton->SetEnabled(FirstRefusal(m_issues).empty());
}

void TOwnWordEditDialog::ShowIssues()
{
    // The sentences the word has are the lines that are not empty, in their order.
    std::vector<int> lineOf;
    for (int i = 0; i < kOwnWordMaxSentences; ++i)
        if (!FieldText(SentenceEdits[i]).empty())
            lineOf.push_back(i);
    auto labelOf = [&](const OwnWordIssue& issue) -> TLabel* {
        switch (issue.Field) {
        case OwnWordField::Answer:
            return AnswerIssue;
        case OwnWordField::Caption:
            return CaptionIssue;
        case OwnWordField::Level:
            return LevelIssue;
        case OwnWordField::Picture:
            return PictureIssue;
        case OwnWordField::Sentence:
            break;
        }
        const int index = issue.Sentence - 1;
        if (index >= 0 && index < int(lineOf.size()))
            return SentenceIssues[std::size_t(lineOf[std::size_t(index)])];
        // Reached when the number fits no filled line, as for a word without sentences, whose
        // reason carries number 1 while lineOf is empty.
        return SentenceIssues[0];
    };
    std::vector<TLabel*> labels { AnswerIssue, CaptionIssue, LevelIssue, PictureIssue };
    labels.insert(labels.end(), SentenceIssues.begin(), SentenceIssues.end());
    // Goes through the labels rather than the issues, so a label whose reasons are gone is
    // emptied. Several reasons for one label are joined with "; ", and one refusal among them is
    // enough for the refusal colour.
    for (TLabel* label : labels) {
        std::string text;
        bool refused { false };
        for (const OwnWordIssue& issue : m_issues) {
            if (labelOf(issue) != label)
                continue;
            text += (text.empty() ? "" : "; ") + Beside(issue);
            refused = refused || !issue.Warning;
        }
        label->SetCaption(Utf8ToCp1250(text));
        label->Font().SetColor(refused ? kRefusalColor : kWarningColor);
    }
}

void TOwnWordEditDialog::ShowPreviews()
{
    const std::string answer = FieldText(AnswerEdit);
    for (int i = 0; i < kOwnWordMaxSentences; ++i) {
        const std::string sentence = FieldText(SentenceEdits[i]);
        AnsiString shown;
        // An empty line, or one the code page cannot hold, gets a blank preview; for the latter
        // the reason underneath tells why.
        if (!sentence.empty() && TryUtf8ToCp1250(WithBlank(sentence, answer), shown))
            shown = Utf8ToCp1250("Pacjent zobaczy: ") + shown;
        else
            shown.clear();
        // A sentence too long for the exercise screen is too long for its line here as well:
        // its end gives way, and the reason under it says why.
        TCanvas& canvas = Canvas();
        // The width is measured on the form's canvas, so the canvas needs the label's font first,
        // or the cut would be reckoned for another font.
        canvas.Font().Assign(SentencePreviews[i]->Font());
        SentencePreviews[i]->SetCaption(
            CutToWidth(canvas, shown, SentencePreviews[i]->Width(), TextCode::Cp1250));
    }
}

// Does nothing while the controls are being filled; whoever raised m_filling calls this once it is
// down.
void TOwnWordEditDialog::PictureChanged()
{
    if (m_filling)
        return;
    // Decoded here only: a key typed in a text field leaves the picture as it is.
    ShowPicture();
    Check();
}

void TOwnWordEditDialog::ShowPicture()
{
    std::unique_ptr<TGraphic> shown;
    // The own picture wins over a shipped name, as in Word. With neither, or when nothing decodes,
    // shown stays null and the preview is assigned no picture.
    if (!m_picture.empty()) {
        shown = DecodeJpeg(m_picture);
    } else if (m_sources.ShippedPicture && !ShippedBox->Text().empty()) {
        shown = m_sources.ShippedPicture(Trim(Cp1250ToUtf8(ShippedBox->Text())));
    }
    PicturePreview->Picture().Assign(std::move(shown));
}

// Takes the file's picture in place of whatever was there, even when reading fails: jpeg is then
// still empty, so the earlier picture is gone and the reason refuses the word.
void TOwnWordEditDialog::TakePictureFile(const std::filesystem::path& file)
{
    std::string jpeg;
    m_pictureProblem = ReadOwnPicture(file, file.filename().string(), jpeg);
    m_picture = jpeg;
    // Emptying the box would otherwise run its handler and refresh the form once more before the
    // call below.
    m_filling = true;
    ShippedBox->SetText("");
    m_filling = false;
    PictureChanged();
}

void TOwnWordEditDialog::ChoosePicture()
{
    std::optional<std::filesystem::path> file
        = ChoosePictureFile(this, "Obrazek", PicturesFolder(), { ".jpg", ".jpeg", ".png", ".bmp" });
    // A cancelled choice leaves the present picture and its reason as they are.
    if (file)
        TakePictureFile(*file);
}

void TOwnWordEditDialog::Accept()
{
    // Judges the fields afresh instead of relying on the button's state; with a refusal left the
    // form stays open.
    Check();
    if (FirstRefusal(m_issues).empty())
        SetModalResult(mrOk);
}

// Changes word only when the form was accepted; on cancel it returns false and the caller's word
// is as before.
bool TOwnWordEditDialog::Ask(OwnWord& word)
{
    SetWord(word);
    SetActiveControl(AnswerEdit);
    if (ShowModal() != mrOk)
        return false;
    word = Word();
    return true;
}
