#pragma once

#include "host/OwnWord.h"
#include "host/OwnWordCheck.h"
#include "toolkit/TForm.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGraphic;
class TImage;
class TLabel;

/// The dialog in which the therapist adds or changes one of the patient's own words: the
/// answer, the caption, the level (or the own set only), up to four sentences with the gap
/// written "..." (each shown below as the patient will see it, with a blank cell for every
/// letter of the answer), the picture (a file, read and scaled at once, or a shipped picture
/// by its name, with a preview) and whether trainings use it. After every change the reasons
/// found (OwnWordIssues) stand under the fields they concern, red when they refuse the word,
/// brown when they only warn; "OK" is enabled while none refuses it.
class TOwnWordEditDialog : public TForm {
public:
    /// What the editor learns from the exercise; each part may be left out.
    struct Sources {
        /// The reasons found in a word; OwnWordIssues when left out.
        std::function<std::vector<OwnWordIssue>(const OwnWord&)> Issues;
        /// The shipped pictures' names, offered in the picture's name box.
        std::vector<std::string> ShippedNames;
        /// The shipped picture of a name for the previews, or null when there is none.
        std::function<std::unique_ptr<TGraphic>(const std::string& name)> ShippedPicture;
    };

    /// taken: the answers of the patient's other words (an answer among them is refused).
    TOwnWordEditDialog(TComponent* owner, std::vector<std::string> taken, Sources sources);

    /// Shows the word in the fields (an empty OwnWord for a new one) and its reasons.
    void SetWord(const OwnWord& word);
    /// The word the fields give: the sentences are the lines that are not empty.
    OwnWord Word() const;
    /// Shows the dialog modally with the word in its fields; true with the word (which has
    /// no refusing reason) when the therapist took it with "OK".
    bool Ask(OwnWord& word);

    /// Makes the picture file the word's own picture, read and scaled at once. A file that
    /// cannot be taken leaves the word without a picture of its own and its reason under the
    /// picture (refusing the word) until another picture is chosen or none.
    void TakePictureFile(const std::filesystem::path& file);
    /// "Z pliku…": asks for a picture file, starting in the user's pictures folder.
    void ChoosePicture();

    /// The reasons shown now, in the order of the fields.
    const std::vector<OwnWordIssue>& Issues() const { return m_issues; }

    /// The colour of a refusing reason and of a warning.
    static constexpr TColor kRefusalColor { 0x0000C8 };
    static constexpr TColor kWarningColor { 0x0060B0 };

    TEdit* AnswerEdit = nullptr;
    TLabel* AnswerIssue = nullptr;
    TEdit* CaptionEdit = nullptr;
    TLabel* CaptionIssue = nullptr;
    /// "własny zestaw", then the levels 1 to 23.
    TComboBox* LevelBox = nullptr;
    TLabel* LevelIssue = nullptr;
    TCheckBox* ActiveBox = nullptr;
    std::array<TEdit*, kOwnWordMaxSentences> SentenceEdits {};
    /// Each sentence as the patient will see it.
    std::array<TLabel*, kOwnWordMaxSentences> SentencePreviews {};
    std::array<TLabel*, kOwnWordMaxSentences> SentenceIssues {};
    TImage* PicturePreview = nullptr;
    TButton* FileButton = nullptr;
    TButton* NoPictureButton = nullptr;
    /// A shipped picture by its name: typed, or chosen from the shipped pictures' names.
    TComboBox* ShippedBox = nullptr;
    TLabel* PictureIssue = nullptr;
    TButton* OkButton = nullptr;
    TButton* CancelButton = nullptr;

private:
    void MakeWordFields();
    void MakeSentenceFields();
    void MakePictureFields();
    /// The reasons anew, under their fields, and "OK" enabled or not.
    void Check();
    void ShowIssues();
    void ShowPreviews();
    /// The picture shown anew, then Check(): after the picture or its shipped name changed.
    void PictureChanged();
    void ShowPicture();
    void Accept();

    std::vector<std::string> m_taken;
    Sources m_sources;
    /// The word's own picture (JPEG) as the fields stand.
    std::string m_picture;
    /// Why the last picture file chosen could not be taken; empty when it could.
    std::string m_pictureProblem;
    std::vector<OwnWordIssue> m_issues;
    /// While the fields are filled from a word, their changes check nothing.
    bool m_filling { false };
};
