// The own word's editor on the headless backend, opened from the patient's list of own words
// as the therapist opens it.

#include "host/OwnWordEditDialog.h"

#include "host/ExerciseWordCheck.h"
#include "host/ModuleLibrary.h"
#include "host/OwnWordsDialog.h"
#include "host/PatientSession.h"
#include "testsupport/MessageBoxAnswers.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"
#include "testsupport/TestJpeg.h"
#include "testsupport/TestPng.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TScreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

namespace {

// The module and the exercise's check stay empty until ExerciseSources() fills them, so a test
// that needs only the host's own rules runs without loading a module.
class OwnWordEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the patient's database lies under the folders made here, and the
        // backend pointer is taken from m_answers, so both must exist before they are used.
        m_folders.emplace("own_word_edit");
        m_answers.emplace();
        m_backend = &m_answers->Headless();
        m_patient.emplace(m_folders->AppData() / "Orvane" / "Kolaris" / "kolaris.db", "Gapfill");
        m_patient->Select("Anna Nowak");
    }

    // Takes the parts down in reverse order: the script forms go while their module is still
    // loaded, and the session goes before the folders that hold its database.
    void TearDown() override
    {
        if (m_module)
            m_module->FinalizeScriptForms();
        m_module.reset();
        m_patient.reset();
        m_answers.reset();
        m_folders.reset();
    }

    /// The editor's sources as the window gives them: the built module's forms made on an
    /// archive of one exercise, asked for what only the exercise can judge.
    TOwnWordEditDialog::Sources ExerciseSources()
    {
        // The archive has to be on disk before InitializeScriptForms(), because the module's forms
        // are made on it. It shares the module's base name, kol_Gapfill.
        TestArchive()
            .Add("kol_Gapfill.txt", Utf8ToCp1250("POZIOM 1\nPOJEDYNCZE 1 kot / kot\n1. Ten ... śpi. kot\n"))
            .Add("fot\\kot.jpg", "x")
            .Write((m_folders->Host() / "kol_Gapfill.dat").string());
        m_module.emplace(std::string(ZAP_BIN_DIR) + "/kol_Gapfill.so");
        EXPECT_EQ(m_module->InitializeScriptForms(Application, Screen), 0);
        // The check lives in the fixture because the lambda below keeps a reference to it and is
        // called after this function has returned, while the dialogs are open. A local check would
        // leave that reference dangling.
        const ExerciseWordCheck& check = m_exercise.emplace(*m_module);
        TOwnWordEditDialog::Sources sources;
        sources.Issues = [&check](const OwnWord& word) { return OwnWordIssues(word, &check); };
        // ShippedPicture stays unset, so the names are offered but no shipped picture can be
        // fetched for a preview.
        sources.ShippedNames = check.ShippedPictures();
        return sources;
    }

    std::filesystem::path Picture(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path file = m_folders->Root() / name;
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before the path is returned. Binary mode keeps them unchanged.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::optional<TempAppData> m_folders;
    std::optional<MessageBoxAnswers> m_answers;
    // Borrowed from m_answers and valid only until TearDown() resets it.
    Simulation* m_backend = nullptr;
    std::optional<PatientSession> m_patient;
    std::optional<ModuleLibrary> m_module;
    std::optional<ExerciseWordCheck> m_exercise;
};

/// A word the editor takes (with the photo given): every case spoils one field of it.
void EnterGoodWord(TOwnWordEditDialog& editor, const std::filesystem::path& photo)
{
    editor.AnswerEdit->SetText("apteka");
    editor.CaptionEdit->SetText("apteka");
    editor.LevelBox->ChooseItem(3);
    // The four dots are the gap "..." followed by the full stop, so the sentence has one gap. The
    // fields hold Cp1250 text, hence the conversion here and the reverse one where captions are
    // read back.
    editor.SentenceEdits[0]->SetText(Utf8ToCp1250("Lekarstwa kupuję w ...."));
    editor.SentenceEdits[1]->SetText(Utf8ToCp1250("Idę do ... po syrop."));
    editor.TakePictureFile(photo);
}

