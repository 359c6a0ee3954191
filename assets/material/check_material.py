#!/usr/bin/env python3
"""Check the exercise material text before it goes into the archive.

Reads kol_Gapfill.txt (UTF-8 in the repository) the way the module's loader
reads it after conversion to CP1250, and fails on anything the exercise screen
cannot show or a patient could not answer: tokens over 19 characters, lines
over 16 tokens, answers over 15 letters, sentences without a gap, a gap that a
label rule would swallow, pictures missing from pictures.tsv, too few
exercises in a level or set, the same noun twice in one category, two nouns of
one category drawn with the same picture, the short-word rules of the first four
levels, a sentence that appears twice anywhere, and a noun of the last four
levels that an earlier level already used. It warns, without failing, about a
level from 5 on whose mean answer length falls below the level before it: one
hard noun moved can tip that balance, and the editor decides how to restore it.

It prints the progression table (answer lengths, digraphs, Polish letters and
inflected answers per level and set), so that whoever edits the material sees
how difficulty rises. With --sheets DIR it also draws contact sheets into DIR:
one PNG page per level and set, every picture beside its noun.

Usage: check_material.py [kol_Gapfill.txt] [pictures.tsv] [--quiet] [--sheets DIR]
Exit code 0 when the material is sound (warnings allowed), 1 otherwise.
"""

import sys
from pathlib import Path

import contact_sheet

HERE = Path(__file__).resolve().parent

LEVELS = [str(n) for n in range(1, 24)]
SETS = ["LUDZIE", "OWOCE_I_WARZYWA", "JEDZENIE", "DOM", "KLIMAT", "UBRANIA",
        "TRANSPORT", "PRZEDMIOTY_ROZNE", "OKRESLENIA"]
# The loader reads a sentence count from the header only here; everywhere
# else a group exercise is always four lines.
COUNTED_SET = "OKRESLENIA"
COUNTED_HEADERS = range(19, 23)

MAX_LINE = 998
MAX_TOKENS = 16
MAX_TOKEN = 19
MAX_ANSWER = 15
MIN_PER_MODE = 10
GAP = "..."
KEYWORDS = {"POZIOM", "KATEGORIA", "CWICZENIE", "POJEDYNCZE"}
WHITESPACE = " \t\r\n\v\f"
POLISH_LETTERS = set("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")
DIGRAPHS = ("sz", "cz", "rz", "ch", "dz", "dź", "dż")
EASY_LEVELS = range(0, 4)
# From this level on the mean answer length should not fall from one level to the next.
RISING_FROM = 4
# The last four levels take only nouns that no earlier level used.
LATE_LEVELS = range(19, 23)


class Category:
    def __init__(self, name, header_index):
        self.name = name
        self.header_index = header_index
        self.group = 0
        self.single = 0
        self.pictures = {}
        # (noun, caption, answer letters) per sentence, in file order.
        self.answers = []

    @property
    def is_level(self):
        return 0 <= self.header_index < len(LEVELS)

    def mean_length(self):
        return sum(len(a) for _, _, a in self.answers) / len(self.answers) if self.answers else 0.0


def tokens_of(line):
    """Split a line as the loader does: runs of non-white-space characters."""
    out, cur = [], ""
    for ch in line:
        if ch in WHITESPACE:
            if cur:
                out.append(cur)
            cur = ""
        else:
            cur += ch
    if cur:
        out.append(cur)
    return out


def load_pictures(path):
    names = {}
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        parts = raw.split("\t")
        if len(parts) != 2 or not parts[1].startswith(("emoji:", "svg:")):
            raise SystemExit(f"{path}:{number}: expected name<TAB>emoji:...|svg:...")
        names[parts[0]] = parts[1]
    return names


