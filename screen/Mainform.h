#pragma once

#include "model/Caktualnecw.h"
#include "model/Cpolozenia.h"
#include "model/Cproperties.h"
#include "model/TaskControls.h"
#include "module/context/Gapfiller.h"
#include "module/records/TrnResults.h"
#include "toolkit/ControlTypes.h"
#include "toolkit/TForm.h"
#include "toolkit/TShiftState.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct AnswerVerdict;
class ControlPanel;
class InfoPanel;
class TButton;
class TImage;
class TKbdPanel;
class TLabel;
class TPanel;
class TShape;
class TTimer;

/// The full-screen window a training runs in. The host's application creates it once and
/// shows it modally for every training; it closes itself when the training ends, and on
/// closing hands the training's results to the host's callback. It holds the module's
/// context object, so the material is read once, when the form is made.
///
/// The form's operations are split by concern over several files: Mainform.cpp (build,
/// show, resize, paint, close), MainformTask.cpp (a task on the screen), MainformInput.cpp
/// (keys, mouse, the on-screen keyboard's notifiers), MainformCheck.cpp (the answer check
/// and its marks), MainformFlow.cpp (the state machine and its timers), MainformClock.cpp
/// (the clocks and the bar's counters) and MainformAuto.cpp (the automatic run mode).
class SpokenWords;
class TGapfillFormMain : public TForm {
    /// Reads and drives the form's private state for the screen's tests and benchmarks.
    friend struct MainformAccess;

public:
    /// Rows and cells of the answer grid.
    static constexpr int GridRows = CAktualneCw::MaxSentences;
    static constexpr int GridCells = CAktualneCw::MaxLetters;
    /// Exercises of one level or set that the draw keeps a flag for.
    static constexpr int DrawFlags = 300;

    /// Builds the form, then reads the material through the context and checks its
    /// pictures. When the material cannot be read the form still exists, and every show
    /// closes it at once (MaterialFailed).
    explicit TGapfillFormMain(TComponent* owner);
    ~TGapfillFormMain() override;

    // ---- Design-time components, owned by the form ---------------------------------------
    TLabel* LInfo = nullptr;       ///< the message line, shown while CenterPanel is hidden
    TPanel* CenterPanel = nullptr; ///< holds every control of a task; covers LInfo while visible
    TLabel* LWyraz = nullptr;      ///< the picture's caption
    TLabel* LDobrzeZle = nullptr;  ///< "DOBRZE!" / "ŹLE!"
    TImage* Image = nullptr;       ///< the task picture, proportional
    TLabel* LZdanie0 = nullptr;    ///< text before the gap, rows 0..3
    TLabel* LZdanie1 = nullptr;
    TLabel* LZdanie2 = nullptr;
    TLabel* LZdanie3 = nullptr;
    TShape* SWyraz0 = nullptr; ///< frame around a row's gap, rows 0..3
    TShape* SWyraz1 = nullptr;
    TShape* SWyraz2 = nullptr;
    TShape* SWyraz3 = nullptr;
    TLabel* LSpec0 = nullptr; ///< text after the gap, rows 0..3
    TLabel* LSpec1 = nullptr;
    TLabel* LSpec2 = nullptr;
    TLabel* LSpec3 = nullptr;
    TPanel* PParent = nullptr; ///< container of the on-screen keyboard
    /// Never seen by the user: the on-screen keyboard clicks them to say that a key was
    /// chosen, that it was left and that it was entered.
    TButton* BPressNotifier = nullptr;
    TButton* BEscapeNotifier = nullptr;
    TButton* BActiveNotifier = nullptr;
    TTimer* TimerSec = nullptr;        ///< 1000 ms: the training's state machine
    TTimer* TimerOpoznienie = nullptr; ///< the clock animation when the reaction time runs out
    TTimer* TimerTics = nullptr;       ///< 400 ms: the automatic run mode
    TTimer* SpeechTimer = nullptr;     ///< 10 ms while a spoken cue is being made: plays it when made

