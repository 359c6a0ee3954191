/*
 * Drives the picture chooser on a headless screen. One fixture fills a temporary folder with
 * entries that belong in the list and entries that must stay out; the tests open a dialog on it,
 * send keys and clicks, and compare the folder, the rows, the preview and the status line. Row
 * numbers and counts rest on that one set of entries, so adding or renaming one shifts them. Tests
 * of the modal call schedule their input beforehand, because the call returns only when the dialog
 * has ended.
 */
#include "testsupport/HeadlessTest.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestJpeg.h"
#include "testsupport/TestPng.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TFileChooser.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TScreen.h"

#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lower case with the dot, as the constructor asks; "Dom.PNG" is listed all the same because the
// comparison ignores case.
std::vector<std::string> const kPictures { ".jpg", ".jpeg", ".png", ".bmp" };

void WriteFile(const fs::path& path, const std::string& bytes)
{
    // The stream is a temporary, so the file is flushed and closed when this statement ends and a
    // dialog opened next reads it complete. Binary mode keeps image bytes unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
}

void WriteSolidPng(const fs::path& path, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.1, 0.3, 0.9);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The context is already released here, while the surface has a reference of its own and lives
    // until the last line.
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

// The lines of the list (UTF-8, as the file names are).
std::vector<std::string> Lines(const TFileChooser& chooser)
{
    // Row i of the list becomes element i, so a result can be indexed with ItemIndex().
    std::vector<std::string> lines;
    for (int i = 0; i < chooser.Files->Items().Count(); ++i)
        lines.push_back(chooser.Files->Items()[i]);
    return lines;
}

// A name that is no UTF-8 at all, as an old camera or archive may leave one.
std::string const kBrokenName = "zły\xFF.jpg";

// A folder of pictures, a sub-folder, a link that loops, and what must not be offered.
class FileChooser : public HeadlessTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the next line already uses headless.
        HeadlessTest::SetUp();
        headless->SetScreenSize(1024, 768);
        fs::path const root = folder.Root();
        fs::create_directory(root / "Zdjęcia");
        WriteFile(root / "Zdjęcia" / "kot.jpg", SolidJpeg(40, 30, 200, 200, 0));
        // The target "." is resolved from the folder holding the link, so "petla" leads back to
        // the root and shows the same entries at each level.
        fs::create_directory_symlink(".", root / "petla");
        WriteFile(root / "żółw.jpg", SolidJpeg(320, 200, 210, 30, 30));
        WriteFile(root / "фото.jpg", SolidJpeg(20, 20, 30, 160, 30));
        WriteFile(root / "wakacje.jpg", SolidJpeg(1400, 1000, 240, 200, 40));
        WriteFile(root / kBrokenName, SolidJpeg(30, 10, 30, 30, 160));
        WriteSolidPng(root / "Dom.PNG", 100, 150);
        // The extension gets this file into the list; its content is what the preview has to
        // refuse.
        WriteFile(root / "tekst.png", "to nie jest obraz, tylko tekst\n");
        // 20000 x 20000 is 400 million pixels, far over the 16 megapixels named in the expected
        // message, and a header is enough to state that size.
        WriteFile(root / "duzy.png", PngHeaderOnly(20000, 20000));
        WriteFile(root / "notatki.txt", "lista zakupów\n");
        WriteFile(root / ".ukryty.jpg", SolidJpeg(8, 8, 0, 0, 0));
        // "brak.jpg" is never created, so this link points to nothing and must be left out.
        fs::create_symlink(root / "brak.jpg", root / "zepsuty.jpg");
        // A FIFO with a picture's extension: opening one for reading normally blocks until a
        // writer comes, so listing by name alone could hang the dialog.
        ASSERT_EQ(mkfifo((root / "kolejka.png").c_str(), 0600), 0);
    }

    // Shows the dialog without a modal loop, so the test goes on at once and sends input itself.
    // The caller owns the dialog.
    std::unique_ptr<TFileChooser> Open(const fs::path& start)
    {
        auto chooser = std::make_unique<TFileChooser>(Application, "Wybierz zdjęcie", start, kPictures);
        chooser->Show();
        return chooser;
    }

    TempFolder folder { "zap_chooser" };
};

} // namespace