class Checker:
    def __init__(self, text_path, pictures):
        self.path = text_path
        self.pictures = pictures
        self.errors = []
        self.warnings = []
        self.categories = []
        self.used_pictures = set()
        self.answers = 0
        # Sentence text (label dropped) -> first line number, for the duplicate rule.
        self.sentences = {}

    def error(self, number, message):
        self.errors.append(f"{self.path.name}:{number}: {message}")

    def warn(self, number, message):
        self.warnings.append(f"{self.path.name}:{number}: warning: {message}")

    def run(self):
        raw = self.path.read_bytes()
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError as e:
            self.error(0, f"not UTF-8: {e}")
            return
        lines = text.split("\n")
        # Sentence lines are consumed by their exercise, so the limits are checked for
        # every line here rather than in the walk below.
        for number, line in enumerate(lines, 1):
            self.check_line_limits(number, line)
        current = None
        header_index = -1
        i = 0
        while i < len(lines):
            number, line = i + 1, lines[i]
            i += 1
            t = tokens_of(line)
            if not t:
                continue
            if t[0] in ("POZIOM", "KATEGORIA"):
                header_index += 1
                name = t[1] if len(t) > 1 else ""
                if any(c.name == name for c in self.categories):
                    self.error(number, f"category {name} appears twice")
                current = Category(name, header_index)
                self.categories.append(current)
                continue
            if t[0] not in ("CWICZENIE", "POJEDYNCZE"):
                continue
            if current is None:
                self.error(number, "exercise before the first category header")
                current = Category("", -1)
            i = self.read_exercise(number, t, lines, i, current)
        self.check_categories()
        self.check_late_nouns()
        self.check_rising_length()

    def check_line_limits(self, number, line):
        try:
            encoded = line.encode("cp1250")
        except UnicodeEncodeError as e:
            self.error(number, f"character not in code page 1250: {e.object[e.start]!r}")
            return
        if len(encoded) > MAX_LINE:
            self.error(number, f"line of {len(encoded)} characters (at most {MAX_LINE})")
        t = tokens_of(line)
        if len(t) > MAX_TOKENS:
            self.error(number, f"{len(t)} tokens (at most {MAX_TOKENS})")
        for tok in t:
            if len(tok) > MAX_TOKEN:
                self.error(number, f"token '{tok}' has {len(tok)} characters (at most {MAX_TOKEN})")

    def read_exercise(self, number, t, lines, i, cat):
        single = t[0] == "POJEDYNCZE"
        counted = cat.name == COUNTED_SET or cat.header_index in COUNTED_HEADERS
        count_token = t[1] if len(t) > 1 else ""
        if single:
            n = 1
            if count_token != "1":
                self.error(number, "a single exercise should give the count 1")
        elif counted:
            if not count_token.isdigit() or not 2 <= int(count_token) <= 4:
                self.error(number, f"sentence count '{count_token}' must be 2, 3 or 4 here")
                return i
            n = int(count_token)
        else:
            n = 4
            if count_token != "4":
                self.error(number, "a group exercise here always has four sentences: give the count 4")
        picture, caption = self.picture_and_caption(number, t)
        if cat.name and picture in cat.pictures:
            self.error(number, f"noun '{picture}' already used in category {cat.name} "
                               f"(line {cat.pictures[picture]})")
        self.check_shared_artwork(number, picture, cat)
        cat.pictures.setdefault(picture, number)
        if single:
            cat.single += 1
        else:
            cat.group += 1
        answers = []
        for k in range(n):
            if i >= len(lines):
                self.error(number, "the text ends before all sentences of the exercise")
                return i
            answer = self.check_sentence(i + 1, lines[i], cat)
            answers.append(answer)
            if answer:
                cat.answers.append((picture, caption, answer))
            i += 1
        firsts = {a[:1].lower() for a in answers if a}
        if len(firsts) > 1:
            self.error(number, f"answers {answers} do not look like forms of one noun")
        return i

    def check_shared_artwork(self, number, picture, cat):
        """Two nouns of one category must not show the same artwork: the patient could not tell them apart."""
        source = self.pictures.get(picture)
        if not source:
            return
        for other in cat.pictures:
            if other != picture and self.pictures.get(other) == source:
                self.error(number, f"nouns '{picture}' and '{other}' of category {cat.name} "
                                   f"share the picture {source}")

    def picture_and_caption(self, number, t):
        slots = (t + [""] * MAX_TOKENS)[:MAX_TOKENS]
        words = []
        for tok in slots[2:15]:
            if tok == "/":
                break
            if tok:
                words.append(tok)
        picture = " ".join(words)
        caption = picture
        if "/" in slots[2:15]:
            last = max(k for k in range(2, 15) if slots[k] == "/")
            caption = " ".join(tok for tok in slots[last + 1:] if tok)
        if not picture:
            self.error(number, "exercise without a picture name")
        elif len(words) > 1:
            self.error(number, f"picture name '{picture}' should be one word")
        elif picture not in self.pictures:
            self.error(number, f"picture '{picture}' is not in pictures.tsv")
        if not caption:
            self.error(number, "empty caption after '/'")
        self.used_pictures.add(picture)
        return picture, caption

    def check_sentence(self, number, line, cat):
        t = tokens_of(line)[:MAX_TOKENS]
        if t and t[0] in KEYWORDS:
            self.error(number, f"'{t[0]}' line read as a sentence: too few sentence lines above?")
        if t and t[0][-1] in ".,":
            if t[0] == GAP:
                self.error(number, "a gap first in the line is taken for a label: put a label before it")
            t = t[1:]
        if len(t) < 2:
            self.error(number, "sentence line without words and answer")
            return ""
        self.check_duplicate(number, t)
        words, answer = t[:-1], t[-1]
        if words.count(GAP) != 1:
            self.error(number, f"sentence needs exactly one '{GAP}' gap, has {words.count(GAP)}")
            return answer
        before = words[:words.index(GAP)]
        after = words[words.index(GAP) + 1:]
        if not before:
            self.error(number, "gap at the start of the sentence: the answer would need a capital")
        letters = answer
        mark = ""
        if answer[-1] in "!?":
            letters, mark = answer[:-1], answer[-1]
            if after:
                self.error(number, f"'{mark}' after the answer replaces the text after the gap")
        if not letters.isalpha():
            self.error(number, f"answer '{answer}' is not one word of letters")
        if len(letters) > MAX_ANSWER:
            self.error(number, f"answer '{letters}' has {len(letters)} letters (at most {MAX_ANSWER})")
        if after and after[-1][-1] not in ".!?":
            self.error(number, "sentence does not end with a full stop, '!' or '?'")
        if not after and not mark and before[-1][-1] in "?!":
            self.error(number, "question or exclamation: put the mark after the answer")
        if cat.header_index in EASY_LEVELS:
            self.check_easy(number, letters)
        self.answers += 1
        return letters

    def check_duplicate(self, number, tokens):
        """A patient remembers a sentence met before, so no sentence may appear twice."""
        key = " ".join(tokens).lower()
        first = self.sentences.setdefault(key, number)
        if first != number:
            self.error(number, f"the same sentence as line {first}")

    def check_easy(self, number, word):
        low = word.lower()
        if not 3 <= len(low) <= 4:
            self.error(number, f"answer '{word}' in the first levels must have 3 or 4 letters")
        if POLISH_LETTERS & set(low):
            self.error(number, f"answer '{word}' in the first levels has a Polish letter")
        if any(d in low for d in DIGRAPHS):
            self.error(number, f"answer '{word}' in the first levels has a digraph")

    def check_categories(self):
        names = [c.name for c in self.categories]
        if names != LEVELS + SETS:
            self.error(0, f"categories must be levels 1..23 then {', '.join(SETS)}; found {names}")
        for c in self.categories:
            if c.group < MIN_PER_MODE or c.single < MIN_PER_MODE:
                self.error(0, f"category {c.name}: {c.group} group and {c.single} single "
                              f"exercises (at least {MIN_PER_MODE} of each)")

    def check_late_nouns(self):
        earlier = {}
        for c in self.categories:
            if not c.is_level:
                continue
            if c.header_index in LATE_LEVELS:
                for noun, line in c.pictures.items():
                    if noun in earlier:
                        self.error(line, f"noun '{noun}' of level {c.name} already appears in "
                                         f"level {earlier[noun]}")
            for noun in c.pictures:
                earlier.setdefault(noun, c.name)

    def check_rising_length(self):
        levels = [c for c in self.categories if c.is_level]
        for before, level in zip(levels, levels[1:]):
            if level.header_index < RISING_FROM:
                continue
            if round(level.mean_length(), 2) < round(before.mean_length(), 2):
                self.warn(0, f"level {level.name}: mean answer length {level.mean_length():.2f} "
                             f"is below level {before.name}'s {before.mean_length():.2f}")

    def progression(self):
        """One row per level and set: the figures by which difficulty is judged."""
        rows = []
        seen = set()
        for c in self.categories:
            lengths = [len(a) for _, _, a in c.answers]
            if not lengths:
                continue
            n = len(lengths)

            def share(test):
                return 100.0 * sum(1 for noun, cap, a in c.answers if test(noun, cap, a.lower())) / n

            nouns = set(c.pictures)
            new = f"({len(nouns - seen)})" if c.is_level else "(-)"
            if c.is_level:
                seen |= nouns
            rows.append((
                f"{'Level ' + c.name if c.is_level else c.name}", n, f"{len(nouns)} {new}",
                f"{c.mean_length():.1f} / {min(lengths)} / {max(lengths)}",
                share(lambda _n, _c, a: any(d in a for d in DIGRAPHS)),
                share(lambda _n, _c, a: bool(POLISH_LETTERS & set(a))),
                share(lambda _n, _c, a: any(d in a for d in DIGRAPHS) or bool(POLISH_LETTERS & set(a))),
                share(lambda _n, cap, a: a != cap.lower()),
            ))
        return rows

    def print_progression(self):
        print()
        print(f"{'section':<18} {'sent.':>5} {'nouns (new)':>11}  {'length mean/min/max':<19} "
              f"{'digraph':>7} {'Polish':>6} {'either':>6} {'inflected':>9}")
        for name, n, nouns, length, dig, pol, either, infl in self.progression():
            print(f"{name:<18} {n:5} {nouns:>11}  {length:<19} {dig:6.0f}% {pol:5.0f}% "
                  f"{either:5.0f}% {infl:8.0f}%")

    def report(self):
        print(f"{'category':<18} group single")
        for c in self.categories:
            print(f"{c.name:<18} {c.group:5} {c.single:6}")
        group = sum(c.group for c in self.categories)
        single = sum(c.single for c in self.categories)
        drawn = sorted(p for p in self.used_pictures if self.pictures.get(p, "").startswith("svg:"))
        print(f"exercises: {group} group, {single} single; sentences: {self.answers}")
        print(f"distinct nouns (pictures): {len(self.used_pictures)}; drawn by us (svg): {len(drawn)}")
        unused = sorted(set(self.pictures) - self.used_pictures)
        if unused:
            print(f"pictures listed but unused: {len(unused)}: {' '.join(unused)}")
        self.print_progression()