// Each case first enters a good word and sees "OK" enabled, then spoils one field, so the refusal
// can only come from that change. The editor is opened through the list's own button, which also
// lets the test see that the list stays empty.
TEST_F(OwnWordEditing, EachBadInputIsShownBesideItsFieldAndNothingIsKept)
{
    const std::filesystem::path photo = Picture("apteka.jpg", SolidJpeg(64, 48, 40, 160, 60));
    const std::filesystem::path text = Picture("tekst.png", "to nie jest obrazek");
    // The header declares 20000 x 20000 = 400,000,000 pixels, far above the limit of 16
    // megapixels, so the file is refused for its declared size without the test having to write
    // any pixels.
    const std::filesystem::path huge = Picture("ogromny.png", PngHeaderOnly(20000, 20000));
    struct Case {
        const char* name;
        std::function<void(TOwnWordEditDialog&)> enter;
        std::function<TLabel*(TOwnWordEditDialog&)> beside;
        const char* reason;
    };
    // The expected reasons are whole UTF-8 texts, compared exactly. The long answer
    // "konstantynopolab" has 16 letters, one more than the 15 cells allow.
    const Case cases[] = {
        { "no gap", [](auto& e) { e.SentenceEdits[0]->SetText(Utf8ToCp1250("Idę do apteki.")); },
            [](auto& e) { return e.SentenceIssues[0]; }, "nie ma luki „...”" },
        { "two gaps", [](auto& e) { e.SentenceEdits[1]->SetText(Utf8ToCp1250("W ... kupuję ....")); },
            [](auto& e) { return e.SentenceIssues[1]; }, "ma więcej niż jedną lukę „...”" },
        { "digits in the answer", [](auto& e) { e.AnswerEdit->SetText("apteka2"); },
            [](auto& e) { return e.AnswerIssue; }, "wyraz do wpisania może mieć tylko litery" },
        { "a word longer than the cells", [](auto& e) { e.AnswerEdit->SetText("konstantynopolab"); },
            [](auto& e) { return e.AnswerIssue; }, "wyraz do wpisania dłuższy niż 15 liter" },
        { "a picture that is not a picture", [&](auto& e) { e.TakePictureFile(text); },
            [](auto& e) { return e.PictureIssue; },
            "obrazek „tekst.png”: Nieprawidłowy obraz PNG: to nie jest plik PNG" },
        { "a 20,000 x 20,000 PNG", [&](auto& e) { e.TakePictureFile(huge); },
            [](auto& e) { return e.PictureIssue; },
            "obrazek „ogromny.png”: Nieprawidłowy obraz PNG: obraz 20000x20000 większy niż 16 megapikseli" },
        { "a sentence too long for 1024 x 768",
            [](auto& e) {
                // The adjacent literals join into one sentence with exactly one gap, so the gap
                // rules pass and only its length is left to refuse it.
                e.SentenceEdits[1]->SetText(Utf8ToCp1250("Wczoraj przedpołudniem sympatyczniejsza sąsiadka "
                                                         "przyniosła niespodziewanie przepięknie zapakowany "
                                                         "... dla najukochańszego dziadziusia."));
            },
            [](auto& e) { return e.SentenceIssues[1]; },
            "jest za długie na ekran 1024 × 768 (krótsze zdanie albo krótszy wyraz)" },
    };
    // Counts the calls of the list's change callback, which must not come when the editor is
    // cancelled.
    int changes { 0 };
    TOwnWordsDialog list(nullptr, *m_patient, ExerciseSources(), [&] { ++changes; });
    list.Show();
    for (const Case& c : cases) {
        // These start at the values that fail the expectations below, so a scheduled step that did
        // not run could not pass for a success.
        bool tookGood { false }, tookBad { true }, stayed { false };
        std::string shown, elsewhere;
        TColor colour {};
        // Click() below shows the editor modally and returns only when it is closed, so the work
        // inside the editor has to be scheduled beforehand. The locals captured by reference
        // outlive it for the same reason.
        m_backend->Schedule(200, [&] {
            auto& editor = dynamic_cast<TOwnWordEditDialog&>(*Screen->ActiveForm());
            EnterGoodWord(editor, photo);
            tookGood = editor.OkButton->Enabled();
            c.enter(editor);
            TLabel* beside = c.beside(editor);
            shown = Cp1250ToUtf8(beside->Caption());
            colour = beside->Font().Color();
            for (TLabel* other : { editor.AnswerIssue, editor.CaptionIssue, editor.LevelIssue,
                     editor.PictureIssue, editor.SentenceIssues[0], editor.SentenceIssues[1] })
                if (other != beside)
                    elsewhere += Cp1250ToUtf8(other->Caption());
            tookBad = editor.OkButton->Enabled();
            if (std::string(c.name) == "two gaps")
                m_backend->SaveFormPng(
                    editor, std::string(ZAP_TEST_OUTPUT_DIR) + "/host_own_word_refused.png");
            if (std::string(c.name) == "a sentence too long for 1024 x 768")
                m_backend->SaveFormPng(
                    editor, std::string(ZAP_TEST_OUTPUT_DIR) + "/host_own_word_too_long.png");
            // Return presses no OK that is disabled: the editor stays until it is cancelled.
            m_backend->Press(VK_RETURN);
            // The delay lets the Return key take effect before the active form is compared, by
            // address only. Escape then closes the editor, without which Click() would not return.
            m_backend->Schedule(100, [&] {
                stayed = Screen->ActiveForm() == &editor;
                m_backend->Press(VK_ESCAPE);
            });
        });
        list.AddButton->Click();
        EXPECT_TRUE(tookGood) << c.name;
        EXPECT_EQ(shown, c.reason) << c.name;
        EXPECT_EQ(colour, TOwnWordEditDialog::kRefusalColor) << c.name;
        EXPECT_EQ(elsewhere, "") << c.name << ": the reason stands beside its own field alone";
        EXPECT_FALSE(tookBad) << c.name;
        EXPECT_TRUE(stayed) << c.name;
        EXPECT_TRUE(m_patient->OwnWords().empty()) << c.name;
        EXPECT_EQ(list.WordsList->Items().Count(), 0) << c.name;
    }
    EXPECT_EQ(changes, 0);
    // The good photo was taken in every case before the cancel, so a folder here would mean that
    // merely choosing a picture had stored something.
    EXPECT_FALSE(std::filesystem::exists(m_folders->AppData() / "Orvane" / "Kolaris" / "own-words"));
}

