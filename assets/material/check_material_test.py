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
# The last four levels take nouns of their own, as no earlier level may use them.
LATE_NOUNS = {i: [f"nowa{i}x{k}" for k in range(2 * PER_MODE)] for i in cm.LATE_LEVELS}
PICTURES = {n: f"emoji:{0x1f400 + k:x}"
            for k, n in enumerate(NOUNS + [n for late in LATE_NOUNS.values() for n in late])}


def counted(name, index):
    return name == cm.COUNTED_SET or index in cm.COUNTED_HEADERS


def sound_material():
    """Every category with enough group and single exercises, all within the limits."""
    lines = []
    for index, name in enumerate(cm.LEVELS + cm.SETS):
        lines.append(f"{'POZIOM' if index < 23 else 'KATEGORIA'} {name}")
        nouns = LATE_NOUNS.get(index, NOUNS)
        n = 2 if counted(name, index) else 4
        for k in range(PER_MODE):
            lines.append(f"CWICZENIE {n} {nouns[k]} / {nouns[k]}")
            lines += [f"{s + 1}. Na stole {index}x{k}x{s} leży ... kot" for s in range(n)]
        for k in range(PER_MODE, 2 * PER_MODE):
            lines.append(f"POJEDYNCZE 1 {nouns[k]} / {nouns[k]}")
            lines.append(f"1. Tu {index}x{k} siedzi ... kot")
    return lines


def findings_of(lines, pictures=PICTURES):
    """The checker's errors and warnings for the given material lines."""
    with tempfile.TemporaryDirectory() as tmp:
        text = Path(tmp) / "kol_Gapfill.txt"
        text.write_text("\n".join(lines) + "\n", encoding="utf-8")
        checker = cm.Checker(text, pictures)
        checker.run()
        return checker.errors, checker.warnings


def errors_of(lines, pictures=PICTURES):
    return findings_of(lines, pictures)[0]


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
        longer_7 = [l.replace(" kot", " kotek") if l7 < i < l8 and ". Na stole" in l else l
                    for i, l in enumerate(base)]
        errors, warnings = findings_of(longer_7)
        self.assertEqual(errors, [])
        self.assertTrue(any("level 8" in w and "is below level 7's" in w for w in warnings), warnings)
        self.assertEqual(findings_of(base)[1], [])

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
