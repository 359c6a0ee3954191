// The outbox on real files: a record comes back field by field, a delivered record leaves
// the file and one appended meanwhile stays, a write torn by a crash costs no other record,
// a store that fails leaves the file as it was, and no kind of file put in its place is
// ever written or blocks the host.

#include "host/Outbox.h"

#include "host/RecordFields.h"
#include "host/StoreError.h"
#include "testsupport/TempFolder.h"
#include "toolkit/DateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test gets a temporary folder of its own. The outbox's path is only named there, not
// created, so a test starts with no file and sees whether Append makes it and Deliver takes it
// away.
class OutboxTest : public ::testing::Test {
protected:
    // Records of different n differ in StartTime, Props and Id, so a test can tell which ones came
    // back and in what order. Store stays empty, which Ours accepts; Journal stays empty too.
    static OutboxRecord Sample(int n)
    {
        OutboxRecord record { "Łucja Wąs", "Gapfill", {}, {} };
        TRN_RESULTS& r = record.Training.Record;
        // The whole part counts days and the fraction is the time of day, so n moves the record by
        // n days: Sample(1) starts on 2 April 2026 at 8:30:15.123.
        r.StartTime = EncodeDate(2026, 4, 1) + n + EncodeTime(8, 30, 15, 123);
        r.CzasPracy = EncodeTime(0, 12, 3, 250);
        // The two ends of the 32-bit range. WholeNumber takes both bounds as valid, so a bound
        // made exclusive by mistake would lose this record.
        r.HostParam1 = INT_MIN;
        r.HostParam2 = INT_MAX;
        r.LevelStop = 23;
        // -37.125 is exact in binary while 6.1f below is not: the latter comes back equal only if
        // the way from float to double to text and back loses nothing.
        r.Score = -37.125f;
        r.AvgTime = 6.1f;
        r.Percent = 99.5;
        r.UsrBreak = 1;
        // The quotes, the tab and the backslash all need escaping in JSON, and the Polish letters
        // take several bytes each.
        record.Training.Props = "GapfillEPoziom=" + std::to_string(n) + "; \"cudzysłów\"\t\\";
        // A line end and a control character inside the text: unescaped, the first would split the
        // record over two lines of the file.
        record.Training.Script = "ŻÓŁW\nwiersz\x01";
        record.Training.Id = "id-" + std::to_string(n);
        return record;
    }

    /// Every record but those meant for another store.
    static bool Ours(const OutboxRecord& record) { return record.Store != "other.db"; }

    // Takes every record that Ours accepts and returns them in the order they were handed over. It
    // opens an Outbox of its own on the same path, so what it sees comes from the file and not
    // from the object a test holds. The counts go to delivery when the caller wants them.
    std::vector<OutboxRecord> DeliverAll(Outbox::Delivery* delivery = nullptr)
    {
        std::vector<OutboxRecord> taken;
        Outbox::Delivery done;
        std::string reason;
        EXPECT_TRUE(Outbox(m_file).Deliver(
            Ours,
            [&](const std::vector<OutboxRecord>& records) {
                // Added to what is there rather than assigned, so the count checked below would
                // hold for more than one call too.
                taken.insert(taken.end(), records.begin(), records.end());
            },
            done, reason))
            << reason;
        EXPECT_EQ(done.Records, taken.size());
        if (delivery)
            *delivery = done;
        return taken;
    }

    // The order of these members matters: they are initialised as declared, and each path is built
    // from the member above it.
    TempFolder m_folder { "outbox" };
    fs::path m_root { m_folder.Root() };
    fs::path m_file { m_root / Outbox::FileName };
};

