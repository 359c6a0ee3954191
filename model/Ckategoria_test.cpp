/*
 * Tests how a category answers reads inside, outside and without a list, and which of its changes
 * keep the exercises. A shared three-picture category feeds the index and renaming tests, while
 * the message test runs on a headless fixture and counts the recorded boxes.
 */
#include "model/Ckategoria.h"

#include "model/Cvektorkategorii.h"
#include "testsupport/HeadlessTest.h"
#include "toolkit/MessageBoxFlags.h"

#include <gtest/gtest.h>

namespace {

CKategoria ThreeExercises()
{
    CKategoria category("1", 0);
    for (const char* picture : { "dom", "kot", "las" }) {
        CCwGapfill exercise;
        exercise.SetNazwaObrazka(picture);
        category.Cwiczenia.push_back(exercise);
    }
    return category;
}

TEST(CKategoria, IndexOutsideTheListGivesTheFirstExercise)
{
    CKategoria category = ThreeExercises();
    EXPECT_EQ(category.GetCwiczenie(2).NazwaObrazka, "las");
    // Three exercises make 2 the last valid index, so 3 is the nearest one past the end.
    EXPECT_EQ(category.GetCwiczenie(3).NazwaObrazka, "dom");
    EXPECT_EQ(category.GetCwiczenie(7).NazwaObrazka, "dom");
    EXPECT_EQ(category.GetCwiczenie(-1).NazwaObrazka, "dom");
}

TEST(CKategoria, SetClearsAndSetNazwaKeepsExercises)
{
    CKategoria category = ThreeExercises();
    category.SetNazwa("2");
    EXPECT_EQ(category.Cwiczenia.size(), 3u);
    EXPECT_EQ(category.Nr, 0);

    // The list still holds three exercises here, so finding it empty afterwards shows that Set
    // drops them.
    category.Set("3", 5);
    EXPECT_TRUE(category.Cwiczenia.empty());
    EXPECT_EQ(category.Nazwa, "3");
    EXPECT_EQ(category.Nr, 5);

    category.Clear();
    EXPECT_EQ(category.Nazwa, "");
    EXPECT_EQ(category.Nr, -1);
}

using CKategoriaMessages = HeadlessTest;

TEST_F(CKategoriaMessages, AnEmptyCategorySaysSoOnEveryRead)
{
    CKategoria empty("1", 0);
    for (int call = 1; call <= 2; ++call) {
        headless->QueueMessageBoxAnswer(IDOK);
        EXPECT_EQ(empty.GetCwiczenie(0).LiczbaZdan(), 0);
        // Stops the test when the box is missing, since back() below needs an element.
        ASSERT_EQ(headless->MessageBoxes().size(), static_cast<std::size_t>(call));
        EXPECT_EQ(headless->MessageBoxes().back().text, "Error! CCwGapfill CKategoria::GetCwiczenie().");
    }

    // Reads that fall back to the first exercise, or miss the category, show nothing.
    ThreeExercises().GetCwiczenie(7);
    CVektorKategorii material;
    material.AddKategoria(ThreeExercises());
    // The second argument is the category: index 1 does not exist, so no category is asked.
    material.GetCwiczenie(0, 1);
    EXPECT_EQ(headless->MessageBoxes().size(), 2u);
}

} // namespace