    // ---- Run-time members the exports use ------------------------------------------------
    /// The host's results receiver; null for none.
    ResultsCallback HostCallback = nullptr;
    /// Loading the material failed at construction.
    bool MaterialFailed = false;
    /// The module context object, held for the form's whole life.
    CGapfiller Context;

private:
    // ==== form: build, show, resize, paint, close (Mainform.cpp) ==========================
    void CreateComponents();
    /// The design-time controls of a task on CenterPanel.
    void CreateTaskComponents();
    /// The per-training cell controls of the grid, then RamkaObrazka; may throw.
    void CreateCells();
    /// Frees what CreateCells made and clears the references; safe when none exist.
    void FreeCells();
    /// The control bar of a training: its place along the bottom, its layout with the
    /// answer buttons and the clock, their colours and handlers; no status text yet.
    void BuildBar();
    /// The place of the archive beside the host program.
    static AnsiString ArchivePath();

    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormResize(TObject* sender);
    void FormPaint(TObject* sender);

    // ==== task presentation (MainformTask.cpp) ============================================
    /// Resets every task control, lays out the picture area and the rows, and creates or
    /// frees the on-screen keyboard as the aids ask.
    void LayoutScreen();
    /// Lays out and shows the next task; false when the draw finds none (the training ends).
    bool NextTask();
    /// Notes the task just shown in the training's journal, with the aids of shown (the
    /// settings as the task shows them) and the letters given.
    void JournalTask(const CProperties& shown);
    /// The draw of the next exercise into the current task, with the level, set and pace
    /// written back into the settings panel; false (TimerSec stopped) when none is left.
    bool LosujZadanie();
    /// Loads the task picture into Image: "v:\name.jpg", else "fot\name.jpg".
    void ShowPicture();
    /// Puts the cursor on the first empty in-use cell from row start on; false when none.
    bool FindEmptyCell(int start);
    /// Shows the cursor frame on the cursor cell and refreshes the keyboard's letters.
    void ShowCursor();
    /// For the letter scramble: the keyboard offers the letters row r still needs, and it is
    /// placed under the row's gap.
    void UpdateKeyboardLetters(int r);
    /// The keyboard letter descriptor of row r (" a; m,2 "), extra listed first when given.
    AnsiString ScrambleSet(int r, const AnsiString& extra) const;
    /// The letter in the cursor cell of row r when the row still needs it and the keyboard
    /// shows it, so the scramble keeps a key for it; else empty.
    AnsiString CursorLetterStillNeeded(int r) const;
    /// The keyboard centred under row r's gap, kept on the screen.
    void PlaceKeyboardUnderGap(int r);
    /// Some in-use cell may still be typed into.
    bool HasOpenCell() const;
    /// Rows in use (the sentences; one in single-sentence mode) and cells in use in row r
    /// (the letters of its answer; 0 for a row not in use), both within the grid
    /// (CursorMoves.h).
    int RowsInUse() const;
    int CellsInUse(int r) const;
    /// One of the aids that need the on-screen keyboard is on.
    bool KeyboardAidOn() const;
    /// Makes the keyboard on PParent (the vowels for the missing-vowels aid); a failure is
    /// shown to the user and leaves Keyboard null.
    void CreateKeyboard();
    /// Frees the keyboard and closes its area.
    void FreeKeyboard();
    /// The screen grid: keyboard area, picture square and frame, the row rectangles, and
    /// every row emptied and hidden.
    void LayoutGrid();
    /// The controls the task layout places.
    TaskControls Controls() const;
    /// The settings as this task shows them: the picture always in single-sentence mode,
    /// no caption where the level or set asks the word without it.
    CProperties TaskSettings() const;
    /// Levels 20 to 23, and the last set of the list, are done without the caption.
    bool CaptionSwitchedOff() const;
    /// The caption under the picture, fitted to the picture's width.
    void PlaceCaption();
    /// The keyboard between picture and rows for the vowel and scramble aids.
    void PlaceKeyboard(int gapLeft, int firstRowTop);
    /// The level (or set) and pace written back into the settings panel, so the next
    /// training starts where this one is.
    void WriteBackSettings(int category) const;

