/*
 * Lays out tasks on a test form and checks the chosen sizes, the positions of the controls around
 * each gap and the letters given in advance. LayOut runs the steps in the order they need: grid,
 * task.Ustaw, Dopasuj, Rozmiesc. Tests change the settings before calling it and read the results
 * from positions, controls and task.Odkryte. Settings carry over from one LayOut to the next
 * within a test, so the table-driven tests set the options they vary on each pass.
 */
#include "model/Cdisplaypositions.h"

#include "platform/Random.h"
#include "testsupport/TaskLayoutFixture.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// An exercise of the given sentences (before, after, answer), in UTF-8.
CCwGapfill Exercise(std::initializer_list<std::array<std::string, 3>> sentences)
{
    CCwGapfill e;
    e.SetNazwaObrazka("kot");
    e.SetPodpis("kot");
    for (const auto& s : sentences) {
        // After the conversion each letter is a single byte, so "ąę" is an answer of two letters
        // and positions count letters, not UTF-8 bytes.
        e.AddTexts(Utf8ToCp1250(s[0]), Utf8ToCp1250(s[1]));
        e.AddWyraz(Utf8ToCp1250(s[2]));
    }
    return e;
}

class DisplayPositions : public TaskLayoutTest {
protected:
    void SetUp() override
    {
        TaskLayoutTest::SetUp();
        // A fixed seed makes the missing-letter draws repeat from run to run.
        Srand(4242);
        settings.PierwszaLit = false;
    }

    /// Grid, draw (the given exercise), fit and placement, as the next-task step runs them.
    CDisplayPositions& LayOut(const CCwGapfill& exercise)
    {
        grid = LayOutGrid();
        task.Ustaw(exercise);
        // This destroys the object made by the previous LayOut, so a reference returned earlier
        // must not be used after the next call.
        positions = std::make_unique<CDisplayPositions>(task, settings, controls, Rand);
        positions->Dopasuj();
        positions->Rozmiesc();
        return *positions;
    }

    /// The given positions of row r, in order, and the captions agreeing with them.
    std::vector<int> Given(int r)
    {
        // Works on a copy, sorted because binary_search needs order and the expected lists are
        // ascending. A position recorded twice would stay in and fail the comparison.
        std::vector<int> given = task.Odkryte[r];
        std::sort(given.begin(), given.end());
        const int n = static_cast<int>(task.ZnakiWyrazow[r].Znaki.size());
        for (int j = 0; j < n; ++j) {
            const bool isGiven = std::binary_search(given.begin(), given.end(), j);
            EXPECT_EQ(controls.EtykietyLiter[r][j]->Caption(), isGiven ? task.GetLitera(j, r) : "") << j;
        }
        return given;
    }

    // Repeats the private TotalWidth, so its constant 30 has to be changed in both places.
    int Total() const { return positions->MaxPrzed + positions->MaxLitery + positions->MaxPo + 30; }

    ScreenGrid grid;
    std::unique_ptr<CDisplayPositions> positions;
};

TEST_F(DisplayPositions, FitStartsFromTheFormsWidth)
{
    // At 800 pixels, below NarrowScreen, the font is 22 and the box 800 / 20 = 40. The two wider
    // forms keep the form's own size, 28, with boxes of 64 and 96.
    const struct {
        int W, H;
        int font, box;
    } cases[] = { { 800, 600, 22, 40 }, { 1280, 1024, 28, 64 }, { 1920, 1080, 28, 96 } };
    for (const auto& c : cases) {
        MakeForm(c.W, c.H);
        CDisplayPositions& p = LayOut(Exercise({ { "Na dachu siedzi ", "", "kot" } }));
        EXPECT_EQ(p.RozmiarCzcionki, c.font) << c.W;
        EXPECT_EQ(p.SzerokoscKratki, c.box) << c.W;
        EXPECT_EQ(p.WysokoscKratki, c.box) << c.W;
        EXPECT_EQ(p.MaxLitery, 3 * (c.box - 2) + 2);
        EXPECT_EQ(p.Margines, (c.W - Total()) / 2);
        EXPECT_EQ(p.XLuki, p.Margines + p.MaxPrzed);
        EXPECT_EQ(p.Pozycja(2), p.XLuki);
        EXPECT_EQ(p.Pozycja(1), grid.CellTops[0]);
        EXPECT_EQ(p.Pozycja(0), 0);
    }
}

TEST_F(DisplayPositions, ALongSentenceShrinksUntilItFits)
{
    MakeForm(800, 600);
    CDisplayPositions& p = LayOut(Exercise(
        { { "W czasie wakacji nad morzem dzieci zbudowały wielki ", " z piasku i muszelek.", "zamek" } }));
    // Each pass of the shrinking loop takes 1 from the font, 2 from the box width and 1 from its
    // height, so the font tells the number of passes. The equalities hold only until a minimum is
    // reached: the width gets to 4 after 18 passes.
    const int steps = 22 - p.RozmiarCzcionki;
    EXPECT_GT(steps, 0);
    EXPECT_EQ(p.SzerokoscKratki, 40 - 2 * steps);
    EXPECT_EQ(p.WysokoscKratki, 40 - steps);
    EXPECT_LE(Total(), 800);
    EXPECT_GE(controls.LZdanie[0]->Left(), 0);
    EXPECT_LE(controls.LSpec[0]->Left() + controls.LSpec[0]->Width(), 800);
}