TEST_F(FileChooser, ListsFoldersThenPicturesAndPreviewsTheMarkedOne)
{
    auto chooser = Open(folder.Root());
    EXPECT_EQ(chooser->Folder(), folder.Root());
    EXPECT_EQ(Lines(*chooser),
        (std::vector<std::string> { "[..]", "[petla]", "[Zdjęcia]", "фото.jpg", "Dom.PNG", "duzy.png",
            "tekst.png", "wakacje.jpg", kBrokenName, "żółw.jpg" }))
        << "no text file, hidden file, FIFO or link to nothing";
    EXPECT_TRUE(chooser->Files->Focused());

    // width is that of the picture held by the preview, which may be smaller than the file's; 0
    // means that no picture is shown.
    struct Case {
        const char* line;
        const char* preview;
        int width;
        bool choosable;
    };
    // The cases follow the order of the rows, because the loop below presses Down once per case.
    Case const cases[] = {
        { "[..]", "", 0, true },
        { "[petla]", "", 0, true },
        { "[Zdjęcia]", "", 0, true },
        { "фото.jpg", "20 × 20", 20, true },
        { "Dom.PNG", "100 × 150", 100, true },
        { "duzy.png", "Obraz jest za duży (ponad 16 megapikseli)", 0, false },
        { "tekst.png", "To nie jest obraz", 0, false },
        { "wakacje.jpg", "1400 × 1000", 700, true }, // read at half its size, enough for the preview
        { kBrokenName.c_str(), "30 × 10", 30, true },
        { "żółw.jpg", "320 × 200", 320, true },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Case const& c = cases[i];
        // The first row is already marked when the dialog opens, so no key is sent for it.
        if (i > 0) {
            headless->Press(VK_DOWN);
            EXPECT_EQ(chooser->Preview->Picture().Width(), 0) << c.line << ": read once the mark rests";
            headless->Advance(TFileChooser::kPreviewDelayMs);
        }
        // Stops the test on a mismatch, as the remaining cases would be compared with the wrong
        // rows too.
        ASSERT_EQ(Lines(*chooser)[std::size_t(chooser->Files->ItemIndex())], c.line);
        // This caption is held in code page 1250 and is converted before it is compared with the
        // UTF-8 literals.
        EXPECT_EQ(Cp1250ToUtf8(chooser->PreviewLabel->Caption()), c.preview) << c.line;
        EXPECT_EQ(chooser->Preview->Picture().Width(), c.width) << c.line;
        EXPECT_EQ(chooser->ChooseButton->Enabled(), c.choosable) << c.line;
        if (c.width == 320)
            headless->SaveScreenPng(OutputPath("file_chooser_preview.png"));
        if (c.width == 20)
            headless->SaveScreenPng(OutputPath("file_chooser_cyrillic.png"));
        if (!c.choosable)
            headless->SaveScreenPng(OutputPath("file_chooser_not_a_picture.png"));
    }
    TRect const bounds = chooser->BoundsRect();
    EXPECT_TRUE(bounds.Left >= 0 && bounds.Top >= 0 && bounds.Right <= 1024 && bounds.Bottom <= 768)
        << "the dialog fits a 1024 x 768 screen";
}

TEST_F(FileChooser, OpensFoldersGoesUpAndFollowsALoopOneLevelAtATime)
{
    auto chooser = Open(folder.Root());
    fs::path const root = folder.Root();
    // Row 0 is "[..]" and row 1 "[petla]", which makes row 2 "[Zdjęcia]".
    chooser->Files->SetItemIndex(2);
    headless->Press(VK_RETURN);
    EXPECT_EQ(chooser->Folder(), root / "Zdjęcia");
    EXPECT_EQ(Lines(*chooser), (std::vector<std::string> { "[..]", "kot.jpg" }));
    EXPECT_EQ(chooser->FolderLabel->Caption(), (root / "Zdjęcia").string());

    headless->Press(VK_BACK);
    EXPECT_EQ(chooser->Folder(), root);
    EXPECT_EQ(Lines(*chooser)[std::size_t(chooser->Files->ItemIndex())], "[Zdjęcia]")
        << "the folder left is marked";

    // Each round finds "[petla]" in row 1 again, so three rounds add three parts to the path,
    // which is not resolved to the real folder.
    for (int i = 0; i < 3; ++i) {
        chooser->Files->SetItemIndex(1);
        headless->Press(VK_RETURN);
    }
    EXPECT_EQ(chooser->Folder(), root / "petla" / "petla" / "petla");
    EXPECT_EQ(Lines(*chooser).size(), 10u) << "the loop lists its folder again, level by level";
    chooser->Files->SetItemIndex(0);
    headless->Press(VK_RETURN);
    EXPECT_EQ(chooser->Folder(), root / "petla" / "petla") << "[..] goes back the way it came";

    // A double click opens, and so does "Wybierz" on a folder.
    TRect const r = chooser->Files->ItemRect(2);
    // A point 20 pixels into row 2 and halfway down it, turned from list coordinates into the
    // screen coordinates the mouse calls take.
    TPoint const p = chooser->Files->ClientToScreen(TPoint(r.Left + 20, (r.Top + r.Bottom) / 2));
    headless->Click(p.x, p.y);
    // The second press carries ssDouble after a complete first click, which together make the
    // double click.
    headless->MouseDown(p.x, p.y, mbLeft, TShiftState(ssLeft) << ssDouble);
    headless->MouseUp(p.x, p.y);
    EXPECT_EQ(chooser->Folder(), root / "petla" / "petla" / "Zdjęcia");
    chooser->Files->SetItemIndex(0);
    headless->ClickControl(*chooser->ChooseButton);
    EXPECT_EQ(chooser->Folder(), root / "petla" / "petla");
}

