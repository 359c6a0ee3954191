/*
 * Holds SmallestFontSize to the shipped archive: each sentence of the loaded material is turned
 * back into UTF-8 text and sent through FontSize, just as an own sentence would be. Raising the
 * floor or changing the layout may make it fail.
 */
#include "screen/OwnExerciseCheck.h"

#include "material/MaterialLoader.h"
#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "testsupport/HeadlessTest.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The exercise form's font.
TFont FormFont()
{
    TFont font;
    font.SetName("Arial");
    font.SetHeight(-37);
    return font;
}

class OwnExerciseCheckTest : public HeadlessTest { };

TEST_F(OwnExerciseCheckTest, EveryShippedSentenceFitsTheSmallestScreen)
{
    // The floor is the shipped material's own: a sentence the archive trains is never refused.
    RESDATFILE archive(std::string(ZAP_BIN_DIR) + "/kol_Gapfill.dat");
    CVektorKategorii material;
    ASSERT_EQ(LoadMaterial(archive, material), 1);
    // Guards the loops below, which would pass without checking anything if the material came out
    // empty.
    ASSERT_GT(material.Kategorie.size(), 23u);
    const OwnExerciseCheck check(FormFont());
    for (const CKategoria& category : material.Kategorie)
        for (const CCwGapfill& exercise : category.Cwiczenia)
            for (int s = 0; s < exercise.LiczbaZdan(); ++s) {
                const auto& letters = exercise.GetWyraz(s).Litery;
                const std::string answer = Cp1250ToUtf8(AnsiString(letters.begin(), letters.end()));
                // The stored halves are joined around "..." because FontSize expects the gap
                // inside the sentence.
                const std::string sentence = Cp1250ToUtf8(exercise.GetPrzed(s) + "..." + exercise.GetPo(s));
                ASSERT_GE(check.FontSize(answer, sentence), OwnExerciseCheck::SmallestFontSize)
                    << sentence << " / " << answer;
            }
}

} // namespace