    // ==== input (MainformInput.cpp) ========================================================
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void FormKeyUp(TObject* sender, WORD& key, TShiftState shift);
    void LabelMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void BPressNotifierClick(TObject* sender);
    void BEscapeNotifierClick(TObject* sender);
    void BActiveNotifierClick(TObject* sender);
    void SBGotoweClick(TObject* sender);
    void SBNieClick(TObject* sender);
    void SBTakClick(TObject* sender);
    /// A typed character: takes a Polish letter that the keyboard layout has on a key of
    /// its own (the letter keys themselves are taken by FormKeyDown).
    void FormKeyPress(TObject* sender, char& key);

    /// The keys of FormKeyDown that the form acts on once the gates let a key through.
    void TakeKey(WORD key, TShiftState shift, bool ctrlOnly);
    /// A letter key with or without Alt, Shift for capitals; true when the key was a letter.
    bool TakeLetterKey(WORD key, TShiftState shift);
    /// Puts a letter into the cursor cell and moves on; false (nothing typed) when no cell
    /// is open.
    bool TypeLetter(char letter);
    /// The cursor to the previous / next editable cell; false, cursor unchanged, when none.
    bool CursorLeft();
    bool CursorRight();
    /// Backspace: the first press clears the cursor cell, further ones move back a cell and
    /// clear it. False when nothing was cleared.
    bool EraseBack();
    /// Delete: the same forwards.
    bool EraseForward();
    /// The erase of both keys: firstPress (NotBackspace or NotDelete) says the key was not
    /// the one taken last, and is cleared; forward picks the direction of the further presses.
    bool Erase(bool& firstPress, bool forward);
    /// Ctrl+F12: level, exercise, the draw's flags, set and picture in a message box.
    void ShowDiagnostics();
    /// The cursor frame's colour tells whether the on-screen keyboard has the focus.
    void ColorCursorFrame(bool focused);
    /// Gives the on-screen keyboard the focus (keys steer it) or takes it away; nothing
    /// without a keyboard.
    void FocusKeyboard(bool focused);
    /// Enter and "GOTOWE": the answer buttons and the cursor go, the keyboard loses the
    /// focus, and the check runs when the countdown runs out.
    void HandInAnswer();
    /// The grid row of the cursor: 0 in single-sentence mode.
    int CursorRow() const;
    /// The cursor stands on a cell that may be typed into.
    bool CursorOnOpenCell() const;

    /// Whose is the next typed character: a letter key's own (already typed by its key,
    /// not typed again), another key's (a Polish letter on a key of its own: typed once per
    /// press), or nobody's (text without a key, as on-screen keyboards and switch software
    /// send a letter the layout lacks: typed as it comes).
    enum class NextChar { OfLetterKey, OfOtherKey, WithoutKey };
    NextChar KeyCharOwner = NextChar::WithoutKey;
    /// Typed text is taken now: the same conditions as a key (answering, keys on, no
    /// automatic run, the on-screen keyboard not steered by keys).
    bool TakesTypedText() const;
    /// A character that came with no key of its own: typed when it is a letter.
    void TakeTextWithoutKey(char c);

    // ==== the spoken cue (MainformSpeech.cpp) ================================================
    /// Whether the spoken cue is on and can be heard: the setting is on, there is a sound
    /// device and the synthesizer speaks Polish. Opens the synthesizer; when it cannot be
    /// heard the log says why, once a training.
    bool SpokenCueReady();
    /// The speaker picture and Space while answering: the answer of the cursor's row (or
    /// its whole sentence, CaleZdanie) is spoken, and the task's journal counts a spoken
    /// hint.
    void SpeakCue();
    /// Plays the cue asked for once it is made; until then SpeechTimer asks again.
    void PlaySpokenCue();
    /// What the cue says for the cursor's row, in UTF-8; empty without a task.
    std::string SpokenCueText() const;
    /// The synthesizer's worker while the spoken cue is on; none otherwise.
    std::unique_ptr<SpokenWords> Speech;
    /// The log said already this training why the spoken cue cannot be heard.
    bool SpokenCueProblemSaid = false;

