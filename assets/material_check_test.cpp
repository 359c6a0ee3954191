// The material check: the archive the build wrote must hold everything the exercise asks
// for, in a shape its screen can show. Run against bin/kol_Gapfill.dat with the module's
// own reader and loader, so it sees the material exactly as a training does.
#include "controlbar/ClockFrames.h"
#include "material/Resdatfile.h"
#include "module/context/Gapfiller.h"
#include "platform/Paths.h"
#include "platform/WaveSound.h"
#include "testsupport/ArchiveMember.h"
#include "testsupport/TempAppData.h"
#include "toolkit/Exception.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TJPEGImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

namespace {

// The suite loads the built archive once through CGapfiller, and the tests then only read that
// shared context. Some walk the loaded categories and exercises, so they first require that
// loading returned 1; others go to the archive's members directly and need only an archive opened
// without error. The log written while loading is checked as well, which is why the temporary
// app-data folder has to exist before the context and outlive it.
const std::string ArchivePath = std::string(ZAP_BIN_DIR) + "/kol_Gapfill.dat";
constexpr int kLevelCount = 23;
// Applied to group exercises and single sentences separately, so a category needs at least 20
// exercises in total.
constexpr int kMinimumPerMode = 10;

// On false from empty bytes, width and height are left as they were. Callers set them to 0 first,
// so the size checks after a failed decode fail too instead of reading stale values.
template <typename Graphic>
bool Decodes(const std::vector<std::uint8_t>& bytes, int& width, int& height)
{
    if (bytes.empty())
        return false;
    try {
        Graphic graphic;
        graphic.LoadFromMemory(bytes.data(), bytes.size());
        width = graphic.Width();
        height = graphic.Height();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// The answer's letters, without the "!" or "?" that a question or exclamation ends with.
int LetterCount(const CWyraz& word)
{
    // Strips from the end only: an answer stored as "TAK?!" goes from 5 to 3. One made of nothing
    // but marks stops at 0, which the caller's minimum of 1 then rejects.
    int count = static_cast<int>(word.Litery.size());
    while (count > 0 && (word.Litery[count - 1] == '!' || word.Litery[count - 1] == '?'))
        --count;
    return count;
}

class MaterialCheck : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The context writes its log under the app-data folder; keep it out of the user's.
        s_folders = new TempAppData("material_check");
        // Set before the context is created, so that the folder is already in place when the
        // material is looked for.
        SetHostProgramFolder(ZAP_BIN_DIR);
        s_context = new CGapfiller();
        s_loaded = s_context->LoadMaterial();
    }
    static void TearDownTestSuite()
    {
        // The context goes first, because its log lives in the folder that s_folders holds.
        delete s_context;
        s_context = nullptr;
        delete s_folders;
        s_folders = nullptr;
    }

    // Static because the suite-wide set-up and tear-down are static functions and run outside any
    // one test's object.
    static inline CGapfiller* s_context = nullptr;
    static inline int s_loaded = 0;
    static inline TempAppData* s_folders = nullptr;
};

TEST_F(MaterialCheck, EveryLevelAndSetHasEnoughExercisesOfEachMode)
{
    ASSERT_EQ(s_context->Archive.Error(), 0) << ArchivePath;
    ASSERT_EQ(s_loaded, 1);
    const auto& categories = s_context->Categories.Kategorie;
    // 23 levels first, in order, then the nine thematic sets ending with OKRESLENIA.
    EXPECT_EQ(categories.size(), static_cast<std::size_t>(kLevelCount + 9));
    // The second bound keeps the subscript valid when the count check above has failed without
    // ending the test. Index 0 must be named "1" and index 22 "23".
    for (int level = 0; level < kLevelCount && level < static_cast<int>(categories.size()); ++level)
        EXPECT_EQ(categories[level].Nazwa, std::to_string(level + 1));
    // Calling back() on an empty vector is undefined, so this check has to end the test.
    ASSERT_FALSE(categories.empty());
    EXPECT_EQ(categories.back().Nazwa, "OKRESLENIA");

    for (const CKategoria& category : categories) {
        int groups = 0, singles = 0;
        // The conditional picks one of the two counters and increments it. Whatever does not have
        // exactly one sentence counts as a group; the range of 1 to 4 sentences is checked in
        // ExercisesFitTheScreen.
        for (const CCwGapfill& exercise : category.Cwiczenia)
            (exercise.LiczbaZdan() == 1 ? singles : groups)++;
        EXPECT_GE(groups, kMinimumPerMode) << "group exercises in " << Cp1250ToUtf8(category.Nazwa);
        EXPECT_GE(singles, kMinimumPerMode) << "single sentences in " << Cp1250ToUtf8(category.Nazwa);
    }
}

TEST_F(MaterialCheck, ExercisesFitTheScreen)
{
    ASSERT_EQ(s_loaded, 1);
    for (const CKategoria& category : s_context->Categories.Kategorie) {
        for (std::size_t e = 0; e < category.Cwiczenia.size(); ++e) {
            const CCwGapfill& exercise = category.Cwiczenia[e];
            // Names the exercise in failure messages by category, position counted from 1, and
            // picture, converted from CP1250 so that Polish letters are readable.
            std::string where = Cp1250ToUtf8(category.Nazwa) + " #" + std::to_string(e + 1) + " ("
                + Cp1250ToUtf8(AnsiString(exercise.NazwaObrazka)) + ")";
            EXPECT_GE(exercise.LiczbaZdan(), 1) << where;
            EXPECT_LE(exercise.LiczbaZdan(), 4) << where;
            for (int s = 0; s < exercise.LiczbaZdan(); ++s) {
                int letters = LetterCount(exercise.GetWyraz(s));
                EXPECT_GE(letters, 1) << where << " sentence " << s + 1;
                EXPECT_LE(letters, 15) << where << " sentence " << s + 1;
            }
        }
    }
}

TEST_F(MaterialCheck, LoadingTheMaterialLogsNoFault)
{
    ASSERT_EQ(s_loaded, 1);
    // Every fault of the material is logged with its line: a header out of its place, a line
    // of no known kind, an exercise refused.
    std::vector<std::string> messages = s_folders->LogMessages();
    // With a start position of 0, rfind can match only at the beginning, so this asks whether the
    // message starts with "Materiał". The message is converted to UTF-8 first to match the
    // literal.
    for (const std::string& message : messages)
        EXPECT_NE(Cp1250ToUtf8(message).rfind("Materiał", 0), 0u) << Cp1250ToUtf8(message);
    // The success line must be present as well; otherwise an empty log would pass the loop above.
    EXPECT_NE(
        std::find(messages.begin(), messages.end(), Utf8ToCp1250("Ładowanie zasobów zakończone pomyślnie.")),
        messages.end());
}

TEST_F(MaterialCheck, MaterialTextKeepsToTheLineAndTokenLimits)
{
    ASSERT_EQ(s_context->Archive.Error(), 0);
    // Read as raw bytes, not through the loader, so the limits are checked on lines the loader
    // might have refused or skipped.
    std::vector<std::uint8_t> bytes = ArchiveMember(s_context->Archive, "kol_Gapfill.txt");
    ASSERT_FALSE(bytes.empty());
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        // The size is in bytes, which in CP1250 equals the number of characters. The newline is
        // not counted, but a carriage return before it would be.
        EXPECT_LE(line.size(), 998u) << "line " << number;
        std::istringstream words(line);
        std::string token;
        int tokens = 0;
        // Extraction splits on any run of whitespace, so repeated spaces add no tokens and a blank
        // line has 0.
        while (words >> token) {
            ++tokens;
            EXPECT_LE(token.size(), 19u) << "line " << number << ": " << Cp1250ToUtf8(token);
        }
        EXPECT_LE(tokens, 16) << "line " << number << ": " << Cp1250ToUtf8(line);
    }
}