def main(argv):
    args = argv[1:]
    quiet = "--quiet" in args
    args = [a for a in args if a != "--quiet"]
    sheets = None
    if "--sheets" in args:
        k = args.index("--sheets")
        if k + 1 >= len(args):
            print("--sheets needs a folder", file=sys.stderr)
            return 1
        sheets = Path(args[k + 1])
        del args[k:k + 2]
    text_path = Path(args[0]) if args else HERE / "kol_Gapfill.txt"
    pictures_path = Path(args[1]) if len(args) > 1 else HERE / "pictures.tsv"
    checker = Checker(text_path, load_pictures(pictures_path))
    checker.run()
    if quiet:
        checker.print_progression()
    else:
        checker.report()
    if sheets is not None:
        pictures_dir = pictures_path.resolve().parent.parent / "pictures"
        pages = [(("Poziom " if c.is_level else "") + c.name, list(c.pictures))
                 for c in checker.categories]
        try:
            written = contact_sheet.draw(pages, pictures_dir, sheets)
            print(f"contact sheets: {len(written)} pages in {sheets}")
        except contact_sheet.SheetError as e:
            checker.errors.append(f"contact sheets: {e}")
    for e in checker.warnings + checker.errors:
        print(e, file=sys.stderr)
    if checker.errors:
        print(f"{len(checker.errors)} problem(s) in the material", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