    // ==== checking and feedback (MainformCheck.cpp) ========================================
    /// Judges the answer by rows: every gap framed green, the rows with a wrong or empty
    /// cell red. Enters StateRowsMarked; true when the answer is right.
    bool CheckDetection();
    /// Judges the answer letter by letter: each wrong cell gets a red frame inside its box,
    /// each right one is locked for the rest of the task; all gaps green when all is right.
    /// Enters StateLettersMarked; true when the answer is right.
    bool CheckAnalysis();
    /// Before a correction after detection: the cursor's return cell is the first open cell
    /// of the first wrong row; the reaction time starts again.
    void PrepareDetectionCorrection();
    /// Before a correction after analysis: the wrong letters are emptied and their frames
    /// take their cell's size again; the reaction time starts again.
    void PrepareAnalysisCorrection();
    /// What both checks do first: the keyboard hides, the task enters state for delay ticks
    /// (divided by the pace in single-sentence mode), and a wrong answer's first wrong cell
    /// becomes the cursor's return cell. Gives the verdict on the cells as they stand.
    AnswerVerdict StartCheck(std::int32_t state, std::int32_t delay);
    /// Notes the check in the training's journal: each row's cells as they stand, its
    /// verdict and its wrong cells.
    void JournalCheck(const AnswerVerdict& verdict);
    /// The reaction time starts again for a correction, with a full bar clock and the
    /// keyboard back.
    void RestartReactionTime();
    /// Every cell frame of the rows in use idle and hidden, and their gap frames hidden.
    void HideMarks();
    /// The correct word in every cell, all gaps green, "PRAWIDŁOWE WYKONANIE" and its sound;
    /// StateCorrectAnswer for `ticks` (twice as long in group mode).
    void ShowCorrectAnswer(int ticks);
    /// "DOBRZE" on the bar, when visual feedback is on.
    void ShowGood();
    /// "ŹLE" on the bar, when visual feedback is on.
    void ShowBad();
    /// After a check: the verdict on the bar and its sound, by Poprawna.
    void PlayFeedback();
    /// Plays an archive sound to its end, when sound feedback is on.
    void PlayFeedbackSound(const AnsiString& member);
    /// Frames the gap of row r: green when right, red when wrong; shown.
    void MarkGap(int r, bool wrong);

    // ==== training flow (MainformFlow.cpp) =================================================
    void TimerSecTimer(TObject* sender);
    void TimerOpoznienieTimer(TObject* sender);
    /// LInfo's font and place for the messages of the training.
    void InfoFont();
    /// Hides the task and shows text on LInfo for n / Tempo more ticks (state 4).
    void ShowMessageScreen(const AnsiString& text, int n);
    /// The end-of-training steps: finish the results, log the closing line, hand over.
    void DeliverResults();
    /// Esc: the end of the training ("KONIEC TRENINGU"), or the form closes when that is
    /// already shown.
    void EscapeKey();
    /// Pause: pauses the answering with the block's summary, or resumes it.
    void PauseKey();
    /// Numpad +: the next task at once, without a result for this one; the end screen when
    /// no task is left.
    void SkipTaskKey();
    /// Numpad *: the pace asked for on the bar, kept in the settings too.
    void TempoKey();

