/*
 * Runs own words through OwnWordIssues with the built exercise module behind it, so that kolaris's
 * own rules and the module's verdicts are checked together. The fixture writes a small archive,
 * loads the module and makes its forms. The test then compares the issues of each word in a table
 * with the expected ones, and at the end clears the module's two extension pointers to see the
 * same words pass.
 */
#include "host/ExerciseWordCheck.h"

#include "host/ModuleLibrary.h"
#include "host/OwnWordCheck.h"
#include "testsupport/MessageBoxAnswers.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TScreen.h"

#include <gtest/gtest.h>

namespace {

/// The built module with its forms made on an archive of one exercise and two pictures;
/// the members go in the reverse order, the forms first.
class ExerciseWordCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lexicon and the gap file serve the warning case: "bez" goes with gen, and the noun
        // has two such forms, "klucza" (sg) and "kluczy" (pl). The picture with Polish letters is
        // stored under a CP-1250 name, so finding it tests the conversion as well.
        TestArchive()
            .Add("kol_Gapfill.txt", Utf8ToCp1250("POZIOM 1\nPOJEDYNCZE 1 kot / kot\n1. Ten ... śpi. kot\n"))
            .Add("fot\\kot.jpg", "x")
            .Add(Utf8ToCp1250("fot\\łódź.jpg"), "x")
            .Add("kol_Gapfill_leksykon.txt",
                "N\tklucz\tklucz\t0\tklucz=sg.nom.m3 klucza=sg.gen.m3 kluczy=pl.gen.m3\n")
            .Add("kol_Gapfill_luka.txt", "gen\tbez\n")
            .Write((m_folders.Host() / "kol_Gapfill.dat").string());
        // A fatal failure here keeps the test body from running; m_forms still finalizes the forms
        // on destruction.
        ASSERT_EQ(m_module.InitializeScriptForms(Application, Screen), 0);
    }

    struct FormsGiven {
        ModuleLibrary& Module;
        ~FormsGiven() { Module.FinalizeScriptForms(); }
    };

    // Declared before m_module and m_forms, so the folders outlive both of them.
    TempAppData m_folders { "exercise_word_check" };
    MessageBoxAnswers m_answers;
    ModuleLibrary m_module { std::string(ZAP_BIN_DIR) + "/kol_Gapfill.so" };
    FormsGiven m_forms { m_module };
};

TEST_F(ExerciseWordCheckTest, TheExerciseRefusesWhatOnlyItCanJudge)
{
    using F = OwnWordField;
    // Ends in a gap of three dots and a full stop. Cutting the last 4 characters therefore leaves
    // a sentence without a gap that is still long, and the third case expects the missing gap as
    // its only issue.
    const std::string tooLong = "Wczoraj przedpołudniem sympatyczniejsza sąsiadka przyniosła niespodziewanie "
                                "przepięknie zapakowany ....";
    const struct {
        const char* name;
        OwnWord word;
        // An issue holds the field, the sentence's number counted from 1 (0 for the picture), the
        // text, and true when it is only a warning.
        std::vector<OwnWordIssue> issues;
    } cases[] = {
        { "fits, with a shipped picture in any letter case",
            { "kot", "kot", 1, { "Mój ... śpi." }, "", "Kot" }, {} },
        { "a sentence too long for 1024 x 768",
            { "niespodziewanka", "prezent", 0, { "Mam ....", tooLong }, "", "kot" },
            { { F::Sentence, 2,
                "zdanie 2 jest za długie na ekran 1024 × 768 (krótsze zdanie albo krótszy wyraz)",
                false } } },
        { "kolaris's own reason stands alone",
            { "kot", "kot", 1, { tooLong.substr(0, tooLong.size() - 4) }, "", "kot" },
            { { F::Sentence, 1, "zdanie 1 nie ma luki „...”", false } } },
        { "another form of the noun fits: a warning, the word trains",
            { "klucza", "klucz", 0, { "Nie wejdę bez ...." }, "", "kot" },
            { { F::Sentence, 1,
                "zdanie 1 dopuszcza też formę „kluczy” (liczba mnoga): dodaj słowo, które rozstrzyga liczbę, "
                "np. "
                "„dwa”, „wszystkie”, „ten”, „swojego”",
                true } } },
        { "a shipped picture the archive lacks", { "pies", "pies", 1, { "Mój ... szczeka." }, "", "pies" },
            { { F::Picture, 0, "obrazka „pies” nie ma wśród obrazków ćwiczenia", false } } },
        { "a shipped picture of Polish letters",
            { "łódź", "łódź", 0, { "Płynie ....", "Widzę ...." }, "", "ŁÓDŹ" }, {} },
    };
    const ExerciseWordCheck check(m_module);
    for (const auto& c : cases)
        EXPECT_EQ(OwnWordIssues(c.word, &check), c.issues) << c.name;

    // A module without the extensions says nothing, and nothing is refused for it.
    m_module.CheckOwnExercise = nullptr;
    m_module.GetShippedPictures = nullptr;
    // A new object is needed because check has already stored the picture list and would go on
    // using it.
    const ExerciseWordCheck without(m_module);
    // With the module asked, case 1 is refused for its length and case 3 gets a warning.
    EXPECT_TRUE(OwnWordIssues(cases[1].word, &without).empty());
    EXPECT_TRUE(OwnWordIssues(cases[3].word, &without).empty());
    EXPECT_FALSE(without.ListsPictures());
}

} // namespace
