#include "material/ResourceCheck.h"

#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "testsupport/LoggingFolder.h"
#include "testsupport/TestArchive.h"
#include "toolkit/SysUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

CVektorKategorii Material(const std::vector<std::vector<AnsiString>>& categories)
{
    CVektorKategorii material;
    for (const auto& pictures : categories) {
        CKategoria category(
            IntToStr(material.Kategorie.size() + 1), static_cast<int>(material.Kategorie.size()));
        for (const AnsiString& picture : pictures) {
            CCwGapfill exercise;
            exercise.SetNazwaObrazka(picture);
            category.Cwiczenia.push_back(exercise);
        }
        material.AddKategoria(category);
    }
    return material;
}

TEST(CheckResources, ListsEveryPictureFoundUnderNeitherName)
{
    LoggingFolder folder;
    TestArchive()
        .Add("fot\\kot.jpg", "x")
        .Add("V:\\Las.jpg", "x")
        .Add(Utf8ToCp1250("fot\\ŁÓDŹ.jpg"), "x")
        .Add("fot\\a\\fot\\b.jpg", "x")
        .Write(folder.Path("a.dat"));
    RESDATFILE archive(folder.Path("a.dat"));
    CVektorKategorii material = Material({
        { "kot", "las", Utf8ToCp1250("łódź") },
        { "kot", "v:\\x", "dom" },
        {},
        { "a\\v:\\b", "kot.jpg" },
    });

    CheckResources(archive, material);

    EXPECT_THAT(folder.LogMessages(),
        testing::ElementsAre(Utf8ToCp1250("Lista brakujących zasobów:") + "\nPoziom: 2\t2:\tfot\\fot\\x.jpg"
            + "\nPoziom: 2\t3:\tfot\\dom.jpg" + "\nPoziom: 4\t2:\tfot\\kot.jpg.jpg"));
    EXPECT_EQ(material.Kategorie[1].Cwiczenia.size(), 3u);
}

TEST(CheckResources, WritesTheHeadingAloneWhenNothingIsMissing)
{
    LoggingFolder folder;
    TestArchive().Add("fot\\dom.jpg", "x").Write(folder.Path("a.dat"));
    RESDATFILE archive(folder.Path("a.dat"));

    CheckResources(archive, Material({ { "dom", "dom" } }));
    CheckResources(archive, CVektorKategorii());

    EXPECT_THAT(folder.LogMessages(),
        testing::ElementsAre(
            Utf8ToCp1250("Lista brakujących zasobów:"), Utf8ToCp1250("Lista brakujących zasobów:")));
}

} // namespace