// The file's bytes as they are. A file that cannot be opened gives an empty string, so a test that
// must tell a missing file from an empty one asks fs::exists.
std::string Slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares by value, so it is no use for a record holding NaN, which equals nothing, itself
// included. Text fields are skipped in the loop because Props and Script are compared by hand
// above it.
void ExpectSame(const OutboxRecord& back, const OutboxRecord& sent)
{
    EXPECT_EQ(back.Patient, sent.Patient);
    EXPECT_EQ(back.Module, sent.Module);
    EXPECT_EQ(back.Training.Id, sent.Training.Id);
    EXPECT_EQ(back.Training.Props, sent.Training.Props);
    EXPECT_EQ(back.Training.Script, sent.Training.Script);
    EXPECT_EQ(back.Training.Journal, sent.Training.Journal);
    EXPECT_EQ(back.Store, sent.Store);
    for (const RecordField& field : RecordFields()) {
        if (field.Kind != FieldKind::Text) {
            EXPECT_EQ(field.Get(back.Training.Record), field.Get(sent.Training.Record)) << field.Name;
        }
    }
}

TEST(OutboxLine, ARecordComesBackFieldByFieldOnOneLine)
{
    OutboxRecord sent { "Jan", "Gapfill", {}, {} };
    sent.Training.Record.StartTime = 46113.35434027778;
    // A third has no finite binary form, so a number printed with too few digits would show here.
    sent.Training.Record.MinTime = 1.0f / 3;
    sent.Training.Id = "0123456789abcdef0123456789abcdef";
    sent.Training.Script = "ą\r\n";
    sent.Store = "/home/ewa/.local/share/Orvane/Kolaris/kolaris.db";
    // The empty journal must leave no member behind. The other must return letter for letter,
    // which needs ordered_json: sorted members would put "tasks" before "version".
    for (const char* journal : { "", R"({"version":1,"tasks":[{"answer":"kot"}]})" }) {
        sent.Training.Journal = journal;
        std::string line = OutboxLine(sent);
        // The first line end is also the last character, so the one inside Script was escaped.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
        EXPECT_EQ(line.find("journal") != std::string::npos, *journal != '\0') << line;
        std::optional<OutboxRecord> back = ParseOutboxLine(line);
        ASSERT_TRUE(back) << line;
        ExpectSame(*back, sent);
    }
}

TEST(OutboxLine, WhatIsNoWholeRecordIsNone)
{
    // The smallest record that still parses: only the id has to be non-empty. The cases below are
    // cut or altered from it, so each is refused for its own defect.
    std::string whole = OutboxLine({ "Jan", "Gapfill", { {}, "", "", "", "id", "" }, "" });
    // The second cut drops just the line end and the closing brace, the shortest tear that spoils
    // a line. The last three are sound JSON and fail on the format number, the empty id and a
    // missing field.
    const std::string cases[] = {
        whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() - 2),
        "",
        "Notatki terapeuty",
        "[1,2]",
        R"({"outbox":2,"trainingId":"id","patient":"Jan","module":"Gapfill","results":{}})",
        R"({"outbox":1,"trainingId":"","patient":"Jan","module":"Gapfill","results":{}})",
        R"({"outbox":1,"trainingId":"id","patient":"Jan","module":"Gapfill","results":{"StartTime":1}})",
    };
    for (const std::string& line : cases)
        EXPECT_FALSE(ParseOutboxLine(line)) << line;
    // A count that is no count of the record.
    for (const char* total : { "1e300", "4294967296", "2.5", "\"NaN\"", "null" }) {
        // 1e300 and 2.5 are not JSON integers, and 4294967296 is one but exceeds 32 bits. "NaN"
        // and null are fine for a fractional field but not for a count. The 9 replaced characters
        // are exactly "Total":0 with its quotes.
        std::string line = whole;
        line.replace(line.find("\"Total\":0"), 9, std::string("\"Total\":") + total);
        EXPECT_FALSE(ParseOutboxLine(line)) << line;
    }
    std::string line = whole;
    // 300 passes the 32-bit check of WholeNumber, so only reading the field back after setting it
    // can find that it did not fit.
    line.replace(line.find("\"UsrBreak\":0"), 12, "\"UsrBreak\":300");
    EXPECT_FALSE(ParseOutboxLine(line)) << "UsrBreak holds a byte";
}

