// Where the store is: the --store text and the config file's store= line, read as a file or a
// server, and a password refused wherever it would be kept in plain sight.

#include "host/StoreAddress.h"

#include "host/StoreChoice.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace {

// Runs each text through Parse and checks either the resulting address or the reason for the
// refusal.
TEST(StoreAddressTest, TheTextNamesAFileOrAServer)
{
    struct Case {
        const char* Text;
        bool Server;
        const char* Name; ///< empty: refused
        const char* Reason;
    };
    // The URI case shows that Name prints the parts libpq found in its own order: the user stands
    // first in the text and last in the name. The option target_session_attrs is accepted but left
    // out of the name.
    const Case cases[] = {
        { "sqlite:/srv/kolaris.db", false, "/srv/kolaris.db", "" },
        { "host=db.clinic dbname=kolaris user=room2 sslmode=verify-full", true,
            "PostgreSQL host=db.clinic dbname=kolaris user=room2 sslmode=verify-full", "" },
        { "postgresql://room2@db.clinic:5433/kolaris", true,
            "PostgreSQL host=db.clinic port=5433 dbname=kolaris user=room2", "" },
        { "host=a,b dbname=kolaris target_session_attrs=read-write", true,
            "PostgreSQL host=a,b dbname=kolaris", "" },
        { "service=kolaris", true, "PostgreSQL service=kolaris", "" },
        { "host=db dbname=kolaris password=tajne", false, "", "carries a password" },
        { "postgresql://room2:tajne@db/kolaris", false, "", "carries a password" },
        { "sqlite:", false, "", "names no file" },
        { "/srv/kolaris.db", false, "", "neither sqlite:PATH" },
        { "host=db nonsense=1", false, "", "cannot be read" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            StoreAddress address = StoreAddress::Parse(c.Text);
            // Reached only when Parse accepted the text, so a case with an empty Name fails here.
            EXPECT_NE(*c.Name, '\0') << "taken";
            EXPECT_EQ(address.Server(), c.Server);
            EXPECT_EQ(address.Name(), c.Name);
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(*c.Name, '\0') << error.what();
            EXPECT_NE(std::string(error.what()).find(c.Reason), std::string::npos) << error.what();
            // The refusal must not repeat the password it found; "tajne" is the one in the cases
            // above.
            EXPECT_EQ(std::string(error.what()).find("tajne"), std::string::npos) << error.what();
        }
    }
}

// Adds the sources one at a time: first no config file, then a store= line, then an option over
// that line.
TEST(StoreAddressTest, TheOptionWinsOverTheConfigWhichWinsOverTheFile)
{
    TempFolder folder { "store_choice" };
    ScopedEnvironment environment;
    // Points ConfigFile into the temporary folder, so that a configuration of the person running
    // the test plays no part.
    environment.Set("XDG_CONFIG_HOME", folder.Root().c_str());
    const std::filesystem::path file = folder.Root() / "kolaris.db";
    EXPECT_EQ(StoreChoice::Choose("", file).File(), file) << "no config file";

    std::filesystem::create_directories(folder.Root() / "Orvane" / "Kolaris");
    const std::filesystem::path config = StoreChoice::ConfigFile();
    EXPECT_EQ(config, folder.Root() / "Orvane" / "Kolaris" / "kolaris.conf");
    // The stream is a temporary, closed at the end of this statement, so Choose finds the text
    // written. The line also checks that blanks around key and value are dropped and that further
    // equals signs stay in the value.
    std::ofstream(config) << "# the clinic's server\n  store = host=db dbname=kolaris  \n";
    EXPECT_EQ(StoreChoice::Choose("", file).Conninfo(), "host=db dbname=kolaris");
    EXPECT_EQ(StoreChoice::Choose("sqlite:/tmp/x.db", file).File(), "/tmp/x.db");

    // Opening the stream anew empties the file, so this line is its whole content.
    std::ofstream(config) << "store=host=db password=tajne\n";
    try {
        StoreChoice::Choose("", file);
        ADD_FAILURE() << "a password in the config was taken";
    } catch (const std::invalid_argument& error) {
        std::string message = error.what();
        // Choose puts the config's path before Parse's reason, which tells the reader which file
        // to mend.
        EXPECT_NE(message.find(config.string()), std::string::npos) << message;
        EXPECT_EQ(message.find("tajne"), std::string::npos) << message;
    }
}

} // namespace
