/*
 * Carries a training from loaded material to finished results. Tasks gather in TaskResults,
 * closing a block condenses them into one record in BlockResults, and FinishResults merges those
 * records into Results. Each step empties the list it used, so nothing is counted twice; the last
 * block must be closed before FinishResults, or its tasks are missing from the totals. Material
 * goes from Archive into Categories, which the set and exercise checks read.
 */
#include "module/context/Gapfiller.h"

#include "material/MaterialLoader.h"
#include "material/ResourceCheck.h"
#include "model/Mytime.h"
#include "model/TaskDraw.h"
#include "module/context/ReportItem.h"
#include "module/log/Log.h"
#include "platform/Paths.h"
#include "platform/SoundPlayer.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <algorithm>
#include <filesystem>

AnsiString CGapfiller::ArchivePath()
{
    return (HostProgramFolder() / ArchiveName).string();
}

CGapfiller::CGapfiller()
    : Archive(ArchivePath())
{
    ResetContext();
    LogInit(GapfillLogName);
    LogCleanup(GapfillLogName);
    LogSoundProblem();
}

void CGapfiller::LogSoundProblem()
{
    // Without an audio device the exercise runs silently; the diary says why.
    SoundPlayer& sound = SoundPlayer::Current();
    if (sound.Open())
        return;
    AnsiString why;
    // The reason arrives as UTF-8 while the log line is CP1250; one that does not convert is
    // logged as "?".
    if (!TryUtf8ToCp1250(sound.Problem(), why))
        why = "?";
    LogWrite(GapfillLogName, Utf8ToCp1250("Brak urządzenia dźwiękowego – dźwięki są wyłączone: ") + why);
}

CGapfiller::~CGapfiller()
{
    Results.Script.Release();
    Results.Props.Release();
}

void CGapfiller::ResetContext()
{
    DrawnIndex = 0;
    PauseTotal = 0;
    TrainingStart = Time();
    TaskResults.clear();
    Categories.Clear();
    BlockResults.clear();
    SentenceIndex = 0;
    LevelMark = 0;
}

int CGapfiller::LoadMaterial()
{
    return ::LoadMaterial(Archive, Categories);
}

int CGapfiller::LoadOwnMaterial(const AnsiString& folder)
{
    // Cleared before the archive is read and not again before the own file, whose levels and set
    // add to what the archive gave.
    Categories.Clear();
    OwnFolder = folder;
    int loaded = LoadMaterial();
    if (folder.empty() || loaded != 1)
        return loaded;
    return MaterialLoader(Archive, Categories)
        .LoadFile((std::filesystem::path(folder.c_str()) / OwnMaterialName).string());
}

bool CGapfiller::HasOwnSet(int shippedSets) const
{
    // Sets follow the levels: with levels in entries 0..22 and 5 shipped sets, the own set is
    // entry 28. The size test comes first, so a missing entry is not indexed.
    const std::size_t own = static_cast<std::size_t>(TaskDraw::MaterialLevels + shippedSets);
    return own < Categories.Kategorie.size() && !Categories.Kategorie[own].Cwiczenia.empty();
}

const FormRivals& CGapfiller::Rivals()
{
    if (!m_rivals)
        m_rivals = FormRivals::FromArchive(Archive);
    return *m_rivals;
}

bool CGapfiller::HasExercises() const
{
    return std::any_of(Categories.Kategorie.begin(), Categories.Kategorie.end(),
        [](const CKategoria& category) { return !category.Cwiczenia.empty(); });
}

void CGapfiller::CheckResources()
{
    ::CheckResources(Archive, Categories, OwnFolder);
}

void CGapfiller::StartTraining()
{
    DrawnIndex = 0;
    PauseTotal = 0;
    TrainingStart = Now();
    Journal.Start(TrainingStart);
    TaskResults.clear();
    BlockResults.clear();
}

