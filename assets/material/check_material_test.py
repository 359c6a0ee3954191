#!/usr/bin/env python3
"""The material checker must reject each kind of fault it is there to catch.

A small material that passes is generated, then spoiled one way at a time; each
spoiled copy must fail with the message that names its fault.
"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_material as cm  # noqa: E402

PER_MODE = cm.MIN_PER_MODE
NOUNS = [f"rzecz{i}" for i in range(2 * PER_MODE)]
# From level 5 on every level has nouns of its own, as a noun may not come back on a
# neighbouring level; the last four levels' nouns are long, as those levels ask.
OWN_NOUNS = {i: [f"nowa{i}x{k}" for k in range(2 * PER_MODE)]
             for i in range(cm.RISING_FROM, len(cm.LEVELS))}
LATE_NOUNS = {i: OWN_NOUNS[i] for i in cm.LATE_LEVELS}
PICTURES = {n: f"emoji:{0x1f400 + k:x}"
            for k, n in enumerate(NOUNS + [n for own in OWN_NOUNS.values() for n in own])}


def answer_of(index, s):
    """A form of 'kot' whose length rises by half a letter a level from level 5 on."""
    if not cm.RISING_FROM <= index < len(cm.LEVELS):
        return "kot"
    steps = index - cm.RISING_FROM
    return "k" + "o" * (3 + steps // 2 + (steps % 2) * (s % 2))


def counted(name, index):
    return name == cm.COUNTED_SET or index in cm.COUNTED_HEADERS


def sound_material():
    """Every category with enough group and single exercises, all within the limits."""
    lines = []
    for index, name in enumerate(cm.LEVELS + cm.SETS):
        lines.append(f"{'POZIOM' if index < 23 else 'KATEGORIA'} {name}")
        nouns = OWN_NOUNS.get(index, NOUNS)
        n = 2 if counted(name, index) else 4
        for k in range(PER_MODE):
            lines.append(f"CWICZENIE {n} {nouns[k]} / {nouns[k]}")
            # A mark of its own in every sentence keeps sentences apart: only two words are shared.
            lines += [f"{s + 1}. Tu {index:02d}{k:02d}{s} leży ... {answer_of(index, s)}" for s in range(n)]
        for k in range(PER_MODE, 2 * PER_MODE):
            lines.append(f"POJEDYNCZE 1 {nouns[k]} / {nouns[k]}")
            lines.append(f"1. Tu {index:02d}{k:02d}9 siedzi ... {answer_of(index, k)}")
    return lines


def findings_of(lines, pictures=PICTURES, lexicon=None, jpegs=None):
    """The checker's errors and warnings for the given material lines; jpegs maps a
    picture name to the bytes of its JPEG in the picture folder."""
    with tempfile.TemporaryDirectory() as tmp:
        text = Path(tmp) / "kol_Gapfill.txt"
        text.write_text("\n".join(lines) + "\n", encoding="utf-8")
        folder = None
        if jpegs is not None:
            folder = Path(tmp) / "pictures"
            folder.mkdir()
            for name, data in jpegs.items():
                (folder / f"{name}.jpg").write_bytes(data)
        checker = cm.Checker(text, pictures, lexicon, folder)
        checker.run()
        return checker.errors, checker.warnings


def errors_of(lines, pictures=PICTURES, lexicon=None, jpegs=None):
    return findings_of(lines, pictures, lexicon, jpegs)[0]


def klucz_lexicon():
    """A lexicon that knows every noun of the sound material (without forms, so nothing of
    theirs is judged) and the paradigm of 'klucz' with the words its sentences need."""
    lex = cm.Lexicon()
    for noun in PICTURES:
        lex.nouns[noun] = (noun, 0, {})
    m3 = "m3"
    lex.nouns["klucz"] = ("klucz", 1381, {
        "klucz": {("sg", "nom", m3), ("sg", "acc", m3)}, "klucza": {("sg", "gen", m3)},
        "kluczy": {("pl", "gen", m3)}, "klucze": {("pl", "nom", m3), ("pl", "acc", m3)},
        "kluczem": {("sg", "inst", m3)}, "kluczami": {("pl", "inst", m3)}})
    lex.nouns["okno"] = ("okno", 2000, {
        "okno": {("sg", "nom", "n"), ("sg", "acc", "n")}, "okna": {("sg", "gen", "n"), ("pl", "nom", "n"), ("pl", "acc", "n")},
        "okien": {("pl", "gen", "n")}, "oknem": {("sg", "inst", "n")}})
    lex.agreeing["swojego"] = {("sg", "gen", g) for g in ("m1", "m2", "m3", "n")}
    lex.agreeing["to"] = {("sg", "nom", "n"), ("sg", "acc", "n")}
    lex.agreeing["duże"] = {(n, c, "n") for n in ("sg", "pl") for c in ("nom", "acc")}
    lex.agreeing["otwarte"] = {(n, c, "n") for n in ("sg", "pl") for c in ("nom", "acc")}
    lex.verbs.update({"jest": {"sg"}, "zamknął": {"sg"}})
    lex.nouns_only.update({"kuchni", "sąsiad"})
    lex.subjects.update({"sąsiad": {"sg"}})
    lex.agreeing["nowe"] = {("pl", c, g) for c in ("nom", "acc") for g in ("m2", "m3", "f", "n")}
    lex.verbs["leżą"] = {"pl"}
    return lex


def first_sentence(lines, after=0):
    return next(i for i, l in enumerate(lines) if i > after and l.startswith("1. "))


def replace_line(lines, i, text):
    return lines[:i] + [text] + lines[i + 1:]


class CheckMaterialTest(unittest.TestCase):
    def test_sound_material_passes(self):
        self.assertEqual(errors_of(sound_material()), [])

    def test_each_fault_is_reported(self):
        base = sound_material()
        s = first_sentence(base)                    # a group sentence on level 1
        l5 = base.index("POZIOM 5")
        s5 = first_sentence(base, l5)               # a group sentence on level 5
        header = s - 1
        okr = base.index("KATEGORIA OKRESLENIA")
        last_single = max(i for i, l in enumerate(base) if l.startswith("POJEDYNCZE"))
        l21 = base.index("POZIOM 21")
        cases = [
            ("long token", replace_line(base, s5, "1. Na " + "x" * 20 + " ... kot"), "20 characters"),
            ("too many tokens", replace_line(base, s5, "1. " + "a " * 14 + "... kot"), "17 tokens"),
            ("long answer", replace_line(base, s5, "1. Na stole leży ... " + "k" * 16), "16 letters"),
            ("no gap", replace_line(base, s5, "1. Na stole leży kot"), "exactly one"),
            ("gap taken for a label", replace_line(base, s5, "... stoi tu. kot"), "taken for a label"),
            ("mark drops text", replace_line(base, s5, "1. Czy ... stoi tu? kot?"), "replaces the text"),
            ("no final stop", replace_line(base, s5, "1. Czy ... stoi tu kot"), "does not end"),
            ("unknown picture", replace_line(base, header, "CWICZENIE 4 kot / kot"), "not in pictures.tsv"),
            ("noun twice", replace_line(base, header, f"CWICZENIE 4 {NOUNS[1]} / x"), "already used"),
            ("Polish letter early", replace_line(base, s, "1. Na stole leży ... kość"), "Polish letter"),
            ("digraph early", replace_line(base, s, "1. Na stole leży ... mysz"), "digraph"),
            ("long word early", replace_line(base, s, "1. Na stole leży ... kotek"), "3 or 4 letters"),
            ("not one noun", replace_line(base, s, "1. Na stole leży ... pies"), "forms of one noun"),
            ("bad count", replace_line(base, okr + 1, f"CWICZENIE 5 {NOUNS[0]} / x"), "must be 2, 3 or 4"),
            ("header eaten", base[:s + 3] + base[s + 4:], "read as a sentence"),
            ("too few", base[:last_single] + base[last_single + 2:], f"at least {PER_MODE}"),
            ("order", [l.replace("KATEGORIA DOM", "KATEGORIA DOMY") for l in base], "categories must"),
            ("code page", replace_line(base, s5, "1. Na stole leży ... niño"), "code page 1250"),
            ("same sentence twice", replace_line(base, s5, base[s]), "the same sentence as line"),
            ("late noun used earlier", replace_line(base, l21 + 1, f"CWICZENIE 2 {NOUNS[0]} / x"),
             "already appears in level 1"),
        ]
        for name, lines, expected in cases:
            with self.subTest(name):
                found = errors_of(lines)
                self.assertTrue(any(expected in e for e in found), f"{expected!r} not in {found}")

    def test_a_level_shorter_than_the_one_before_is_only_warned_about(self):
        base = sound_material()
        l7 = base.index("POZIOM 7")
        l8 = base.index("POZIOM 8")
        # Level 7 a little longer than level 8, still shorter than level 9.
        longer_7 = [l + "o" if l7 < i < l8 and l.startswith(("1.", "2.")) else l
                    for i, l in enumerate(base)]
        errors, warnings = findings_of(longer_7)
        self.assertEqual(errors, [])
        self.assertTrue(any("level 8" in w and "is below level 7's" in w for w in warnings), warnings)
        self.assertEqual(findings_of(base)[1], [])

    def test_the_rules_on_levels_and_pictures(self):
        base = sound_material()
        l6 = base.index("POZIOM 6")
        l8, l9 = base.index("POZIOM 8"), base.index("POZIOM 9")
        l10 = base.index("POZIOM 10")
        l21 = base.index("POZIOM 21")
        level_5_noun = OWN_NOUNS[4][0]
        level_8 = [l for l in base[l8 + 1:l9]]
        flat_10 = base[:l10 + 1] + level_8 + base[l10 + 1 + len(level_8):]
        cases = [
            ("noun on a neighbouring level", replace_line(base, l6 + 1, f"CWICZENIE 4 {level_5_noun} / x"),
             "at least 4 levels apart", {}),
            ("flat stretch", flat_10, "levels 8 to 10 are flat", {}),
            ("short noun late", replace_line(base, l21 + 1, "CWICZENIE 2 magnes / magnes"), "is short",
             dict(pictures=dict(PICTURES, magnes="svg:a magnet"))),
            ("one artwork, two nouns", base, "show one picture (listed as emoji:1f400)",
             dict(pictures=dict(PICTURES, **{OWN_NOUNS[22][0]: PICTURES[NOUNS[0]]}))),
            ("one JPEG, two nouns", base, "show one picture (the same JPEG",
             dict(jpegs={NOUNS[0]: b"\xff\xd8same", OWN_NOUNS[9][3]: b"\xff\xd8same",
                         NOUNS[1]: b"\xff\xd8other"})),
        ]
        for name, lines, expected, extra in cases:
            with self.subTest(name):
                found = errors_of(lines, **extra)
                self.assertTrue(any(expected in e for e in found), f"{expected!r} not in {found}")

    def test_the_rules_on_sentences(self):
        base = sound_material()
        l5 = base.index("POZIOM 5")
        s5 = first_sentence(base, l5)
        s6 = first_sentence(base, base.index("POZIOM 6"))
        late = base.index("POZIOM 22") + 1
        lex = klucz_lexicon()
        okno = base[:s6 - 1] + ["CWICZENIE 4 okno / okno", "1. Umyj to ... okno", "2. Stoję przy tym ... oknem",
                                "3. Zamknij to duże ... okno", "4. Wyjrzyj przez to ... okno"] + base[s6 + 4:]
        klucz = base[:s5 - 1] + ["CWICZENIE 4 klucz / klucz", "1. Zgubiłem swojego ... klucz",
                                 "2. Zamknij sejf tym ... kluczem", "3. Dorób nowe ... klucze",
                                 "4. Nie mam swojego ... klucza"] + base[s5 + 4:]
        cases = [
            ("genitive of either number", replace_line(klucz, s5, "1. Nie mogę wejść bez ... klucza"),
             "'kluczy' (pl gen) fits the gap as well as 'klucza' (sg gen)"),
            ("not a form of the noun", replace_line(klucz, s5, "1. Na stole leży ... kluczyk"),
             "is not a form of 'klucz'"),
            ("noun the dictionary lacks", replace_line(base, s5 - 1, "CWICZENIE 4 zamek / zamek"),
             "'zamek' is not in lexicon.tsv"),
            ("common noun late", replace_line(base, late, "CWICZENIE 2 klucz / klucz"), "is common (rank 1381)"),
            ("another noun is the verb's subject", replace_line(okno, s6, "1. Sąsiad zamknął otwarte ... okno"),
             "'okna' (pl acc) fits the gap as well as 'okno' (sg acc)"),
            ("the same frame with the roles swapped",
             replace_line(replace_line(base, s5, "1. Prezenty leżą pod zieloną ... choinką"),
                          s6, "1. Pod zieloną choinką leżą ... prezenty"), f"the same frame as line {s5 + 1}"),
        ]
        pictures = dict(PICTURES, klucz="svg:a key", zamek="svg:a lock", okno="svg:a window")
        for name, lines, expected in cases:
            with self.subTest(name):
                found = errors_of(lines, pictures, lex)
                self.assertTrue(any(expected in e for e in found), f"{expected!r} not in {found}")
        decided = [
            "1. Nie mogę wejść bez swojego ... klucza",      # the determiner decides the number
            "1. Na półce leżą ... klucze",                   # the verb makes the gap its subject
            "1. Zgubiłem wczoraj nowe ... klucze",           # the adjective decides it
            "1. Drzwi otworzysz tylko tym ... kluczem",      # no rival of the same length
        ]
        for line in decided:
            with self.subTest(line):
                self.assertEqual(errors_of(replace_line(klucz, s5, line), pictures, lex), [])
        # The verb decides a subject when no other noun before it could be the subject.
        self.assertEqual(errors_of(replace_line(okno, s6, "1. W kuchni jest otwarte ... okno"), pictures, lex), [])

    def test_two_nouns_of_one_category_may_not_share_a_picture(self):
        shared = dict(PICTURES, **{NOUNS[1]: PICTURES[NOUNS[0]]})
        found = errors_of(sound_material(), shared)
        self.assertTrue(any(f"'{NOUNS[1]}' and '{NOUNS[0]}'" in e and "share the picture" in e
                            for e in found), found)

    def test_progression_counts_new_nouns_and_inflected_answers(self):
        rows = {row[0]: row for row in progression_of(sound_material())}
        self.assertEqual(rows["Level 1"][2], f"{2 * PER_MODE} ({2 * PER_MODE})")
        self.assertEqual(rows["Level 2"][2], f"{2 * PER_MODE} (0)")
        self.assertEqual(rows["Level 20"][2], f"{2 * PER_MODE} ({2 * PER_MODE})")
        self.assertEqual(rows["LUDZIE"][2], f"{2 * PER_MODE} (-)")
        self.assertEqual(rows["Level 1"][7], 100.0)  # "kot" is never the caption "rzecz…"


def progression_of(lines):
    with tempfile.TemporaryDirectory() as tmp:
        text = Path(tmp) / "kol_Gapfill.txt"
        text.write_text("\n".join(lines) + "\n", encoding="utf-8")
        checker = cm.Checker(text, PICTURES)
        checker.run()
        return checker.progression()


if __name__ == "__main__":
    unittest.main()
