/*
 * Exercises the real SDL library file in ZAP_BIN_DIR, first through the process-wide lookup and
 * then through direct opens that must fail.
 */
#include "toolkit/SdlLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SdlLibrary, LiesBesideTheToolkitAndGivesTheBackendAndThePlayer)
{
    EXPECT_EQ(SdlLibraryPath(), std::string(ZAP_BIN_DIR) + "/" + kSdlLibraryFile);
    std::string problem;
    const SdlLibraryEntry* entry = SdlLibrary(problem);
    ASSERT_NE(entry, nullptr) << problem;
    EXPECT_EQ(problem, "");
    EXPECT_EQ(entry->version, kSdlLibraryVersion);
    EXPECT_NE(entry->createBackend, nullptr);
    EXPECT_NE(entry->createSoundPlayer, nullptr);
    EXPECT_EQ(SdlLibrary(problem), entry) << "opened once";
}

TEST(SdlLibrary, ALibraryThatCannotServeIsNamedWithTheReason)
{
    struct Case {
        std::string path;
        const char* reason;
    };
    // The first path fails in dlopen, so the loader's own message is reported; the second opens
    // but lacks the entry function.
    const Case cases[] = {
        { std::string(ZAP_BIN_DIR) + "/no-such-folder/" + kSdlLibraryFile, "No such file" },
        { std::string(ZAP_BIN_DIR) + "/libtoolkit.so", "not the toolkit's SDL library" },
    };
    // Calls OpenSdlLibrary directly because SdlLibrary remembers its first answer and takes no
    // path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string problem;
        EXPECT_EQ(OpenSdlLibrary(c.path, problem), nullptr);
        EXPECT_NE(problem.find(c.path), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
}

} // namespace
