/*
 * Tests adding to the material and reading from it: which names are accepted, where an exercise
 * lands, what a bad category index yields, and whether results are independent of the store. A
 * helper builds a small exercise marked by its picture name, and the reading tests recognise it by
 * that name.
 */
#include "model/Cvektorkategorii.h"

#include <gtest/gtest.h>

namespace {

CCwGapfill Exercise(const AnsiString& picture)
{
    CCwGapfill exercise;
    exercise.SetNazwaObrazka(picture);
    exercise.AddZdanie({ "..." });
    exercise.AddWyraz({ 'a' });
    return exercise;
}

TEST(CVektorKategorii, AddKategoriaRefusesAnEmptyName)
{
    CVektorKategorii material;
    EXPECT_FALSE(material.AddKategoria(CKategoria()));
    EXPECT_TRUE(material.AddKategoria(CKategoria("1", 0)));
    ASSERT_EQ(material.Kategorie.size(), 1u);
    EXPECT_EQ(material.Kategorie[0].Nr, 0);
}

TEST(CVektorKategorii, AddCwiczenieGoesToTheFirstExactName)
{
    CVektorKategorii material;
    material.AddKategoria(CKategoria("DOM", 0));
    // A duplicate name is accepted, which gives the calls below two candidates; both exercises
    // land in entry 0 and entry 1 stays empty.
    material.AddKategoria(CKategoria("DOM", 1));

    EXPECT_TRUE(material.AddCwiczenie("DOM", Exercise("a")));
    EXPECT_TRUE(material.AddCwiczenie("DOM", Exercise("b")));
    EXPECT_FALSE(material.AddCwiczenie("dom", Exercise("c")));
    EXPECT_FALSE(material.AddCwiczenie("", Exercise("d")));
    EXPECT_FALSE(material.AddCwiczenie("OGROD", Exercise("e")));

    EXPECT_EQ(material.Kategorie[0].Cwiczenia.size(), 2u);
    EXPECT_TRUE(material.Kategorie[1].Cwiczenia.empty());
}

TEST(CVektorKategorii, ReadsOutsideTheMaterialGiveDefaults)
{
    CVektorKategorii material;
    EXPECT_EQ(material.GetCwiczenie(0, 0).LiczbaZdan(), 0);

    material.AddKategoria(CKategoria("1", 0));
    material.AddCwiczenie("1", Exercise("dom"));

    // One category exists, so 1 is the first index past the end.
    for (int index : { -1, 1, 1000 }) {
        CKategoria category = material.GetKategoria(index);
        EXPECT_EQ(category.Nr, -1) << index;
        EXPECT_EQ(category.Nazwa, "") << index;
        EXPECT_TRUE(category.Cwiczenia.empty()) << index;
        EXPECT_EQ(material.GetCwiczenie(0, index).NazwaObrazka, "") << index;
    }
    EXPECT_EQ(material.GetCwiczenie(0, 0).NazwaObrazka, "dom");
}

TEST(CVektorKategorii, ReadsAreCopies)
{
    CVektorKategorii material;
    material.AddKategoria(CKategoria("1", 0));
    material.AddCwiczenie("1", Exercise("dom"));

    CKategoria copy = material.GetKategoria(0);
    // Renaming the picture and emptying the copy would show in the reads below if the copy shared
    // storage with the material.
    copy.Cwiczenia[0].SetNazwaObrazka("kot");
    copy.Clear();

    EXPECT_EQ(material.GetKategoria(0).Nazwa, "1");
    EXPECT_EQ(material.GetCwiczenie(0, 0).NazwaObrazka, "dom");
}

} // namespace
