/*
 * Runs the draw of the next exercise against small hand-built materials and checks what gets
 * loaded, which flags end up set and how often the level decision is asked. Each exercise carries
 * its index as its picture name, so the loaded task itself tells which one was drawn. A test fills
 * the levels, sets the mode and the decision, then calls Next() as often as a training would.
 * Next() builds a new TaskDraw each time, so progress through a block lives in the bench's flags
 * and settings, not in the drawing object.
 */
#include "model/TaskDraw.h"

#include "model/Caktualnecw.h"
#include "model/Cproperties.h"
#include "model/Cvektorkategorii.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

/// An exercise named after its index, with `sentences` one-word sentences.
CCwGapfill Exercise(int index, int sentences)
{
    CCwGapfill e;
    e.SetNazwaObrazka(std::to_string(index));
    for (int i = 0; i < sentences; ++i) {
        e.AddZdanie({ "To", "jest", "..." });
        e.AddWyraz({ 'k', 'o', 't' });
    }
    return e;
}

/// A category whose exercise i has sentences[i] sentences.
CKategoria Category(const std::vector<int>& sentences)
{
    CKategoria k("k", 0);
    // The name given to an exercise must equal its position here, since tests use Drawn() to index
    // back into Cwiczenia and the flags.
    for (int i = 0; i < static_cast<int>(sentences.size()); ++i)
        k.Cwiczenia.push_back(Exercise(i, sentences[i]));
    return k;
}

/// The draw with its state, the level decision counting its calls and answering
/// `decision` (which may also move the level).
struct DrawBench {
    CVektorKategorii material;
    CProperties settings;
    TaskDraw::Flags flags {};
    CAktualneCw task;
    // No valid index, so a draw that left it unset would not pass for exercise 0.
    std::int32_t drawnIndex = -1;
    std::vector<int> decisions; // the counts the level decision was called with
    std::function<bool()> decision = [] { return true; };

    DrawBench()
    {
        Srand(12345);
        settings.Poziom = 0;
    }

    /// Levels 1..23 all empty except those given.
    void Levels(std::initializer_list<std::pair<int, CKategoria>> filled)
    {
        // Replaces the whole list, so thematic sets must be pushed after this call; the level keys
        // count from 0.
        material.Kategorie.assign(TaskDraw::MaterialLevels, CKategoria("p", 0));
        for (const auto& [level, category] : filled)
            material.Kategorie[level] = category;
    }

    bool Next()
    {
        TaskDraw draw(material, settings, flags, task, drawnIndex, Rand, [this](int count) {
            decisions.push_back(count);
            return decision();
        });
        return draw.LosujZadanie();
    }

    // std::stoi throws when the name is not a number, so call this only after a successful Next().
    int Drawn() const { return std::stoi(task.NazwaObrazka); }
};

struct Draw : ::testing::Test, DrawBench { };

TEST_F(Draw, GroupModeSkipsSingleSentencesAndUsesTheLevelUp)
{
    Levels({ { 0, Category({ 2, 1, 3, 1, 2 }) } });
    std::set<int> drawn;
    for (int call = 0; call < 3; ++call) {
        ASSERT_TRUE(Next());
        EXPECT_EQ(drawnIndex, Drawn());
        EXPECT_EQ(task.LiczbaZdan(), Category({ 2, 1, 3, 1, 2 }).Cwiczenia[Drawn()].LiczbaZdan());
        drawn.insert(Drawn());
        EXPECT_EQ(flags[1], 1);
        EXPECT_EQ(flags[3], 1);
    }
    EXPECT_EQ(drawn, (std::set<int> { 0, 2, 4 }));
    EXPECT_TRUE(decisions.empty());

    // The fourth call closes the block; a decision that cannot move ends the training.
    decision = [] { return false; };
    // All five flags are set by now: 0, 2 and 4 as drawn, 1 and 3 as unfitting.
    EXPECT_FALSE(Next());
    EXPECT_EQ(decisions, (std::vector<int> { 23 }));
}

TEST_F(Draw, SingleModeTakesOnlySingleSentences)
{
    settings.Pojedyncze = true;
    Levels({ { 0, Category({ 2, 1, 3, 1, 2 }) } });
    std::set<int> drawn;
    for (int call = 0; call < 2; ++call) {
        ASSERT_TRUE(Next());
        drawn.insert(Drawn());
    }
    EXPECT_EQ(drawn, (std::set<int> { 1, 3 }));
}

