#pragma once

#include <cstdint>

/// The settings of one training: level, time limits, thresholds for level changes, input
/// devices, feedback, aids, working mode and material choice. The constructor gives the
/// record defaults; every training start overwrites all fields from the settings panel.
/// During a training only the level (or the set index) changes, through the two level
/// operations. Plain record: users read and write the fields directly.
class CProperties {
public:
    /// Minutes that stand for "no limit" in CzasTreningu and CzasReakcji (23 hours, the
    /// largest value the time-of-day conversion accepts).
    static constexpr int NoLimit = 1380;

    /// One level up, or one set up when Zestaw is set; count is the number of levels (or
    /// of sets). False, and nothing changes, when already at count - 1 or above.
    bool PodniesPoziom(int count);

    /// One level (or set) down. False, and nothing changes, when already at 0 or below.
    bool ObnizPoziom();

    std::int32_t Poziom = 1;         ///< 0-based level; level n is shown as n + 1
    std::int32_t CzasTreningu = 30;  ///< minutes; NoLimit means no limit
    std::int32_t CzasReakcji = 5;    ///< minutes for one task; NoLimit means no limit
    std::int32_t LiczbaPoprawek = 2; ///< corrections allowed in one task
    std::int32_t MinLiczbaZadan = 3; ///< tasks a training needs to count as complete
    std::int32_t ProgNizszy = 60;    ///< percent correct below which the level goes down
    std::int32_t ProgWyzszy = 80;    ///< percent correct at or above which the level goes up
    bool Klawiatura = true;          ///< answers may be typed on the physical keyboard
    bool Panel = false;              ///< carried for the settings text only; the screen does not consult it
    bool Mysz = true;                ///< mouse input
    bool Ekran = false;              ///< touch-screen input
    bool InformacjaWzrokowa = true;  ///< visual feedback after an answer
    bool InformacjaSluchowa = false; ///< spoken feedback after an answer
    bool Analiza = false;            ///< errors shown letter by letter
    bool Detekcja = true;            ///< errors shown row by row; always !Analiza
    std::int32_t Kategoria = 0;      ///< thematic set used when Zestaw is set
    bool PierwszaLit = true;         ///< hint: the first letter is given
    bool PierwszaSyl = false;        ///< hint: the first syllable is given
    bool PodpisObr = true;           ///< hint: the caption under the picture
    bool Obrazek = true;             ///< hint: the picture
    bool Pojedyncze = false;         ///< single sentences instead of sentence groups
    bool Zestaw = false;             ///< material chosen by thematic set instead of by level
    bool BrakujLitery = false;       ///< aid: part of the letters given in advance
    bool Litery = true;              ///< aid: on-screen keyboard of the whole alphabet
    bool Samogloski = false;         ///< aid: consonants given, a keyboard of vowels
    bool Rozsypanka = false;         ///< aid: on-screen keyboard of the missing letters only
    bool PlynneKasowanie = false;    ///< option: smooth erasing
    std::int32_t BrakujaceLiteryProcent = 50; ///< share of letters the missing-letters aid hides
    bool InformacjaZmianyPoziomu = false;     ///< announce level changes
    std::int32_t InfoNaPasku = 1;             ///< 0 nothing, 1 level, 2 everything on the bar's info field
    std::int32_t Tempo = 1;                   ///< pace divisor 1 slow, 2 normal, 3 fast

    // The screen's appearance (the panel's "Wygląd" group); the defaults are the exercise's
    // own look.
    std::int32_t RozmiarTekstu = 100; ///< percent: the sentences, the cells' letters and the keys
    bool WysokiKontrast = false;      ///< verdicts and the bar's info box in high-contrast boxes
    bool KolorOdpowiedzi = false;     ///< the answer shown after a miss in a colour of its own

    // The spoken cue (the panel's "Mowa" group): off, the screen is the exercise's own.
    bool PodpowiedzSluchowa = false; ///< the answer spoken on request (speaker picture, Space)
    bool CaleZdanie = false;         ///< the whole sentence with the answer in place, not the word

private:
    /// The value the level operations move: Kategoria in set mode, else Poziom.
    std::int32_t& LevelOrSet() { return Zestaw ? Kategoria : Poziom; }
};
