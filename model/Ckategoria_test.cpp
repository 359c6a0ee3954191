/*
 * Checks where a category falls back on a bad index, what Set, SetNazwa and Clear keep, and when a
 * read brings up a message box. ThreeExercises supplies the filled category, and the message-box
 * test uses the headless fixture to answer the boxes and count them.
 */
#include "model/Ckategoria.h"

#include "model/Cvektorkategorii.h"
#include "testsupport/HeadlessTest.h"
#include "toolkit/MessageBoxFlags.h"

#include <gtest/gtest.h>

namespace {

CKategoria ThreeExercises()
{
    CKategoria kategoria("1", 0);
    // The picture names tell the exercises apart; "dom" comes first and so marks a fallback.
    for (const char* picture : { "dom", "kot", "las" }) {
        CCwGapfill exercise;
        exercise.SetNazwaObrazka(picture);
        kategoria.Cwiczenia.push_back(exercise);
    }
    return kategoria;
}

TEST(CKategoria, IndexOutsideTheListGivesTheFirstExercise)
{
    CKategoria kategoria = ThreeExercises();
    EXPECT_EQ(kategoria.GetCwiczenie(2).NazwaObrazka, "las");
    // Index 3 equals the size, the first value past the end.
    EXPECT_EQ(kategoria.GetCwiczenie(3).NazwaObrazka, "dom");
    EXPECT_EQ(kategoria.GetCwiczenie(7).NazwaObrazka, "dom");
    EXPECT_EQ(kategoria.GetCwiczenie(-1).NazwaObrazka, "dom");
}

TEST(CKategoria, SetClearsAndSetNazwaKeepsExercises)
{
    CKategoria kategoria = ThreeExercises();
    kategoria.SetNazwa("2");
    EXPECT_EQ(kategoria.Cwiczenia.size(), 3u);
    EXPECT_EQ(kategoria.Nr, 0);

    kategoria.Set("3", 5);
    EXPECT_TRUE(kategoria.Cwiczenia.empty());
    EXPECT_EQ(kategoria.Nazwa, "3");
    EXPECT_EQ(kategoria.Nr, 5);

    kategoria.Clear();
    EXPECT_EQ(kategoria.Nazwa, "");
    EXPECT_EQ(kategoria.Nr, -1);
}

using CKategoriaMessages = HeadlessTest;

TEST_F(CKategoriaMessages, AnEmptyCategorySaysSoOnEveryRead)
{
    CKategoria empty("1", 0);
    for (int call = 1; call <= 2; ++call) {
        // Queued before the read, because the box opens inside GetCwiczenie.
        headless->QueueMessageBoxAnswer(IDOK);
        EXPECT_EQ(empty.GetCwiczenie(0).LiczbaZdan(), 0);
        // An ASSERT, since back() below needs a recorded box.
        ASSERT_EQ(headless->MessageBoxes().size(), static_cast<std::size_t>(call));
        EXPECT_EQ(headless->MessageBoxes().back().text, "Error! CCwGapfill CKategoria::GetCwiczenie().");
    }

    // Reads that fall back to the first exercise, or miss the category, show nothing.
    ThreeExercises().GetCwiczenie(7);
    CVektorKategorii material;
    material.AddKategoria(ThreeExercises());
    material.GetCwiczenie(0, 1);
    // Still the two boxes from the loop above.
    EXPECT_EQ(headless->MessageBoxes().size(), 2u);
}

} // namespace