TEST(OutboxLine, NumbersThatAreNotFiniteComeBackAsTheyWere)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    OutboxRecord sent { "Jan", "Gapfill", {}, {} };
    sent.Training.Id = "id";
    sent.Training.Record.StartTime = nan;
    sent.Training.Record.Score = static_cast<float>(infinity);
    sent.Training.Record.MinTime = static_cast<float>(-infinity);
    sent.Training.Record.Percent = nan;
    std::string line = OutboxLine(sent);
    EXPECT_NE(line.find(R"("StartTime":"NaN")"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("Score":"Infinity")"), std::string::npos) << line;
    std::optional<OutboxRecord> back = ParseOutboxLine(line);
    ASSERT_TRUE(back) << line;
    // NaN is unequal to itself, so these fields are checked with isnan instead of ExpectSame.
    EXPECT_TRUE(std::isnan(back->Training.Record.StartTime));
    EXPECT_EQ(back->Training.Record.Score, static_cast<float>(infinity));
    EXPECT_EQ(back->Training.Record.MinTime, static_cast<float>(-infinity));
    // An earlier host wrote null for them.
    line.replace(line.find(R"("Percent":"NaN")"), 15, R"("Percent":null)");
    back = ParseOutboxLine(line);
    ASSERT_TRUE(back) << line;
    EXPECT_TRUE(std::isnan(back->Training.Record.Percent));
}

TEST_F(OutboxTest, DeliveredRecordsLeaveTheFileAndOnesAppendedMeanwhileStay)
{
    std::string reason;
    Outbox outbox(m_file);
    EXPECT_FALSE(outbox.Pending());
    EXPECT_TRUE(DeliverAll().empty());
    // Placed between the two accepted records, so that Deliver has to keep a line from the middle
    // of what it read.
    OutboxRecord theirs = Sample(9);
    theirs.Store = "other.db";
    ASSERT_TRUE(outbox.Append(Sample(1), reason)) << reason;
    ASSERT_TRUE(outbox.Append(theirs, reason)) << reason;
    ASSERT_TRUE(outbox.Append(Sample(2), reason)) << reason;
    EXPECT_TRUE(outbox.Pending());
    // Owner only, as the lines hold patients' names and results.
    EXPECT_EQ(
        fs::status(m_file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A host appends while this one is storing what it read: that record must stay.
    Outbox::Delivery done;
    std::vector<OutboxRecord> taken;
    ASSERT_TRUE(outbox.Deliver(
        Ours,
        [&](const std::vector<OutboxRecord>& records) {
            // The append happens inside the store's callback, after Deliver has read the file and
            // before it removes what was taken. It must also return: Deliver may hold nothing
            // across the callback that Append would wait for.
            taken = records;
            std::string appendReason;
            EXPECT_TRUE(outbox.Append(Sample(3), appendReason)) << appendReason;
        },
        done, reason))
        << reason;
    ASSERT_EQ(taken.size(), 2u);
    ExpectSame(taken[0], Sample(1));
    ExpectSame(taken[1], Sample(2));
    // The first two are not delivered again, and the record appended meanwhile is delivered
    // exactly once.
    std::vector<OutboxRecord> rest = DeliverAll();
    ASSERT_EQ(rest.size(), 1u);
    ExpectSame(rest[0], Sample(3));
    // What was meant for another store stays for it.
    EXPECT_EQ(Slurp(m_file), OutboxLine(theirs));
    // With a filter that takes everything the last record goes too, and an outbox with nothing
    // left is removed rather than kept as an empty file.
    Outbox::Delivery done2;
    ASSERT_TRUE(outbox.Deliver([](const OutboxRecord&) { return true; },
        [&](const std::vector<OutboxRecord>& records) { EXPECT_EQ(records.size(), 1u); }, done2, reason));
    EXPECT_FALSE(fs::exists(m_file));
    EXPECT_FALSE(outbox.Pending());
}

TEST_F(OutboxTest, AWriteTornByACrashCostsNoOtherRecord)
{
    std::string reason;
    Outbox outbox(m_file);
    ASSERT_TRUE(outbox.Append(Sample(1), reason));
    // Half a line has no line end. Append has to close it before writing its own record, or
    // Sample(3) would be glued to the torn half and lost with it.
    std::string torn = OutboxLine(Sample(2));
    torn.resize(torn.size() / 2);
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next Append looks at it.
    std::ofstream(m_file, std::ios::binary | std::ios::app) << torn;
    ASSERT_TRUE(outbox.Append(Sample(3), reason));
    std::ofstream(m_file, std::ios::binary | std::ios::app) << "foreign line\n";

    Outbox::Delivery done;
    std::vector<OutboxRecord> taken = DeliverAll(&done);
    ASSERT_EQ(taken.size(), 2u);
    ExpectSame(taken[0], Sample(1));
    ExpectSame(taken[1], Sample(3));
    EXPECT_EQ(done.Unreadable, 2u);
    // Unreadable lines are moved aside in their order, with their bytes unchanged, and no longer
    // count as pending.
    EXPECT_EQ(Slurp(outbox.UnreadableFile()), torn + "\nforeign line\n");
    EXPECT_FALSE(outbox.Pending());
}

TEST_F(OutboxTest, AStoreThatFailsLeavesTheFileAsItWas)
{
    std::string reason;
    Outbox outbox(m_file);
    ASSERT_TRUE(outbox.Append(Sample(1), reason));
    std::string before = Slurp(m_file);
    Outbox::Delivery done;
    // The store's exception must come out of Deliver to the caller, and the records must not be
    // dropped on its way: they are the only copy until a store has them.
    EXPECT_THROW(
        outbox.Deliver(
            Ours, [](const std::vector<OutboxRecord>&) { throw StoreError("database is locked", true); },
            done, reason),
        StoreError);
    EXPECT_EQ(Slurp(m_file), before);
}

TEST_F(OutboxTest, NoOtherKindOfFileInItsPlaceIsWritten)
{
    struct Case {
        const char* What;
        // A plain function pointer is enough as the lambdas capture nothing. An ASSERT inside one
        // leaves only that lambda, not the test.
        void (*Make)(const fs::path& file);
        const char* Reason;
    };
    const Case cases[] = {
        { "a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "it is a FIFO" },
        { "a folder", [](const fs::path& file) { fs::create_directory(file); }, "it is a folder" },
        { "a dangling symlink",
            [](const fs::path& file) { fs::create_symlink(file.string() + ".nowhere", file); },
            "it is a symbolic link to nothing" },
        { "a symlink to a file",
            [](const fs::path& file) {
                // The target starts empty, so a single byte written through the link shows in its
                // size.
                std::ofstream(file.string() + ".target") << "";
                fs::create_symlink(file.string() + ".target", file);
            },
            "it is a symbolic link" },
        { "a path through a file",
            [](const fs::path& file) { std::ofstream(file.parent_path() / "plain") << "not a folder"; },
            "Not a directory" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A folder for each case, so that nothing one case puts in place is there for the next.
        fs::path folder = m_root / c.What;
        fs::create_directory(folder);
        // In the last case the outbox's path leads through "plain", which Make creates as a file
        // beside the usual place; the others use the place itself.
        fs::path file = std::string(c.What) == "a path through a file" ? folder / "plain" / Outbox::FileName
                                                                       : folder / Outbox::FileName;
        c.Make(folder / Outbox::FileName);
        std::string reason;
        // Opening a FIFO for writing normally waits for a reader, and there is none here, so a
        // careless open would hang the test instead of failing it.
        EXPECT_FALSE(Outbox(file).Append(Sample(1), reason));
        EXPECT_NE(reason.find(c.Reason), std::string::npos) << reason;
        // Existence is asked first because file_size throws for a missing file, and most cases
        // have no target.
        EXPECT_FALSE(fs::exists(file.string() + ".target") && fs::file_size(file.string() + ".target") > 0);
    }
}

} // namespace
