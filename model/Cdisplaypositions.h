#pragma once

#include "model/LetterHints.h"
#include "model/TaskControls.h"
#include "toolkit/TCanvas.h"

class CAktualneCw;
class CProperties;

/// Lays out one drawn task on the exercise form: chooses the font and letter-box size so
/// that the widest sentence fits the form's width, places every sentence's text before
/// the gap, its letter boxes and its text after the gap, and gives the letters the hints
/// and aids show in advance (first letter, first syllable, missing vowels, missing
/// letters), recording each in the task's Odkryte. Made for one task and then dropped:
///
///     CDisplayPositions positions(task, settings, controls, [] { return Rand(); });
///     positions.Dopasuj();
///     positions.Rozmiesc();
///     positions.Pozycja(1) / positions.Pozycja(2) as needed.
///
/// The screen grid (ScreenGrid::Apply) must have run first: placement keeps the letter
/// boxes' top from it. In single-sentence mode only sentence 0 is laid out, in row 0.
class CDisplayPositions {
public:
    /// The smallest font size and letter box the fit goes down to; a sentence too long even
    /// then overflows the form's right edge.
    static constexpr int MinFontSize = 1;
    static constexpr int MinCell = 4;
    /// The font size used on forms narrower than this many pixels.
    static constexpr int NarrowScreen = 900;
    static constexpr int NarrowScreenFontSize = 22;

    /// The task, settings and controls must outlive the object; only the task's Odkryte is
    /// written. `rand` is the exercise's generator (the missing-letters aid draws with it).
    CDisplayPositions(
        CAktualneCw& task, const CProperties& settings, const TaskControls& controls, Generator rand);

    /// Chooses RozmiarCzcionki, SzerokoscKratki, WysokoscKratki, Margines and XLuki (and the
    /// Max widths): starts at the form's font size (22 below 900 pixels) times the text size
    /// of the settings and boxes of W / 20; a larger text shrinks back to the usual size
    /// first, then font by 1, box width by 2 and height by 1 until the widest line fits.
    void Dopasuj();

    /// Places every sentence and gives the hint letters; then styles the caption LWyraz.
    void Rozmiesc();

    /// 1: YPierwszego (top of the first row of boxes), 2: XLuki (left edge of the gaps),
    /// anything else 0.
    int Pozycja(int kind) const;

    /// Letters of the first syllable of sentence `row`'s answer (SyllableLength).
    int DlugoscPierwszejSylaby(int row) const;

    /// Whether the letter at `position` of sentence `row`'s answer is a vowel.
    bool CzySamogloska(int row, int position) const;

    int MaxPrzed = 0;  ///< width of the widest text before the gap
    int MaxLitery = 0; ///< width of the widest row of letter boxes
    int MaxPo = 0;     ///< width of the widest text after the gap ("." when empty)
    int Margines = 0;  ///< left edge of the widest line; never negative
    /// Left edge of every gap: Margines + MaxPrzed, but never so far right that the widest
    /// row of boxes leaves the screen (only a line that overflows at the smallest size).
    int XLuki = 0;
    int YPierwszego = 0;     ///< top of row 0's first letter box, after Rozmiesc
    int RozmiarCzcionki = 0; ///< font size (points) of the sentences and letters
    int SzerokoscKratki = 0; ///< letter-box width
    int WysokoscKratki = 0;  ///< letter-box height

private:
    /// Sentences laid out: all of them, or only sentence 0 in single-sentence mode.
    int RowCount() const;
    int Litery(int sentence) const;
    int TextWidthOf(const AnsiString& text);
    int TextHeightOf(const AnsiString& text);
    /// The text size of the settings, in percent (at least 100).
    int TextPercent() const;
    /// The letters' size in the boxes: RozmiarCzcionki, but at a larger text size no
    /// larger than a box holds.
    int LetterFontSize();
    void Measure();
    int TotalWidth() const { return MaxPrzed + MaxLitery + MaxPo + 30; }

    void PlaceSentence(int sentence);
    void PlaceLetter(int sentence, int j);
    void Podpis();

    // The hints and aids (CdisplaypositionsHints.cpp).
    void Reveal(int sentence, int j);
    int RevealedCount(int sentence) const;
    void FirstLetter(int sentence);
    void FirstSyllable(int sentence);
    void Samogloski();
    void MissingLetters();

    CAktualneCw& m_task;
    const CProperties& m_settings;
    const TaskControls& m_controls;
    Generator m_rand;
    TCanvas m_measure;          ///< measures the sentence texts in the form's font
    int m_letterFontSize { 0 }; ///< the letters' size in the boxes, chosen by Rozmiesc
};

/// The text shown after a gap: the sentence's own, or "." when it has none.
AnsiString TextAfter(const AnsiString& afterGap);
