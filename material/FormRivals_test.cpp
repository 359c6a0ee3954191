/*
 * Tries the rival rule on sample sentences with expected warnings, on the sentences of the packed
 * material, and on a FormRivals that knows nothing. The fixture opens the archive and reads the
 * tables anew for each test that uses it. Its Warning helper converts UTF-8 test texts to code
 * page 1250, which the rule expects.
 */
#include "material/FormRivals.h"

#include "material/MaterialLoader.h"
#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The archive the build packs: the material, its lexicon and the gap words.
class FormRivalsTest : public ::testing::Test {
protected:
    // Must stay declared before m_rivals, which is built from it: members are initialised in order
    // of declaration.
    RESDATFILE m_archive { std::string(ZAP_BIN_DIR) + "/kol_Gapfill.dat" };
    FormRivals m_rivals { FormRivals::FromArchive(m_archive) };

    std::string Warning(const std::string& answer, const std::string& sentence) const
    {
        return m_rivals.Warning(Utf8ToCp1250(answer), Utf8ToCp1250(sentence));
    }
};

TEST_F(FormRivalsTest, AnotherFormOfTheSameLengthThatFitsTheGapIsWarnedAbout)
{
    const std::string deciding
        = ": dodaj słowo, które rozstrzyga liczbę, np. „dwa”, „wszystkie”, „ten”, „swojego”";
    // The cases pair open gaps with settled ones: "bez" alone admits "kluczy" beside "klucza",
    // while "swojego" leaves only the singular. "Kota" also shows that a capital letter makes no
    // difference, and "okna" has its rival in the singular.
    const struct {
        const char* answer;
        const char* sentence;
        std::string warning;
    } cases[] = {
        { "klucza", "Nie mogę wejść do domu bez ....",
            "dopuszcza też formę „kluczy” (liczba mnoga)" + deciding },
        { "klucza", "Nie mogę wejść do domu bez swojego ....", "" },
        { "Kota", "Głaszczę ... po głowie.", "dopuszcza też formę „koty” (liczba mnoga)" + deciding },
        { "okna", "Otwórz ..., proszę.", "dopuszcza też formę „okno” (liczba pojedyncza)" + deciding },
        { "koty", "Na płocie siedzą dwa ....", "" }, { "kot", "Na dachu siedzi ....", "" },
        { "apteki", "Idę do ... po leki.", "" }, { "mleka", "Kupiłem litr ....", "" },
        { "Burek", "Na spacer idę z ....", "" }, // a name the lexicon does not know
    };
    for (const auto& c : cases)
        EXPECT_EQ(Warning(c.answer, c.sentence), c.warning) << c.sentence;
}

TEST_F(FormRivalsTest, NoShippedSentenceIsWarnedAbout)
{
    // The material's check fails every sentence the rule finds, so none is left: a rule read
    // otherwise here would show up on them.
    CVektorKategorii material;
    // Stops the test here on failure, since the loops below depend on the loaded material.
    ASSERT_EQ(LoadMaterial(m_archive, material), 1);
    int sentences { 0 };
    for (const CKategoria& category : material.Kategorie)
        for (const CCwGapfill& exercise : category.Cwiczenia)
            for (int s = 0; s < exercise.LiczbaZdan(); ++s, ++sentences) {
                const auto& letters = exercise.GetWyraz(s).Litery;
                const AnsiString answer(letters.begin(), letters.end());
                // The sentence is put together again around "...", the mark by which Warning finds
                // the gap.
                const AnsiString sentence = exercise.GetPrzed(s) + "..." + exercise.GetPo(s);
                EXPECT_EQ(m_rivals.Warning(answer, sentence), "") << Cp1250ToUtf8(sentence);
            }
    // Without this count, material with no sentences would pass the loops unnoticed.
    EXPECT_GT(sentences, 1000);
}

TEST(FormRivals, WithoutTheLexiconNothingIsWarned)
{
    // The sentence has a gap, so Warning gets as far as the noun lookup and finds the table empty.
    EXPECT_EQ(FormRivals().Warning("klucza", "Nie mogę wejść do domu bez ...."), "");
}

} // namespace
