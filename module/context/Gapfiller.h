#pragma once

#include "material/FormRivals.h"
#include "material/Resdatfile.h"
#include "model/Caktualnecw.h"
#include "model/Cproperties.h"
#include "model/Csterowanie.h"
#include "model/Cvektorkategorii.h"
#include "model/Cwyniki.h"
#include "module/context/TrainingJournal.h"
#include "module/records/TrnResults.h"
#include "toolkit/Types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The module context: everything a training knows apart from its screen. The exercise
/// form holds one by value for its whole life, so every training shown with that form
/// shares it. It owns the archive, the material, the current task, the settings, the
/// input cursor, the per-task results of the open block, the training's results record
/// and the records of the closed blocks. Fields are used directly by the exercise form.
class CGapfiller {
public:
    /// The archive's file name beside the host program.
    static constexpr const char* ArchiveName = "kol_Gapfill.dat";
    /// The archive's whole path, beside the host program. The control bar opens its own
    /// reader on it.
    static AnsiString ArchivePath();

    /// Opens the archive beside the host program (an archive that does not open leaves the
    /// reader in its error state and the context usable but empty), resets the context,
    /// and prepares the log: its folders are made and its old files removed. When no audio
    /// device can be opened, the log says so and why.
    CGapfiller();
    ~CGapfiller();
    CGapfiller(const CGapfiller&) = delete;
    CGapfiller& operator=(const CGapfiller&) = delete;

    /// Forgets the material, the results and the level decision; the time of day becomes
    /// the training start.
    void ResetContext();

    /// Reads the material text of the archive into Categories. 1 when it was read, 0 when
    /// the archive has no material text; the log says which. A count that is not a number
    /// raises EConvertError.
    int LoadMaterial();
    /// The own material's text in its folder, in the archive's format and encoding.
    static constexpr const char* OwnMaterialName = "kol_Gapfill.txt";
    /// Reads the archive's material again, then, for a folder that is not empty, the own
    /// material in it (OwnMaterialName, its pictures as "<name>.jpg" beside it) after it, so
    /// its level headers add to the levels and its set comes after the shipped ones. The
    /// folder becomes OwnFolder. 1 when the archive's material and the own material were
    /// read, 0 when one of them was not; the log says why.
    int LoadOwnMaterial(const AnsiString& folder);
    /// Whether the material holds the own set (the one after the shipped sets) with an
    /// exercise in it.
    bool HasOwnSet(int shippedSets) const;
    /// The folder of the own material read last (UTF-8); empty when there is none.
    AnsiString OwnFolder;

    /// The lexicon's rule of a rival form, read from the archive when first asked for (it
    /// knows nothing when the archive lacks the lexicon).
    const FormRivals& Rivals();

    /// Whether the loaded material holds at least one exercise: one that holds none leaves
    /// the module nothing to train with.
    bool HasExercises() const;

    /// Writes the log line listing every exercise whose picture the archive lacks, or, for
    /// a picture of the own material's folder (OwnFolder), whose file does not decode.
    void CheckResources();

    /// Tries the audio device; when there is none, logs "Brak urządzenia dźwiękowego –
    /// dźwięki są wyłączone: <why>".
    void LogSoundProblem();

    /// Begins a training: the current date-time becomes its start; pauses, the drawn index,
    /// task results and block records are cleared. Material, settings and the last level
    /// decision are kept.
    void StartTraining();

    /// Reads the settings panel into the settings record and writes the settings line.
    void SpisanieUstawien();

    /// Turns the open block's task results into one block record (appended to
    /// BlockResults), writes the block line, and empties TaskResults. Nothing at all
    /// happens when no task was recorded.
    void CloseBlock();

    /// The level decision at the end of a block: closes it, then by the share of correct
    /// answers goes up ('N', above ProgWyzszy - 1, so 79.5 % goes up at 80), down ('P',
    /// below ProgNizszy) or stays ('C'), recorded in LevelMark; an empty block counts as
    /// 0 %. count is the number of levels, or of sets in set mode. False when the level
    /// should move but cannot: the training then ends.
    bool EvaluateBlock(int count);

    /// The open block summed up like a block record, without closing it; LevelStart 100
    /// and LevelStop 0 when it is empty. MinTime, MaxTime, AvgTime and Score keep their
    /// starting values.
    TRN_RESULTS BlockSummary() const;

    /// Correct and wrong answers of the open block.
    void CountAnswers(std::int32_t& correct, std::int32_t& wrong) const;

    /// Merges every block record into Results, takes the means over blocks, sets the
    /// working and pause times and the settings panel's parameter text, and empties
    /// BlockResults.
    void FinishResults();

    /// One character per drawn-exercise flag for the first 100 of them ('x' drawn, '.' not),
    /// trailing '.' removed; empty when none is drawn.
    static AnsiString DrawnMap(std::span<const BYTE> drawn);

    /// The settings panel's state as parameter text, the way the results carry it.
    AnsiString PanelParameterText() const;

    RESDATFILE Archive;
    CAktualneCw Task;
    /// All levels and thematic sets, levels first (entries 0..22), then the sets.
    CVektorKategorii Categories;
    /// One record per task done in the open block, in order.
    std::vector<CWyniki> TaskResults;
    CProperties Settings;
    CSterowanie Steering;
    /// The training's results, handed to the host; owns its texts (given back by
    /// InitResults and by the destructor).
    TRN_RESULTS Results {};
    /// One record per closed block of the training, in order. They carry no texts.
    std::vector<TRN_RESULTS> BlockResults;
    /// Index of the exercise drawn last.
    std::int32_t DrawnIndex = 0;
    /// Last level decision: 'C' stay, 'N' up, 'P' down, 0 nothing to announce.
    char LevelMark = 0;
    /// Start of the current training.
    TDateTime TrainingStart = 0;
    /// Pause time of the current training, added to by the exercise form.
    TDateTime PauseTotal = 0;
    /// Every task of the training as it went; the journal export hands over its Text.
    TrainingJournal Journal;
    /// Sentence shown in single-sentence presentation; always the first.
    std::int32_t SentenceIndex = 0;

private:
    std::optional<FormRivals> m_rivals;
};