TEST_F(DisplayPositions, ASentenceTooLongForAnySizeStopsAtTheSmallestAndStaysOnTheScreen)
{
    MakeForm(800, 600);
    std::string endless;
    for (int i = 0; i < 400; ++i)
        endless += "bardzo ";
    CDisplayPositions& p = LayOut(Exercise({ { endless, " " + endless, "kot" } }));
    EXPECT_EQ(p.RozmiarCzcionki, CDisplayPositions::MinFontSize);
    EXPECT_EQ(p.SzerokoscKratki, CDisplayPositions::MinCell);
    // The font needs 21 passes to go from 22 to 1, which leaves the height at 40 - 21 = 19, still
    // above MinCell.
    EXPECT_GE(p.WysokoscKratki, CDisplayPositions::MinCell);
    EXPECT_GT(Total(), 800);
    EXPECT_EQ(p.Margines, 0);
    // The gap stays on the screen; the texts around it are cut at the screen's edges.
    EXPECT_GE(controls.LZdanie[0]->Left(), 0);
    EXPECT_EQ(controls.LZdanie[0]->Left() + controls.LZdanie[0]->Width(), p.XLuki);
    // Three boxes of width 4 take 3 * 2 + 2 = 8, so XLuki is at most 800 - 8 - 16 - 2 = 774. The
    // gap is 6 + 16 + 2 = 24 wide and therefore ends at 798 or earlier.
    EXPECT_LE(controls.SWyraz[0]->Left() + controls.SWyraz[0]->Width(), 800);
    EXPECT_LE(controls.Kratki[0][2]->Left() + controls.Kratki[0][2]->Width(), 800);
    EXPECT_LE(controls.LSpec[0]->Left() + controls.LSpec[0]->Width(), 800);
}

TEST_F(DisplayPositions, RowsArePlacedAroundTheirGaps)
{
    MakeForm(800, 600);
    settings.PodpisObr = true;
    CDisplayPositions& p = LayOut(Exercise({ { "Ala ma ", " i psa.", "kota" }, { "To jest ", "", "dom" } }));
    const int w = p.SzerokoscKratki;
    for (int r = 0; r < 2; ++r) {
        const int n = r == 0 ? 4 : 3;
        TLabel* before = controls.LZdanie[r];
        EXPECT_TRUE(before->Visible());
        EXPECT_EQ(before->Left() + before->Width(), p.XLuki) << "the text before touches the gap";
        EXPECT_EQ(before->Top(), grid.CellTops[r] + 2);
        EXPECT_EQ(before->Font().Size(), p.RozmiarCzcionki);
        for (int j = 0; j < n; ++j) {
            TShape* box = controls.Kratki[r][j];
            EXPECT_TRUE(box->Visible());
            // The first box stands 8 inside the gap's left edge, where its cursor frame begins,
            // and each next box starts w - 2 further on because neighbours share a border.
            EXPECT_EQ(
                box->BoundsRect(), Bounds(j * (w - 2) + p.XLuki + 8, grid.CellTops[r], w, p.WysokoscKratki));
            EXPECT_EQ(controls.EtykietyLiter[r][j]->BoundsRect(),
                Bounds(box->Left() + 2, box->Top() + 2, w - 4, p.WysokoscKratki - 4));
            EXPECT_TRUE(controls.EtykietyLiter[r][j]->Visible());
            EXPECT_EQ(controls.Podswietlenia[r][j]->BoundsRect(),
                Bounds(box->Left() - 8, box->Top() - 8, w + 16, p.WysokoscKratki + 16));
            EXPECT_FALSE(controls.Podswietlenia[r][j]->Visible());
        }
        EXPECT_FALSE(controls.Kratki[r][n]->Visible()) << "cells past the word stay hidden";
        TShape* gap = controls.SWyraz[r];
        EXPECT_FALSE(gap->Visible());
        // The n boxes take (w - 2) * n + 2, and the margin of 8 on both sides adds 16, which
        // together makes the 18.
        EXPECT_EQ(gap->BoundsRect(),
            Bounds(p.XLuki, grid.CellTops[r] - 8, (w - 2) * n + 18, p.WysokoscKratki + 16));
        TLabel* after = controls.LSpec[r];
        EXPECT_TRUE(after->Visible());
        EXPECT_EQ(after->Left(), gap->Left() + gap->Width() + 2);
        EXPECT_EQ(after->Top(), before->Top());
    }
    EXPECT_EQ(controls.LSpec[1]->Caption(), ".") << "an empty after-text shows a full stop";
    EXPECT_EQ(controls.LSpec[0]->Caption(), " i psa.");
    for (int r = 2; r < 4; ++r) {
        EXPECT_FALSE(controls.LZdanie[r]->Visible());
        EXPECT_FALSE(controls.Kratki[r][0]->Visible());
    }
    EXPECT_TRUE(controls.LWyraz->Visible());
    EXPECT_FALSE(controls.LWyraz->Transparent());
    EXPECT_EQ(controls.LWyraz->Color(), RGB(255, 253, 206));
    headless->SaveFormPng(*form, OutputPath("display_positions_group_800.png"));
}