    /// A training is on: the form shows and has its bar. Timer ticks outside one do nothing.
    bool InTraining() const;
    /// One function per state of TimerSec; each lowers its countdown and acts when it runs
    /// out.
    void TickAnswering();          ///< 0: the time limits and the bar's counters
    void TickPaused();             ///< 1: the pause counts for neither clock
    void TickResultShown();        ///< 2, 3: on to the next task, a correction or the answer
    void TickBetweenTasks();       ///< 4: training time over, level news, or the next task
    void TickWaitingToCheck();     ///< 5: the check and its feedback
    void TickCorrectAnswerShown(); ///< 6: then a message between tasks
    void TickTimeOut();            ///< 7: "MINĄŁ CZAS" for five ticks, then the answer
    void TickEndShown();           ///< 8: "KONIEC TRENINGU", then the form closes
    void TickCorrectionPrompt();   ///< 9: "PROSZĘ POPRAWIĆ", then answering again
    void TickStart();              ///< 10: the instruction, then the first task
    void TickTrainingTimeOver();   ///< 12: "MINĄŁ CZAS TRENINGU", then the form closes
    void TickLevelAnnouncement();  ///< 15: the level news, then the next task
    /// Records the finished task and shows the next, or the end screen when none is left.
    void FinishTask();
    /// "KONIEC TRENINGU" for 7 / Tempo + 1 ticks (state 8), then the form closes.
    void ShowEndScreen();
    /// The reaction time ran out (from answering): state 7 and the clock animation.
    void StartTimeout();

    // ==== clocks and the bar's counters (MainformClock.cpp) ================================
    /// The planned length of the training: CzasTreningu minutes, but 1 hour from 60 on.
    TDateTime PlannedTime() const;
    /// The bar's info texts: times, level or set, correct and wrong answers of the block.
    void RefreshStatus();
    /// The training time (with its pauses) has run out at now.
    bool TrainingTimeOver(TDateTime now) const;
    /// The task's working time at now: since its clock started, without the excluded time.
    TDateTime TaskWorkingTime(TDateTime now) const;
    /// The share of the reaction time left after worked, for the bar clock.
    float ReactionTimeLeft(TDateTime worked) const;

    // ==== automatic run mode (MainformAuto.cpp) ============================================
    // Ctrl+F11 lets the form answer its tasks itself: it drives the on-screen keyboard key by
    // key as a patient would, shows each filled task for two seconds, records it (as not
    // correct, since no check runs) and draws the next. Any key, a click on a cell or a bar
    // button, or the end of the material stops it; the training then goes on by TimerSec.

    /// One step of the mode per tick of TimerTics, with the bar clock's swing.
    void TimerTicsTimer(TObject* sender);
    /// Starts the mode (Ctrl+F11 while answering, Stan 0, and the mode not running). With none
    /// of the keyboard aids on, the full keyboard is turned on for the rest of the training
    /// and the screen is emptied, so the first tick draws a fresh task.
    void StartAutoMode();
    /// The mode runs: TimerTics is enabled.
    bool AutoModeRunning() const;
    /// A key reached FormKeyDown while the mode runs: it stops at its next tick, up to two
    /// seconds later; the key itself is ignored.
    void StopAutoModeAtNextTick();
    /// A click on a cell or on "TAK", "NIE", "GOTOWE": the mode stops at once and TimerSec
    /// runs again; the click is then handled as usual.
    void StopAutoMode();
    /// Every in-use cell holds as many characters as its expected letter (row 0 alone in
    /// single-sentence mode).
    bool IsComplete() const;

    void AutoNextTask();      ///< record the task on the screen, draw the next, count it
    void AutoTakeLetter();    ///< the expected letter of the cursor cell
    void AutoEnterKeyboard(); ///< the keyboard takes the focus, highlight on its first key
    void AutoCompare();       ///< the highlighted key against the letter
    void AutoChoose();        ///< choose the highlighted key, which types it
    void AutoKeyRight();      ///< the highlight one key to the right
    void AutoRowDown();       ///< the highlight one row down from the first key
    /// The finished task stays two seconds with green gap frames before the next is drawn.
    void ShowAutoTaskDone();
    /// Gives the task shown as finished back to the patient: status off, TAK and NIE, the cursor.
    void HideAutoTaskDone();
    /// The mode can type: the keyboard exists and keys steer it.
    bool AutoSteersKeyboard() const;
    /// A number in info row 2..7 of the bar.
    void AutoInfo(int row, std::int32_t value);

    /// Comparisons made for the current letter; the mode gives up on a letter the keyboard
    /// has no key for (AutoMaxComparisons).
    std::int32_t AutoComparisons = 0;

