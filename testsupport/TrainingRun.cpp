/*
 * Runs the built host as a child process in a prepared folder and turns the files it leaves into a
 * TrainingRun. The constructor empties the folder, so the archive has to be put in afterwards and
 * before a run. The public run methods write script.txt, then go through Spawn, which starts the
 * process, and Collect, which waits for it and reads its files. Spawn and Collect agree on file
 * names through a tag, empty for a single run and the host's number for parallel ones. Runs share
 * the appdata subfolder, which Run deletes first and the other run methods keep.
 */
#include "testsupport/TrainingRun.h"

#include "testsupport/TestArchive.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

// POSIX leaves the declaration of this variable to the program; Spawn copies the inherited
// environment from it.
extern char** environ;

namespace fs = std::filesystem;

namespace {

/// The programs a training needs, as the build leaves them in its bin folder.
constexpr const char* kHostFiles[] = { "kolaris", "kol_Gapfill.so", "libtoolkit.so" };

// A file that cannot be opened gives an empty string, not an error, which is how a journal that
// was not written ends up as an empty Journal.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Hard links where the file system allows them (the folder lies in the build tree), so
/// a run costs no copies; a copy otherwise.
void LinkOrCopy(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::create_hard_link(from, to, error);
    // Linking also fails when the target name is taken, and the copy then overwrites that file. A
    // failing copy throws, as no error code is passed to it.
    if (error)
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

/// The flat JSON object the host writes, one field a line.
std::map<std::string, std::string> ParseRecord(const std::string& json)
{
    // The lazy second group leaves a trailing comma outside the value: a line "Score": 12, gives
    // the name Score and the value 12. Lines holding just a brace do not match and are skipped.
    static const std::regex field(R"re(^\s*"(\w+)": (.*?),?$)re");
    std::map<std::string, std::string> fields;
    std::istringstream lines(json);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, field))
            continue;
        std::string value = match[2];
        // The length test keeps a single quote character from counting as both the opening and the
        // closing one. Escapes inside the string stay as written.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        fields[match[1]] = value;
    }
    return fields;
}

/// Every log line under appData, time stamps ("hh:mm:ss > ") cut off.
std::vector<std::string> ReadLog(const fs::path& appData)
{
    std::vector<std::string> lines;
    const fs::path folder = appData / "Orvane" / "Kolaris" / "Log" / "kol_Gapfill";
    std::error_code ignored;
    // With an error code a missing log folder makes the loop run zero times instead of throwing.
    // The order of the directory's entries is unspecified, so lines are in order within one file
    // but not necessarily across files.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        // A test may have put a FIFO where a day's file belongs; reading it would wait for good.
        if (!entry.is_regular_file(ignored))
            continue;
        std::istringstream text(ReadFile(entry.path()));
        for (std::string line; std::getline(text, line);) {
            // "09:00:05 > Start" becomes "Start"; a line without the mark is kept whole.
            auto mark = line.find(" > ");
            lines.push_back(mark == std::string::npos ? line : line.substr(mark + 3));
        }
    }
    return lines;
}

std::vector<std::string> WithPrefix(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        // Searching backwards from position 0 can match at the start of the line alone, so this is
        // a plain "begins with" test.
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line.substr(prefix.size()));
    }
    return found;
}

} // namespace

// A missing field is recorded as a test failure and read as 0, so the calling test goes on. A
// field whose text is not a number also gives 0, but without a failure.
double TrainingRun::Number(const std::string& field) const
{
    auto it = Json.find(field);
    if (it == Json.end()) {
        ADD_FAILURE() << "the record has no field " << field << ":\n" << Out << "\n" << Err;
        return 0;
    }
    return std::strtod(it->second.c_str(), nullptr);
}

std::vector<std::string> TrainingRun::LogLines(const std::string& heading) const
{
    return WithPrefix(Log, heading);
}

std::vector<std::string> TrainingRun::MessageBoxes() const
{
    std::vector<std::string> lines;
    std::istringstream text(Err);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return WithPrefix(lines, "message box: ");
}

// The folder is a sibling of the bin folder. Whatever an earlier object of the same name left
// there is deleted, results store and archive included.
TrainingFolder::TrainingFolder(const std::string& name)
    : m_path((fs::path(ZAP_BIN_DIR).parent_path() / "training_runs" / name).string())
{
    fs::remove_all(m_path);
    fs::create_directories(m_path);
    for (const char* file : kHostFiles)
        LinkOrCopy(fs::path(ZAP_BIN_DIR) / file, fs::path(m_path) / file);
}

void TrainingFolder::WriteMaterial(const std::string& utf8Material) const
{
    TestArchive archive;
    archive.Add("kol_Gapfill.txt", Utf8ToCp1250(utf8Material));
    archive.Write((fs::path(m_path) / "kol_Gapfill.dat").string());
}

void TrainingFolder::UseRealArchive() const
{
    const fs::path archive = fs::path(m_path) / "kol_Gapfill.dat";
    // Creating a hard link fails on a name already in use, so an older archive has to go first for
    // the link to succeed.
    fs::remove(archive);
    LinkOrCopy(fs::path(ZAP_BIN_DIR) / "kol_Gapfill.dat", archive);
}

namespace {

// Puts the option name before each setting: A=1 and B=2 become --set A=1 --set B=2.
std::vector<std::string> SetOptions(const std::vector<std::string>& settings)
{
    std::vector<std::string> options;
    for (const std::string& setting : settings) {
        options.push_back("--set");
        options.push_back(setting);
    }
    return options;
}

} // namespace