TEST_F(Draw, OnlyTheFirst299ExercisesTakePart)
{
    Levels({ { 0, Category(std::vector<int>(400, 2)) } });
    std::set<int> drawn;
    for (int call = 0; call < TaskDraw::MaxExercises; ++call) {
        ASSERT_TRUE(Next());
        drawn.insert(Drawn());
    }
    // 299 distinct indices from 299 calls means none was repeated within the block.
    EXPECT_EQ(drawn.size(), 299u);
    EXPECT_EQ(*drawn.rbegin(), 298);
    EXPECT_TRUE(decisions.empty());
    EXPECT_EQ(flags[299], 0);
}

TEST_F(Draw, AUsedUpLevelMovesOnAndStartsAFreshBlock)
{
    Levels({ { 0, Category({ 2 }) }, { 1, Category({ 2, 2 }) } });
    ASSERT_TRUE(Next());
    EXPECT_EQ(flags[0], 1);

    // Runs inside LosujZadanie, which then reads Poziom again through its settings reference and
    // finds level 1.
    decision = [this] { return settings.PodniesPoziom(23); };
    ASSERT_TRUE(Next());
    EXPECT_EQ(decisions.size(), 1u);
    EXPECT_EQ(settings.Poziom, 1);
    // The flags were cleared for the new level: exactly the one drawn is set.
    EXPECT_EQ(flags[Drawn()], 1);
    // Level 1 has exercises 0 and 1, so 1 - Drawn() is the other one.
    EXPECT_EQ(flags[1 - Drawn()], 0);

    // A decision that keeps the level repeats it.
    decision = [] { return true; };
    ASSERT_TRUE(Next());
    // The call before took the last free exercise of level 1, so this one asks the decision a
    // second time.
    ASSERT_TRUE(Next());
    EXPECT_EQ(decisions.size(), 2u);
}

TEST_F(Draw, SetModeDrawsFromTheSetsAfterTheLevels)
{
    Levels({});
    material.Kategorie.push_back(Category({ 1 }));
    material.Kategorie.push_back(Category({ 2, 2, 2 }));
    settings.Zestaw = true;
    settings.Kategoria = 1;
    ASSERT_TRUE(Next());
    EXPECT_EQ(task.LiczbaZdan(), 2);
    // 23 levels plus Kategoria 1 gives 24, the second set pushed above.
    EXPECT_EQ(TaskDraw::CategoryIndex(settings), 24);

    for (int call = 0; call < 2; ++call)
        ASSERT_TRUE(Next());
    decision = [] { return false; };
    EXPECT_FALSE(Next());
    EXPECT_EQ(decisions, (std::vector<int> { 2 })); // two sets in the material
}

TEST_F(Draw, NothingToDrawEndsTheTrainingInsteadOfLooping)
{
    const struct {
        const char* what;
        std::function<void(DrawBench&)> arrange;
    } cases[] = {
        { "empty material", [](DrawBench& d) { d.material.Clear(); } },
        { "empty level", [](DrawBench& d) { d.Levels({}); } },
        { "set beyond the material",
            [](DrawBench& d) {
                d.Levels({ { 0, Category({ 2 }) } });
                d.settings.Zestaw = true;
                // Names category 23 + 5 = 28 where only 23 exist, which counts as having no
                // exercises.
                d.settings.Kategoria = 5;
            } },
        { "no single sentences in single mode",
            [](DrawBench& d) {
                d.Levels({ { 0, Category({ 2, 3, 4 }) } });
                d.settings.Pojedyncze = true;
            } },
        { "level moved to an empty one",
            [](DrawBench& d) {
                d.Levels({ { 0, Category({}) } });
                d.decision = [&d] { return d.settings.PodniesPoziom(23); };
            } },
    };
    for (const auto& c : cases) {
        DrawBench d;
        c.arrange(d);
        d.task.NazwaObrazka = "before";
        // The first four cases keep the default decision, which answers true without moving, so
        // false here comes from the second look at the category.
        EXPECT_FALSE(d.Next()) << c.what;
        // One level decision, whatever it answers; the task is left as it was.
        EXPECT_EQ(d.decisions.size(), 1u) << c.what;
        EXPECT_EQ(d.task.NazwaObrazka, "before") << c.what;
    }
}

TEST_F(Draw, ASingleFreeExerciseIsFoundWhateverTheGenerator)
{
    Levels({ { 0, Category({ 2, 2, 2 }) } });
    flags[0] = flags[1] = 1;
    // A generator stuck on 0 keeps hitting a set flag until the draw limit; the search onward from
    // 0 then passes 1 and stops at 2.
    TaskDraw draw(
        material, settings, flags, task, drawnIndex, [] { return 0; }, [](int) { return false; });
    ASSERT_TRUE(draw.LosujZadanie());
    EXPECT_EQ(task.NazwaObrazka, "2");
    EXPECT_EQ(drawnIndex, 2);
}

} // namespace