TEST_F(DisplayPositions, SingleModeLaysOutTheFirstSentenceInRowZero)
{
    MakeForm(1280, 1024);
    settings.Pojedyncze = true;
    settings.PierwszaLit = true;
    CDisplayPositions& p = LayOut(Exercise({ { "Ala ma ", ".", "kota" }, { "To jest ", "", "dom" } }));
    EXPECT_TRUE(controls.Kratki[0][3]->Visible());
    EXPECT_FALSE(controls.LZdanie[1]->Visible());
    EXPECT_FALSE(controls.Kratki[1][0]->Visible());
    // PierwszaLit is on, yet sentence 1 has no letter given: hints go only to the rows that are
    // laid out.
    EXPECT_TRUE(task.Odkryte[1].empty());
    EXPECT_EQ(p.YPierwszego, grid.CellTops[0]);
    headless->SaveFormPng(*form, OutputPath("display_positions_single_1280.png"));
}

TEST_F(DisplayPositions, HintsGiveTheirLetters)
{
    // For "szafa" with first letter and vowels on, the digraph sz gives 0 and 1, then the vowel
    // pass adds f at 3 and leaves both a's to type.
    const struct {
        const char* word;
        bool firstLetter, firstSyllable, vowels;
        std::vector<int> given;
    } cases[] = {
        { "kot", true, false, false, { 0 } },
        { "rzeka", true, false, false, { 0, 1 } }, // a digraph counts as one letter
        { "Rzeka", true, false, false, { 0, 1 } },
        { "rak", true, false, false, { 0 } },
        { "chleb", true, false, false, { 0, 1 } },
        { "kot", false, true, false, { 0 } },
        { "mama", false, true, false, { 0, 1 } },
        { "szafa", false, true, false, { 0, 1, 2 } },
        { "kasza", false, true, false, { 0, 1 } },
        { "aorta", false, true, false, { 0 } },
        { "kot", false, false, true, { 0, 2 } }, // only the vowel to type
        { "kot", true, false, true, { 0, 2 } },
        { "szafa", true, false, true, { 0, 1, 3 } },
        { "bw", false, false, true, { 0 } }, // two consonants: one always stays
        { "bw", true, false, true, { 0 } },
        { "ąę", false, false, true, {} },
        { "kot", false, false, false, {} },
    };
    MakeForm(800, 600);
    for (const auto& c : cases) {
        settings.PierwszaLit = c.firstLetter;
        settings.PierwszaSyl = c.firstSyllable;
        settings.Samogloski = c.vowels;
        LayOut(Exercise({ { "To jest ", "", c.word } }));
        EXPECT_EQ(Given(0), c.given) << c.word;
    }
}

TEST_F(DisplayPositions, MissingLettersLeaveTheSetShareToType)
{
    // The expected count is (100 - percent) * length / 100 in whole numbers: "kot" at 10 gives 270
    // / 100 = 2, "kot" at 50 gives 1, which the first letter already uses up, and "a" at 10 gives
    // 0.
    const struct {
        const char* word;
        int percent;
        bool firstLetter;
        std::size_t given;
    } cases[] = {
        { "szafa", 50, false, 2 }, // (100 - 50) * 5 / 100
        { "szafa", 100, false, 0 },
        { "szafa", 10, false, 4 }, // at least one to type
        { "szafa", 50, true, 2 },  // s and z count towards the two
        { "kot", 50, true, 1 },
        { "kot", 10, true, 2 },
        { "a", 10, false, 0 },
    };
    MakeForm(800, 600);
    settings.BrakujLitery = true;
    for (const auto& c : cases) {
        settings.BrakujaceLiteryProcent = c.percent;
        settings.PierwszaLit = c.firstLetter;
        // The generator is not reseeded between rounds, so the drawn letters may differ while
        // their number has to stay the same.
        for (int round = 0; round < 5; ++round) {
            LayOut(Exercise({ { "To jest ", "", c.word } }));
            const std::vector<int> given = Given(0);
            EXPECT_EQ(given.size(), c.given) << c.word << " at " << c.percent;
            if (c.firstLetter && !given.empty()) {
                EXPECT_EQ(given.front(), 0);
            }
        }
    }
}

} // namespace
