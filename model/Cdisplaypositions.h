#pragma once

#include "model/Podpowiedzi.h"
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
    static constexpr int MinRozmiarCzcionki = 1;
    static constexpr int MinKratka = 4;
    /// The font size used on forms narrower than this many pixels.
    static constexpr int WaskiEkran = 900;
    static constexpr int RozmiarNaWaskimEkranie = 22;

    /// The task, settings and controls must outlive the object; only the task's Odkryte is
    /// written. `rand` is the exercise's generator (the missing-letters aid draws with it).
    CDisplayPositions(
        CAktualneCw& zadanie, const CProperties& ustawienia, const TaskControls& kontrolki, Generator rand);

    /// Chooses RozmiarCzcionki, SzerokoscKratki, WysokoscKratki, Margines and XLuki (and the
    /// Max widths): starts at the form's font size (22 below 900 pixels) and boxes of W / 20,
    /// and shrinks font by 1, box width by 2 and height by 1 until the widest line fits.
    void Dopasuj();

    /// Places every sentence and gives the hint letters; then styles the caption LWyraz.
    void Rozmiesc();

    /// 1: YPierwszego (top of the first row of boxes), 2: XLuki (left edge of the gaps),
    /// anything else 0.
    int Pozycja(int kind) const;

    /// Letters of the first syllable of sentence `row`'s answer (DlugoscSylaby).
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
    int LiczbaWierszy() const;
    int Litery(int zdanie) const;
    int SzerokoscTekstu(const AnsiString& text);
    void Zmierz();
    int Calosc() const { return MaxPrzed + MaxLitery + MaxPo + 30; }

    void UmiescZdanie(int zdanie);
    void UmiescLitere(int zdanie, int j);
    void Podpis();

    // The hints and aids (CdisplaypositionsHints.cpp).
    void Pokaz(int zdanie, int j);
    int Pokazane(int zdanie) const;
    void PierwszaLitera(int zdanie);
    void PierwszaSylaba(int zdanie);
    void Samogloski();
    void BrakujaceLitery();

    CAktualneCw& m_zadanie;
    const CProperties& m_ustawienia;
    const TaskControls& m_kontrolki;
    Generator m_rand;
    TCanvas m_miara; ///< measures the sentence texts in the form's font
};

/// The text shown after a gap: the sentence's own, or "." when it has none.
AnsiString TekstPo(const AnsiString& po);