TEST_F(OwnWordEditing, AKeptPictureThatNoLongerDecodesShowsAsNoneAndMustBeReplaced)
{
    // The word goes to the store directly, past the editor's checks, which is how a picture that
    // cannot be decoded gets there. Its sentence stays UTF-8, unlike text typed into the fields.
    OwnWord word { "dom", "dom", 1, { "Mój ... jest duży." } };
    word.Picture = "to nie jest JPEG";
    ASSERT_TRUE(m_patient->SetOwnWords({ word }));
    // With empty sources the editor falls back on OwnWordIssues, and the list tests the null
    // callback before it would call it.
    TOwnWordsDialog list(nullptr, *m_patient, {}, nullptr);
    ASSERT_EQ(list.WordsList->Items().Count(), 1);
    EXPECT_EQ(list.WordsList->Picture(0), nullptr);
    std::string shown;
    bool took { true };
    m_backend->Schedule(200, [&] {
        auto& editor = dynamic_cast<TOwnWordEditDialog&>(*Screen->ActiveForm());
        shown = Cp1250ToUtf8(editor.PictureIssue->Caption());
        took = editor.OkButton->Enabled();
        editor.NoPictureButton->Click();
        // Dropping the damaged picture lifts the refusal, so the damage blocks the word only until
        // the therapist decides about the picture.
        EXPECT_TRUE(editor.OkButton->Enabled()) << "without a picture the word may be kept";
        m_backend->Press(VK_ESCAPE);
    });
    list.EditButton->Click();
    EXPECT_EQ(shown, "zapisany obrazek jest uszkodzony – wybierz inny albo „Bez obrazka”");
    EXPECT_FALSE(took);
}

} // namespace