TEST_F(MaterialCheck, EveryPictureIsThereAndDecodes)
{
    ASSERT_EQ(s_loaded, 1);
    // A set, so a picture shared by several exercises is decoded once.
    std::set<AnsiString> pictures;
    for (const CKategoria& category : s_context->Categories.Kategorie)
        for (const CCwGapfill& exercise : category.Cwiczenia)
            pictures.emplace(exercise.NazwaObrazka);
    // Without this, an empty set would let the loop below pass with nothing checked.
    ASSERT_FALSE(pictures.empty());
    for (const AnsiString& picture : pictures) {
        AnsiString name = "fot\\" + picture + ".jpg";
        int width = 0, height = 0;
        EXPECT_TRUE(Decodes<TJPEGImage>(ArchiveMember(s_context->Archive, name), width, height))
            << Cp1250ToUtf8(name);
        EXPECT_EQ(width, 512) << Cp1250ToUtf8(name);
        EXPECT_EQ(height, 512) << Cp1250ToUtf8(name);
    }
}

TEST_F(MaterialCheck, EveryBarBitmapIsThereAndDecodes)
{
    ASSERT_EQ(s_context->Archive.Error(), 0);
    std::set<AnsiString> names { Utf8ToCp1250("std\\_głośnik.bmp") };
    // Collects the name of every tile of every frame; names that occur more than once merge in the
    // set.
    for (int frame = 0; frame < kClockFrameCount; ++frame)
        for (int tile = 0; tile < kClockTileCount; ++tile)
            names.insert(ClockTileName(frame, tile));
    for (const AnsiString& name : names) {
        int width = 0, height = 0;
        EXPECT_TRUE(Decodes<TBitmap>(ArchiveMember(s_context->Archive, name), width, height))
            << Cp1250ToUtf8(name);
        EXPECT_GT(width, 0) << Cp1250ToUtf8(name);
    }
}

TEST_F(MaterialCheck, EverySoundIsThereAndDecodes)
{
    ASSERT_EQ(s_context->Archive.Error(), 0);
    const char* sounds[] = {
        "Proszę wpisać brakujące litery.wav",
        "prawidłowe wykonanie.wav",
        "proszę poprawić.wav",
        "minął czas.wav",
        "_ping_dobrze.wav",
        "_ping_zle.wav",
    };
    for (const char* sound : sounds) {
        // The names are written in UTF-8 here, while the reader looks them up in CP1250.
        std::vector<std::uint8_t> bytes = ArchiveMember(s_context->Archive, Utf8ToCp1250(sound));
        std::optional<WaveSound> decoded = WaveSound::Decode(bytes.data(), bytes.size());
        // Ends the test at the first sound that does not decode, since the checks below
        // dereference the result.
        ASSERT_TRUE(decoded.has_value()) << sound;
        EXPECT_EQ(decoded->Channels(), 1) << sound;
        // Both bounds are exclusive: a sound of exactly 300 or 4000 ms fails.
        EXPECT_GT(decoded->DurationMs(), 300) << sound;
        EXPECT_LT(decoded->DurationMs(), 4000) << sound;
    }
}

} // namespace