TEST_F(FileChooser, UnreadableFoldersAreNamedAndTheDialogStays)
{
    fs::path const root = folder.Root();
    // Neither of the two last parts exists, so the dialog has to climb two levels, yet the message
    // names the folder that was asked for.
    auto chooser = Open(root / "nie ma" / "też nie");
    EXPECT_EQ(chooser->Folder(), root) << "the nearest folder above that can be read";
    EXPECT_EQ(
        chooser->StatusLabel->Caption(), "Nie można otworzyć folderu „też nie”: nie ma takiego folderu");
    headless->SaveScreenPng(OutputPath("file_chooser_missing_folder.png"));

    EXPECT_FALSE(chooser->OpenFolder(root / "notatki.txt"));
    EXPECT_EQ(
        chooser->StatusLabel->Caption(), "Nie można otworzyć folderu „notatki.txt”: to nie jest folder");
    EXPECT_EQ(chooser->Folder(), root);
    EXPECT_EQ(Lines(*chooser).size(), 10u) << "the listing stays";

    EXPECT_TRUE(chooser->OpenFolder(root / "Zdjęcia"));
    EXPECT_EQ(chooser->StatusLabel->Caption(), "") << "a folder that opens clears the line";

    auto again = Open(root / "Dom.PNG");
    EXPECT_EQ(again->Folder(), root) << "a file to start from opens its folder";
    EXPECT_EQ(Lines(*again)[std::size_t(again->Files->ItemIndex())], "Dom.PNG");
    EXPECT_EQ(again->StatusLabel->Caption(), "");
    // Expected right after opening, with no Advance: the delay applies to later moves of the mark.
    EXPECT_EQ(Cp1250ToUtf8(again->PreviewLabel->Caption()), "100 × 150");
}

TEST_F(FileChooser, ChoosesAPictureWithReturnAndCancelsWithEscape)
{
    fs::path const root = folder.Root();
    // ChoosePictureFile does not hand out its dialog, so it is found as the active form; null when
    // none of that type is active.
    auto dialog = [] { return dynamic_cast<TFileChooser*>(Screen->ActiveForm()); };

    auto mark = [&](const std::string& line) {
        auto const lines = Lines(*dialog());
        dialog()->Files->ChooseItem(int(std::find(lines.begin(), lines.end(), line) - lines.begin()));
    };
    // Runs inside the modal loop started below. A failed ASSERT leaves just this lambda, not the
    // test.
    headless->Schedule(100, [&] {
        ASSERT_NE(dialog(), nullptr);
        mark("tekst.png");
        headless->Press(VK_RETURN);
        ASSERT_NE(dialog(), nullptr) << "Return takes nothing that is not a picture";
        mark(kBrokenName);
        // No time is advanced between marking and Return, so the choice must not depend on the
        // preview delay having passed.
        headless->Press(VK_RETURN);
    });
    EXPECT_EQ(ChoosePictureFile(nullptr, "Wybierz zdjęcie", root, kPictures), root / kBrokenName)
        << "the name comes back byte for byte";

    headless->Schedule(100, [&] { headless->Press(VK_ESCAPE); });
    EXPECT_EQ(ChoosePictureFile(nullptr, "Wybierz zdjęcie", root, kPictures), std::nullopt);

    headless->Schedule(100, [&] {
        // Row 3 is a picture that could be chosen, which shows that Cancel returns nothing even
        // then.
        dialog()->Files->SetItemIndex(3);
        headless->ClickControl(*dialog()->CancelButton);
    });
    EXPECT_EQ(ChoosePictureFile(nullptr, "Wybierz zdjęcie", root, kPictures), std::nullopt);
}
