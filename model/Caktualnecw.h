#pragma once

#include "model/Ccwgapfill.h"
#include "model/Cznaki.h"
#include "toolkit/Types.h"

#include <array>
#include <cstdint>
#include <vector>

/// The states of a task's state machine (CAktualneCw::Stan), driven once a second by the
/// exercise form's timer and moved on by its input handlers. The numbers are the ones the
/// training has always used; the gaps (11, 13, 14, 16..19) are states in which the timer
/// does nothing.
enum TaskState : std::int32_t {
    StateAnswering = 0,       ///< answering: the patient fills the cells
    StatePaused = 1,          ///< paused with the Pause key
    StateRowsMarked = 2,      ///< the rows judged wrong are marked
    StateLettersMarked = 3,   ///< the letters judged wrong are marked
    StateBetweenTasks = 4,    ///< a message between two tasks
    StateAwaitingCheck = 5,   ///< the answer was handed in; the check runs at the next tick
    StateCorrectAnswer = 6,   ///< the correct answer is shown
    StateTimeUp = 7,          ///< the reaction time ran out
    StateEnd = 8,             ///< "KONIEC TRENINGU" is shown; the form closes next
    StateCorrection = 9,      ///< "PROSZĘ POPRAWIĆ": a correction is asked for
    StateStart = 10,          ///< the instruction before the first task (and after a resize)
    StateTrainingTimeUp = 12, ///< "MINĄŁ CZAS TRENINGU": the training time ran out
    StateLevelChange = 15,    ///< the level change is announced
    StateAutomatic = 20,      ///< the automatic run mode drives the screen
};

/// The task on the screen: the drawn exercise's texts, its answer words split into
/// letters, the letter positions already given to the patient, and the run-time fields of
/// the task's state machine. Fields marked "kept" are left alone by Clear.
class CAktualneCw {
public:
    /// The answer grid of the exercise screen: rows of letter cells.
    static constexpr int MaxSentences = 4;
    static constexpr int MaxLetters = 15;

    /// Every field back to its starting value; CzasStartu takes the current date and time.
    CAktualneCw();

    /// Resets the fields the next task starts from (the "kept" ones stay).
    void Clear();

    /// Loads a drawn exercise. An answer letter "!" or "?" ends the word and becomes the
    /// sentence's text after the gap. Sentences beyond the grid's rows and letters beyond
    /// its cells are not taken, so nothing outside the grid can be addressed.
    void Ustaw(const CCwGapfill& exercise);

    /// Text before / after the gap of sentence i; empty when there is no such sentence.
    AnsiString GetPrzed(unsigned i) const;
    AnsiString GetPo(unsigned i) const;

    /// Number of sentences of the task.
    int LiczbaZdan() const { return static_cast<int>(Przed.size()); }

    /// Letter `position` of the answer of sentence `row` as a one-letter text; empty when
    /// the task has no such letter.
    AnsiString GetLitera(int position, int row) const;

    /// The answer of sentence `row` as one text: every letter Ustaw took, which is what
    /// the row's cells ask the patient to type; empty when the task has no such sentence.
    AnsiString Answer(int row) const;

    /// Whether the letter at position of row was given to the patient already.
    bool CzyOdkryta(int row, int position) const;

    /// Records that the letter at position of row is given; a repeat, or a row outside the
    /// grid, changes nothing.
    void Odkryj(int row, int position);

    /// Adds a duration written "h:m:s" to the excluded time. Throws EConvertError when the
    /// text is not such a time.
    void DodajCzas(const AnsiString& time);

    /// Whether text starts with a Polish digraph (sz, cz, rz, ch, dź, dż, dz, in any letter
    /// case); firstTwo receives its two characters as written, or empty when not.
    static bool Dwuznak(const AnsiString& text, AnsiString& firstTwo);

    TDateTime CzasStartu = 0.0;            ///< when the task clock started (read with TimeSinceStart)
    TDateTime CzasDodatkowy = 0.0;         ///< excluded from the task's working time
    std::int32_t Stan = StateAnswering;    ///< state of the task's state machine (TaskState)
    std::int32_t Odliczanie = 0;           ///< ticks left in the current state (kept)
    std::int32_t LiczbaPauz = 0;           ///< pauses taken during the task
    std::int32_t KoniecCzasu = 0;          ///< 1 when the time allowed for the task ran out
    std::int32_t StanPrzedPauza = 0;       ///< kept
    std::int32_t OdliczaniePrzedPauza = 0; ///< kept
    bool KomunikatCzasu = false;           ///< a time-out announcement is pending (kept)
    bool Poprawna = false;                 ///< result of the last answer check
    std::int32_t WierszPowrotu = -1;       ///< cursor row to return to after feedback
    std::int32_t KolumnaPowrotu = -1;      ///< cursor letter position saved with it
    bool NawigacjaPanelu = false;          ///< keys steer the on-screen keyboard instead of typing
    AnsiString NazwaObrazka;               ///< the drawn exercise's picture name
    AnsiString Podpis;                     ///< the caption shown under the picture
    std::vector<AnsiString> Przed;         ///< per sentence, the text before the gap
    std::vector<AnsiString> Po;            ///< per sentence, the text after the gap
    std::vector<CZnaki> ZnakiWyrazow;      ///< per sentence, the answer as one-letter texts
    std::int32_t OpoznienieDetekcji = 3;   ///< ticks of feedback after a check by rows
    std::int32_t OpoznienieAnalizy = 3;    ///< ticks of feedback after a check by letters
    std::int32_t Poprawki = 0;             ///< corrections made in the task
    std::int32_t LicznikOpoznienia = 0;    ///< ticks counted by the delay timer
    std::array<std::vector<int>, MaxSentences> Odkryte; ///< per row, the given letter positions
};