    // ==== run-time state ===================================================================
    bool NotDelete = true;             ///< the last key taken was not Delete
    bool NotBackspace = true;          ///< the last key taken was not Backspace
    bool LetterArmed = true;           ///< a letter key may be taken; set again on every key release
    float ClockLevel = 1.0f;           ///< the bar clock during the time-out animation
    bool UserBreak = false;            ///< the user ended the training with Esc
    float RowSpacing = 0.87f;          ///< vertical step between sentence rows, in row heights
    InfoPanel* Summary = nullptr;      ///< the pause summary; owned by the form
    bool TrainingOver = false;         ///< the training time ran out: key input is ignored
    bool PoolEmpty = false;            ///< the letter scramble of the current row has nothing left
    std::int32_t Tempo = 1;            ///< pace divisor 1, 2 or 3
    TDateTime DisplayStart = 0;        ///< time of day the form was shown
    std::int32_t AutoStep = 0;         ///< step of the automatic run mode; 0 stops it
    AnsiString AutoLetter;             ///< the expected letter of the cursor cell, lower case
    AnsiString AutoKey;                ///< the highlighted key at the previous comparison
    TShiftState AutoShift;             ///< modifiers passed with the simulated keys
    bool AutoRowDone = false;          ///< the highlight went down one keyboard row for this letter
    std::int32_t AutoTasksInLevel = 0; ///< tasks done by the mode since the level changed
    std::int32_t AutoTaskTotal = 0;    ///< tasks done by the mode
    std::int32_t AutoLevel = 0;        ///< level of the mode's previous task
    std::int32_t AutoKeystrokes = 0;   ///< keys chosen by the mode
    float AutoPhase = 0.0f;            ///< position of the clock swing, 0 to 1
    bool AutoUp = true;                ///< the swing is rising
    bool AutoDoneShown = false;        ///< the finished task is on show before it is recorded
    std::int32_t StartLevel = 1;       ///< level at the start of the training, 1-based
    /// The control bar; made at every show, freed at every close (owned by the application).
    ControlPanel* Bar = nullptr;
    /// One flag per exercise of the current level or set: drawn (or not eligible) in the
    /// current block.
    std::array<BYTE, DrawFlags> Losowane {};
    std::int32_t CurrentRow = 0;                    ///< grid row of the input cursor
    CPolozenia PictureRect;                         ///< where the picture stands
    std::array<CPolozenia, GridRows> RowRects;      ///< each sentence row
    std::array<CPolozenia, GridRows> RowLabelRects; ///< the row labels' bounds after a resize

    /// The cell controls, made at every show and freed at every close (owned by the form).
    template <class T>
    using Grid = std::array<std::array<T*, GridCells>, GridRows>;
    Grid<TLabel> EtykietyLiter {};                 ///< the letter typed or given, one per cell
    TLabel* CurLetter = nullptr;                   ///< the cell label under the input cursor
    Grid<TShape> Kratki {};                        ///< the square background of each cell
    TShape* CurBox = nullptr;                      ///< scratch reference during layout
    Grid<TShape> Podswietlenia {};                 ///< the frame around each cell: cursor and error marks
    TShape* CurFrame = nullptr;                    ///< the frame of the cell under the input cursor
    std::array<TLabel*, GridRows> RowLabels {};    ///< LZdanie0..3
    TLabel* CurRowLabel = nullptr;                 ///< scratch reference
    std::array<TShape*, GridRows> GapShapes {};    ///< SWyraz0..3
    TShape* CurGapShape = nullptr;                 ///< scratch reference
    std::array<TLabel*, GridRows> SuffixLabels {}; ///< LSpec0..3
    TLabel* CurSuffixLabel = nullptr;              ///< scratch reference
    /// The on-screen keyboard; null when no aid needs it or its making failed. Owned here:
    /// made by LayoutScreen, freed by LayoutScreen and FormClose.
    TKbdPanel* Keyboard = nullptr;
    TShape* RamkaObrazka = nullptr; ///< the frame behind the picture; made with the cells
};

/// The exercise form, or null while the module has none.
extern TGapfillFormMain* GapfillFormMain;
