#include "model/Ckategoria.h"

#include <gtest/gtest.h>

namespace {

CKategoria ThreeExercises()
{
    CKategoria kategoria("1", 0);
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

} // namespace