void CGapfiller::CloseBlock()
{
    // Past this point Total is at least 1, which the divisions below rely on.
    if (TaskResults.empty())
        return;
    // Closing adds the answer times and the index to what the open block's summary counts.
    TRN_RESULTS r = BlockSummary();
    bool anyTimed = false;
    for (const CWyniki& w : TaskResults) {
        if (w.KoniecCzasu != 0)
            continue;
        const float seconds = static_cast<float>(SekundyCzasu(w.CzasZadania));
        if (w.Poprawna)
            r.AvgTime += seconds;
        // The starting 60 only stands for "no timed answer": the first answer replaces
        // it, so a block of answers all over a minute reports its real shortest one.
        r.MinTime = anyTimed ? std::min(r.MinTime, seconds) : seconds;
        r.MaxTime = std::max(r.MaxTime, seconds);
        anyTimed = true;
    }
    if (r.Total - r.TimeExp != 0)
        r.AvgTime /= static_cast<float>(r.Total - r.TimeExp);
    // The shares are single precision and the index double, as the host's readers of
    // earlier results expect to the last digit.
    const float correct = static_cast<float>(r.Correct) / r.Total;
    const float corrections = static_cast<float>(static_cast<float>(r.Corrections) / r.Total * 0.2);
    const float timedOut = static_cast<float>(static_cast<float>(r.TimeExp) / r.Total * 0.8);
    // Half correct gives 0, all correct without corrections 100, and fewer than half a negative
    // score. For 10 tasks with 8 correct, 5 corrections and 1 timed out: (0.8 - 0.5) / (1 + 0.1 +
    // 0.08) * 200, about 50.8.
    r.Score = static_cast<float>((correct - 0.5) / (1.0 + corrections + timedOut) * 200);

    LogWrite(GapfillLogName,
        "Ustawienia: " + ReportItem("LevelStart", r.LevelStart) + ReportItem("LevelStop", r.LevelStop)
            + ReportItem("Correct", r.Correct) + ReportItem("Incorrect", r.Incorrect)
            + ReportItem("Total", r.Total) + ReportItem("TimeExp", r.TimeExp));
    BlockResults.push_back(r);
    TaskResults.clear();
}

bool CGapfiller::EvaluateBlock(int count)
{
    std::int32_t correct = 0, wrong = 0;
    // Counted before CloseBlock, which empties TaskResults.
    CountAnswers(correct, wrong);
    // An empty block counts as 0 % without dividing by zero.
    const int n = TaskResults.empty() ? 100 : static_cast<int>(TaskResults.size());
    const double percent = correct * 100.0 / n;
    CloseBlock();
    LevelMark = 'C';
    if (percent > Settings.ProgWyzszy - 1) {
        // Set before the move is tried, so the mark says up even when the level cannot rise.
        LevelMark = 'N';
        return Settings.PodniesPoziom(count);
    }
    // Strictly below: with ProgNizszy at 50, 50 % stays and 49.9 % goes down. The upper threshold
    // is tested first and wins if the two overlap.
    if (Settings.ProgNizszy > percent) {
        LevelMark = 'P';
        return Settings.ObnizPoziom();
    }
    return true;
}

TRN_RESULTS CGapfiller::BlockSummary() const
{
    TRN_RESULTS r {};
    InitResults(r);
    if (TaskResults.empty())
        return r;
    r.LevelStart = TaskResults.front().Poziom + 1;
    r.LevelStop = TaskResults.back().Poziom + 1;
    for (const CWyniki& w : TaskResults) {
        r.CzasPracy += w.CzasZadania;
        r.CzasPrzerw += w.CzasDodatkowy;
        ++(w.Poprawna ? r.Correct : r.Incorrect);
        ++r.Total;
        r.Pauses += w.LiczbaPauz;
        r.Corrections += w.Poprawki;
        r.TimeExp += w.KoniecCzasu;
    }
    return r;
}

void CGapfiller::CountAnswers(std::int32_t& correct, std::int32_t& wrong) const
{
    correct = static_cast<std::int32_t>(
        std::count_if(TaskResults.begin(), TaskResults.end(), [](const CWyniki& w) { return w.Poprawna; }));
    wrong = static_cast<std::int32_t>(TaskResults.size()) - correct;
}

void CGapfiller::FinishResults()
{
    for (const TRN_RESULTS& block : BlockResults)
        MergeResults(Results, block);
    if (!BlockResults.empty()) {
        const float blocks = static_cast<float>(BlockResults.size());
        // Blocks weigh the same whatever their task count: scores of 40 and 60 give 50.
        Results.AvgTime /= blocks;
        Results.Score /= blocks;
    }
    // Replaces the working time merged from the blocks with the time elapsed since the training
    // started.
    Results.CzasPracy = Now() - TrainingStart;
    Results.CzasPrzerw = PauseTotal;
    // The new text is made before the old one is released, so an exception while reading the panel
    // leaves Results with the handle it had.
    TextHandle props = TextHandle::Make(PanelParameterText());
    Results.Props.Release();
    Results.Props = props;
    BlockResults.clear();
}

AnsiString CGapfiller::DrawnMap(std::span<const BYTE> drawn)
{
    constexpr std::size_t shown = 100;
    AnsiString map;
    for (std::size_t i = 0; i < std::min(drawn.size(), shown); ++i)
        map += drawn[i] ? 'x' : '.';
    // Flags 1,0,1,0,0 give "x.x.." and then "x.x". With dots alone the search returns npos, and
    // npos + 1 is 0, so the whole map is erased.
    map.erase(map.find_last_not_of('.') + 1);
    return map;
}