TrainingRun TrainingFolder::Run(const std::string& script, const std::vector<std::string>& settings) const
{
    // Without this the run would start from the results and logs of earlier runs in the same
    // folder.
    fs::remove_all(fs::path(m_path) / "appdata");
    return Start(script, SetOptions(settings));
}

TrainingRun TrainingFolder::RunFor(
    const std::string& patient, const std::string& script, const std::vector<std::string>& settings) const
{
    std::vector<std::string> options { "--patient", patient };
    for (std::string& option : SetOptions(settings))
        options.push_back(std::move(option));
    return Start(script, options);
}

TrainingRun TrainingFolder::RunWith(const std::vector<std::string>& options, const std::string& script) const
{
    return Start(script, options);
}

TrainingRun TrainingFolder::Start(const std::string& script, const std::vector<std::string>& options) const
{
    // The temporary stream is closed at the end of this statement, so the script is completely on
    // disk before the host starts.
    std::ofstream(fs::path(m_path) / "script.txt", std::ios::binary) << script;
    TrainingRun run;
    pid_t child = Spawn("", options, {});
    // When the host could not start, the run keeps its defaults, with exit code -1, and
    // OnCollected is not called.
    if (child > 0)
        Collect(child, "", run);
    return run;
}

std::vector<TrainingRun> TrainingFolder::RunTogether(int hosts, const std::string& script,
    const std::vector<std::string>& options, const std::vector<std::string>& environment) const
{
    std::ofstream(fs::path(m_path) / "script.txt", std::ios::binary) << script;
    std::vector<pid_t> children;
    // The hosts are started in one loop and awaited in another, so that they overlap. They share
    // script.txt, while the tag keeps their output files apart.
    for (int host = 0; host < hosts; ++host) {
        std::vector<std::string> own = options;
        own.insert(own.end(), { "--patient", "Pacjent " + std::to_string(host + 1) });
        children.push_back(Spawn(std::to_string(host + 1), own, environment));
    }
    // Results are matched to hosts by index. A host that ends early can wait its turn, because the
    // system keeps its exit status until waitpid asks for it.
    std::vector<TrainingRun> runs(children.size());
    for (std::size_t host = 0; host < children.size(); ++host) {
        if (children[host] > 0)
            Collect(children[host], std::to_string(host + 1), runs[host]);
    }
    return runs;
}

pid_t TrainingFolder::Spawn(const std::string& tag, const std::vector<std::string>& options,
    const std::vector<std::string>& environment) const
{
    const fs::path folder(m_path);
    const fs::path appData = folder / "appdata";
    fs::create_directories(appData);
    // Old output is removed so that a run which writes no journal is not credited with the
    // previous one's.
    fs::remove(folder / ("results" + tag + ".json"));
    fs::remove(folder / ("journal" + tag + ".json"));

    // A fixed start of the virtual clock: the generator is seeded from it, so every run meets
    // the same draws.
    std::vector<std::string> args { (folder / "kolaris").string(), "--headless", "--screen", "1280x720",
        "--start-time", "2026-01-05 09:00:00", "--script", (folder / "script.txt").string(), "--results-json",
        (folder / ("results" + tag + ".json")).string(), "--journal-json",
        (folder / ("journal" + tag + ".json")).string(), "--snapshot-dir",
        (folder / ("shots" + tag)).string(), "--max-seconds", "7200" };
    args.insert(args.end(), options.begin(), options.end());
    // The pointers lead into the strings of args, so args must not change from here until
    // posix_spawn returns. The null pointer marks the end of the array.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The folder's own (empty) configuration: a kolaris.conf of the person running the tests
    // never sends a test's trainings to their store.
    std::vector<std::string> variables { "APPDATA=" + appData.string(),
        "XDG_CONFIG_HOME=" + (folder / "config").string() };
    // The extra variables go ahead of the inherited ones, which are appended below without the two
    // names already set here.
    variables.insert(variables.end(), environment.begin(), environment.end());
    for (char** variable = environ; *variable != nullptr; ++variable) {
        std::string text = *variable;
        if (text.rfind("APPDATA=", 0) != 0 && text.rfind("XDG_CONFIG_HOME=", 0) != 0)
            variables.emplace_back(std::move(text));
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    const std::string outPath = (folder / ("stdout" + tag + ".txt")).string();
    const std::string errPath = (folder / ("stderr" + tag + ".txt")).string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Output goes to files rather than pipes, so a host cannot block on a full pipe while another
    // one is being awaited. Truncating clears what the previous run with this tag printed.
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number itself, with 0 for success.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return -1;
    }
    return child;
}

void TrainingFolder::Collect(pid_t child, const std::string& tag, TrainingRun& run) const
{
    const fs::path folder(m_path);
    int status = 0;
    waitpid(child, &status, 0);
    // A host killed by a signal gets 128 plus the signal number, as in a shell: signal 11 gives
    // 139.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.Out = ReadFile(folder / ("stdout" + tag + ".txt"));
    run.Err = ReadFile(folder / ("stderr" + tag + ".txt"));
    run.Json = ParseRecord(run.Out);
    // This reads the whole shared log folder, so with appdata kept it can include lines of earlier
    // or parallel runs.
    run.Log = ReadLog(folder / "appdata");
    run.Journal = ReadFile(folder / ("journal" + tag + ".json"));
    // The hook comes last because it expects a completely filled run.
    if (OnCollected)
        OnCollected(run);
}
