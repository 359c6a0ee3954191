/*
 * Checks the missing-picture report from end to end: each test writes a small archive into a
 * temporary folder, builds a material, runs CheckResources and compares the logged messages. The
 * expected texts fix the numbering, the reported name and the precedence of the own folder.
 */
#include "material/ResourceCheck.h"

#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "testsupport/LoggingFolder.h"
#include "testsupport/TestArchive.h"
#include "testsupport/TestJpeg.h"
#include "toolkit/SysUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

// Builds one category per inner list, in order. Name and index come from the number of categories
// added so far, so the first is "1" with index 0.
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
    // The content "x" is no JPEG, which does not matter here: archive pictures are looked up by
    // name and not decoded.
    TestArchive()
        .Add("fot\\kot.jpg", "x")
        .Add("V:\\Las.jpg", "x")
        .Add(Utf8ToCp1250("fot\\ŁÓDŹ.jpg"), "x")
        .Add("fot\\a\\fot\\b.jpg", "x")
        .Write(folder.Path("a.dat"));
    RESDATFILE archive(folder.Path("a.dat"));
    // "las" and "łódź" are found although the archive spells them in capitals. "a\v:\b" is found
    // as "fot\a\fot\b.jpg", with both prefixes replaced. The empty third category still takes a
    // number, so the last one is reported as 4.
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

TEST(CheckResources, AnOwnPictureThatDoesNotDecodeIsListedLikeAMissingOne)
{
    LoggingFolder folder;
    TestArchive().Add("fot\\kot.jpg", "x").Add("fot\\wlasne_2.jpg", "x").Write(folder.Path("a.dat"));
    RESDATFILE archive(folder.Path("a.dat"));
    const std::filesystem::path own = folder.Path("own");
    std::filesystem::create_directories(own);
    std::ofstream(own / "wlasne_1.jpg", std::ios::binary) << SolidJpeg(16, 16, 200, 30, 30);
    // The archive also holds "fot\wlasne_2.jpg", so its listing proves that a broken own file is
    // not replaced by the archive's picture.
    std::ofstream(own / "wlasne_2.jpg", std::ios::binary) << "to nie jest zdjęcie";
    std::ofstream(own / "żółw.jpg", std::ios::binary) << "";
    // The own set: its own good and broken photos, a shipped picture, a name nowhere, and
    // one in the folder under its UTF-8 name whose file is empty.
    CVektorKategorii material
        = Material({ { "kot" }, { "wlasne_1", "wlasne_2", "kot", "wlasne_3", Utf8ToCp1250("żółw") } });

    CheckResources(archive, material, own.string());

    // Exercises 1 and 3 are absent: the first own file decodes, and "kot", not in the own folder,
    // is found in the archive.
    EXPECT_THAT(folder.LogMessages(),
        testing::ElementsAre(Utf8ToCp1250("Lista brakujących zasobów:") + "\nPoziom: 2\t2:\twlasne_2.jpg"
            + "\nPoziom: 2\t4:\tfot\\wlasne_3.jpg" + Utf8ToCp1250("\nPoziom: 2\t5:\tżółw.jpg")));
    EXPECT_EQ(material.Kategorie[1].Cwiczenia.size(), 5u) << "a listed exercise stays";
}

TEST(CheckResources, WritesTheHeadingAloneWhenNothingIsMissing)
{
    LoggingFolder folder;
    TestArchive().Add("fot\\dom.jpg", "x").Write(folder.Path("a.dat"));
    RESDATFILE archive(folder.Path("a.dat"));

    CheckResources(archive, Material({ { "dom", "dom" } }));
    // A material without categories still logs the heading, hence two messages.
    CheckResources(archive, CVektorKategorii());

    EXPECT_THAT(folder.LogMessages(),
        testing::ElementsAre(
            Utf8ToCp1250("Lista brakujących zasobów:"), Utf8ToCp1250("Lista brakujących zasobów:")));
}

} // namespace
