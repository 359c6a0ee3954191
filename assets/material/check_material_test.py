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

NOUNS = [f"rzecz{i}" for i in range(16)]


def counted(name, index):
    return name == cm.COUNTED_SET or index in cm.COUNTED_HEADERS


def sound_material():
    """Every category with 8 group and 8 single exercises, all within the limits."""
    lines = []
    for index, name in enumerate(cm.LEVELS + cm.SETS):
        lines.append(f"{'POZIOM' if index < 23 else 'KATEGORIA'} {name}")
        n = 2 if counted(name, index) else 4
        for k in range(8):
            lines.append(f"CWICZENIE {n} {NOUNS[k]} / {NOUNS[k]}")
            lines += [f"{s + 1}. Na stole leży ... kot" for s in range(n)]
        for k in range(8, 16):
            lines.append(f"POJEDYNCZE 1 {NOUNS[k]} / {NOUNS[k]}")
            lines.append("1. Tu siedzi ... kot")
    return lines


def errors_of(lines):
    with tempfile.TemporaryDirectory() as tmp:
        text = Path(tmp) / "kol_Gapfill.txt"
        text.write_text("\n".join(lines) + "\n", encoding="utf-8")
        checker = cm.Checker(text, {n: "emoji:1f408" for n in NOUNS})
        checker.run()
        return checker.errors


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
            ("too few", base[:last_single] + base[last_single + 2:], "at least 8"),
            ("order", [l.replace("KATEGORIA DOM", "KATEGORIA DOMY") for l in base], "categories must"),
            ("code page", replace_line(base, s5, "1. Na stole leży ... niño"), "code page 1250"),
        ]
        for name, lines, expected in cases:
            with self.subTest(name):
                found = errors_of(lines)
                self.assertTrue(any(expected in e for e in found), f"{expected!r} not in {found}")


if __name__ == "__main__":
    unittest.main()
