#!/usr/bin/env python3
"""Check the exercise material text before it goes into the archive.

Reads kol_Gapfill.txt (UTF-8 in the repository) the way the module's loader
reads it after conversion to CP1250, and fails on anything the exercise screen
cannot show or a patient could not answer: tokens over 19 characters, lines
over 16 tokens, answers over 15 letters, sentences without a gap, a gap that a
label rule would swallow, pictures missing from pictures.tsv, too few
exercises in a level or set, the same noun twice in one category, two nouns of
one category drawn with the same picture, the short-word rules of the first four
levels, a sentence that appears twice anywhere or one frame said twice (the roles
swapped, a word changed), the same picture under two nouns anywhere in the file
(listed artwork or JPEG bytes), a noun that comes back within four levels, a flat
stretch of three levels, and a noun of the last four levels that is short, common
or already used by an earlier level. With lexicon.tsv (see lexicon/make_lexicon.py)
it also fails an answer that is no form of its noun and one that another form of
the same noun, as long and in the other number, would fill as correctly. It warns,
without failing, about a level from 5 on whose mean answer length falls below the
level before it: one hard noun moved can tip that balance, and the editor decides
how to restore it.

It prints the progression table (answer lengths, digraphs, Polish letters and
inflected answers, median frequency rank and rare nouns per level and set), so
that whoever edits the material sees how difficulty rises; with --readme it writes
that table and today's figures into the guide. With --sheets DIR it also draws contact sheets into DIR:
one PNG page per level and set, every picture beside its noun.

Usage: check_material.py [kol_Gapfill.txt] [pictures.tsv] [--quiet] [--sheets DIR] [--readme README.md]
Exit code 0 when the material is sound (warnings allowed), 1 otherwise.
"""

import argparse
import contextlib
import hashlib
import io
import statistics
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
# ... and only long, rare ones: a dictionary form of at least this many letters, and no
# form among this many most frequent forms of the frequency list.
LATE_MIN_LETTERS = 8
LATE_MAX_COMMON_RANK = 10000
# A noun none of whose forms is in the frequency list ranks here (the list has 28,087 forms).
ABSENT_RANK = 30000
# From level 5 on a noun comes back on another level only this many levels later, so that
# the patient does not meet the same picture again at once.
REPEAT_DISTANCE = 4
# Two sentences whose content words overlap this much are one frame said twice.
NEAR_DUPLICATE_OVERLAP = 0.4
NEAR_DUPLICATE_MIN_WORDS = 3


def load_gap_words(path):
    """kind -> words of gap_words.txt, the words beside the gap the module judges by too."""
    kinds = {}
    for raw in path.read_text(encoding="utf-8").splitlines():
        if raw.strip() and not raw.startswith("#"):
            kind, _, words = raw.partition("\t")
            kinds.setdefault(kind, []).extend(words.split())
    return kinds


_GAP_WORDS = load_gap_words(HERE / "gap_words.txt")
# The cases a word right before the gap (after its adjectives) leaves the noun: the
# prepositions, and the words of quantity and lack that take the genitive.
GOVERNED = {case: " ".join(_GAP_WORDS[case]) for case in ("gen", "acc", "loc", "inst", "dat")}
# Words of quantity that ask for the plural of what they count.
PLURAL_QUANTITY = set(_GAP_WORDS["plural"])
# Nouns whose plural names kinds, not more of the thing: a patient writes the singular.
MASS_NOUNS = set(_GAP_WORDS["mass"])
CONJUNCTIONS = set(_GAP_WORDS["and"])
PUNCTUATION = "".join(_GAP_WORDS["strip"])
GOVERNS = {}
for _case, _words in GOVERNED.items():
    for _w in _words.split():
        GOVERNS.setdefault(_w, set()).add(_case)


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


class Sentence:
    """One sentence as the patient meets it: the words around the gap and the answer's letters."""

    def __init__(self, number, category, noun, before, after, answer):
        self.number = number
        self.category = category
        self.noun = noun
        self.before = before
        self.after = after
        self.answer = answer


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


class Lexicon:
    """What lexicon.tsv says about the material's words (written by lexicon/make_lexicon.sh).

    nouns: picture name -> (lemma, frequency rank or 0, {form: {(number, case, gender)}});
    agreeing: word -> {(number, case, gender)} for adjectives, pronouns and numerals;
    verbs: word -> {number} for finite verbs;
    nouns_only: the words that can only be nouns;
    subjects: word -> {number} for a noun or pronoun that can be a subject.
    """

    def __init__(self):
        self.nouns = {}
        self.agreeing = {}
        self.verbs = {}
        self.nouns_only = set()
        self.subjects = {}

    @staticmethod
    def pairs(text):
        return {tuple(p.split(".")) for p in text.split(",") if p.count(".") == 2}

    @classmethod
    def load(cls, path):
        lex = cls()
        if not path.exists():
            return lex
        for raw in path.read_text(encoding="utf-8").splitlines():
            parts = raw.split("\t")
            if parts[0] == "N" and len(parts) == 5:
                forms = {}
                for cell in parts[4].split():
                    form, _, tags = cell.partition("=")
                    forms[form] = cls.pairs(tags)
                lex.nouns[parts[1]] = (parts[2], int(parts[3]), forms)
            elif parts[0] == "W" and len(parts) == 3:
                for cell in parts[2].split():
                    kind, _, tags = cell.partition(":")
                    if kind == "A":
                        lex.agreeing[parts[1]] = cls.pairs(tags)
                    elif kind == "V":
                        lex.verbs[parts[1]] = set(tags.split(","))
                    elif kind == "S":
                        lex.nouns_only.add(parts[1])
                    elif kind == "N":
                        lex.subjects[parts[1]] = set(tags.split(","))
        return lex


def plain(word):
    return word.strip(PUNCTUATION).lower()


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
    def __init__(self, text_path, pictures, lexicon=None, pictures_dir=None):
        self.path = text_path
        self.pictures = pictures
        self.lexicon = lexicon
        self.pictures_dir = pictures_dir
        self.errors = []
        self.warnings = []
        self.categories = []
        self.used_pictures = set()
        self.answers = 0
        # Sentence text (label dropped) -> first line number, for the duplicate rule.
        self.sentences = {}
        # Every sentence read, in file order.
        self.records = []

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
        self.check_flat_stretch()
        self.check_level_repeats()
        self.check_picture_bytes()
        self.check_near_duplicates()
        if self.lexicon is not None:
            self.check_lexicon()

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
            answer = self.check_sentence(i + 1, lines[i], cat, picture)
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

    def check_sentence(self, number, line, cat, noun):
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
        self.records.append(Sentence(number, cat, noun, before, after, letters))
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
                    if len(noun) < LATE_MIN_LETTERS:
                        self.error(line, f"noun '{noun}' of level {c.name} is short: the last levels "
                                         f"take nouns of at least {LATE_MIN_LETTERS} letters")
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

    def check_flat_stretch(self):
        """Difficulty must rise: from level 5 on no level's mean answer length (to one decimal)
        may stand at or below the level two before it, as on a flat stretch of three levels."""
        levels = [c for c in self.categories if c.is_level]
        for first, level in zip(levels, levels[2:]):
            if first.header_index < RISING_FROM:
                continue
            if round(level.mean_length(), 1) <= round(first.mean_length(), 1):
                self.error(0, f"levels {first.name} to {level.name} are flat: mean answer length "
                              f"{first.mean_length():.1f} then {level.mean_length():.1f}")

    def check_level_repeats(self):
        """From level 5 on, a noun met on one level may not come back within the next few."""
        seen = {}
        for c in self.categories:
            if not c.is_level or c.header_index < RISING_FROM:
                continue
            for noun, line in c.pictures.items():
                earlier = seen.get(noun)
                if earlier and c.header_index - earlier[0].header_index < REPEAT_DISTANCE:
                    self.error(line, f"noun '{noun}' of level {c.name} already appears in level "
                                     f"{earlier[0].name} (line {earlier[1]}): at least "
                                     f"{REPEAT_DISTANCE} levels apart")
                seen[noun] = (c, line)

    def check_picture_bytes(self):
        """The same picture under two nouns teaches one of them wrong, wherever they stand."""
        by_source = {}
        for noun in sorted(self.used_pictures):
            source = self.pictures.get(noun)
            if source:
                by_source.setdefault(("listed as", source), []).append(noun)
            if self.pictures_dir is not None:
                path = Path(self.pictures_dir) / f"{noun}.jpg"
                if path.exists():
                    digest = hashlib.sha256(path.read_bytes()).hexdigest()
                    by_source.setdefault(("the same JPEG", digest[:12]), []).append(noun)
        for (how, what), nouns in by_source.items():
            if len(nouns) > 1:
                self.error(0, f"nouns {', '.join(repr(n) for n in nouns)} show one picture "
                              f"({how} {what})")

    @staticmethod
    def content_words(record):
        words = [plain(w) for w in record.before + [record.answer] + record.after]
        # Five letters stand for a word's stem, so that choinką and choinki count as one word.
        return {w[:5] for w in words if len(w) > 3}

    def check_near_duplicates(self):
        """Two sentences built on one frame (the roles swapped, one word changed) are one
        sentence to a patient who remembers it."""
        stems = [(r, self.content_words(r)) for r in self.records]
        index = {}
        for k, (_, words) in enumerate(stems):
            for w in words:
                index.setdefault(w, []).append(k)
        for k, (record, words) in enumerate(stems):
            if len(words) < NEAR_DUPLICATE_MIN_WORDS:
                continue
            others = {j for w in words for j in index[w] if j < k}
            for j in sorted(others):
                other, other_words = stems[j]
                shared = len(words & other_words)
                if shared >= NEAR_DUPLICATE_MIN_WORDS and \
                        shared / len(words | other_words) >= NEAR_DUPLICATE_OVERLAP:
                    self.error(record.number, f"the same frame as line {other.number}: "
                                              f"{' '.join(sorted(words & other_words))}")

    def check_lexicon(self):
        """Every noun is known to the dictionary, every answer is one of its forms, and no other
        form of the same length fits the gap unless a word beside it decides the number."""
        missing = sorted({r.noun for r in self.records if r.noun not in self.lexicon.nouns})
        for noun in missing:
            self.error(0, f"noun '{noun}' is not in lexicon.tsv: run lexicon/make_lexicon.sh")
        for c in self.categories:
            if c.is_level and c.header_index in LATE_LEVELS:
                self.check_late_rank(c)
        for record in self.records:
            entry = self.lexicon.nouns.get(record.noun)
            if not entry or not entry[2]:
                continue
            forms = entry[2]
            answer = record.answer.lower()
            if answer not in forms:
                self.error(record.number, f"answer '{record.answer}' is not a form of "
                                          f"'{record.noun}' in the dictionary")
                continue
            rival = self.undecided_rival(record, answer, forms)
            if rival:
                self.error(record.number, f"'{rival[0]}' ({rival[2]} {rival[1]}) fits the gap as well "
                                          f"as '{record.answer}' ({rival[3]} {rival[1]}): add a word "
                                          f"that decides the number")

    def gap_cases(self, record, answer, forms):
        """The cases the gap can stand in: the answer's own, narrowed by an adjective right
        beside the gap, by a preposition, a word of quantity or a noun right before it (its
        adjectives skipped), or by a negation. A subject is decided by its verb, so the
        nominative counts only where no verb in the sentence agrees with it."""
        cases = {c for _, c, _ in forms[answer] if c != "voc"}
        for word in self.beside_gap(record):
            tags = self.lexicon.agreeing.get(word, set())
            shared = {c for n, c, g in forms[answer] if (n, c, g) in tags}
            if shared and word not in GOVERNS:
                cases &= shared
        words = [plain(w) for w in record.before]
        while words and words[-1] in self.lexicon.agreeing and words[-1] not in GOVERNS \
                and words[-1] not in self.lexicon.verbs:
            words.pop()
        if words and words[-1] in GOVERNS:
            cases &= GOVERNS[words[-1]]
        elif words and words[-1] in self.lexicon.nouns_only:
            # A noun right before the gap takes the answer as its genitive: śpiew kosa.
            cases &= {"gen"}
        elif "nie" in words and "acc" in cases:
            # A negated verb takes its object in the genitive: nie piję kawy.
            cases = (cases - {"acc"}) | ({"gen"} & {c for _, c, _ in forms[answer]})
        if "nom" in cases:
            numbers = {n for n, c, _ in forms[answer] if c == "nom"}
            words = [plain(w) for w in record.before + record.after]
            verbs = [(k, self.lexicon.verbs[w]) for k, w in enumerate(words) if w in self.lexicon.verbs]
            # A verb agreeing with the answer's number makes the gap its subject, unless
            # a noun before that verb could be its subject instead (Lekarz kazał ...).
            for k, verb in verbs:
                if verb & numbers and not verb - numbers and not self.other_subject(words[:k], verb):
                    return set()
            if verbs:
                cases.discard("nom")
        return cases

    def other_subject(self, words, verb):
        """Whether one of the words, a noun not governed by a preposition nor joined to
        another by a conjunction, can be a subject in the verb's number."""
        for k, word in enumerate(words):
            if word not in self.lexicon.nouns_only or word in GOVERNS:
                continue
            if k and (words[k - 1] in GOVERNS or words[k - 1] in CONJUNCTIONS):
                continue
            if self.lexicon.subjects.get(word, set()) & verb:
                return True
        return False

    @staticmethod
    def beside_gap(record):
        """The words right before and right after the gap."""
        out = []
        if record.before:
            out.append(plain(record.before[-1]))
        if record.after:
            out.append(plain(record.after[0]))
        return out

    def undecided_rival(self, record, answer, forms):
        """A form with as many letters as the answer, in a case the gap can take but in the
        other number, that no word beside the gap rules out: (form, case, its number, answer's)."""
        if record.noun in MASS_NOUNS:
            return None
        for case in sorted(self.gap_cases(record, answer, forms)):
            mine = {(n, g) for n, c, g in forms[answer] if c == case}
            for other, tags in sorted(forms.items()):
                if other == answer or len(other) != len(answer):
                    continue
                theirs = {(n, g) for n, c, g in tags if c == case and n not in {m for m, _ in mine}}
                for rival in sorted(theirs):
                    if not any(self.number_decided(record, case, m, rival) for m in sorted(mine)):
                        return other, case, rival[0], "/".join(sorted({m for m, _ in mine}))
        return None

    def number_decided(self, record, case, mine, theirs):
        """A determiner, adjective or numeral beside the gap, or a word of quantity right
        before it, that agrees with the answer's number and gender and not with the rival's."""
        def decides(tags):
            return (mine[0], case, mine[1]) in tags and (theirs[0], case, theirs[1]) not in tags

        for word in reversed(record.before):
            if plain(word) in PLURAL_QUANTITY:
                return mine[0] == "pl"
            tags = self.lexicon.agreeing.get(plain(word))
            if not tags or not any(c == case for _, c, _ in tags):
                break
            if decides(tags):
                return True
        if record.after:
            return decides(self.lexicon.agreeing.get(plain(record.after[0]), set()))
        return False

    def check_late_rank(self, c):
        for noun, line in c.pictures.items():
            entry = self.lexicon.nouns.get(noun)
            if entry and 0 < entry[1] <= LATE_MAX_COMMON_RANK:
                self.error(line, f"noun '{noun}' of level {c.name} is common (rank {entry[1]}): "
                                 f"the last levels take rare nouns")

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
                *self.frequency(nouns),
            ))
        return rows

    def frequency(self, nouns):
        """The median frequency rank of the nouns (a noun missing from the list counts as
        ABSENT_RANK) and how many are missing from it; dashes without a lexicon."""
        if not self.lexicon or not self.lexicon.nouns:
            return "-", "-"
        ranks = sorted(self.lexicon.nouns[n][1] or ABSENT_RANK for n in nouns if n in self.lexicon.nouns)
        if not ranks:
            return "-", "-"
        median = statistics.median(ranks)
        return (f">{ABSENT_RANK // 1000 - 2}k" if median >= ABSENT_RANK else f"{median / 1000:.1f}k",
                f"{sum(1 for r in ranks if r == ABSENT_RANK)}/{len(ranks)}")

    def print_progression(self):
        print()
        print(f"{'section':<18} {'sent.':>5} {'nouns (new)':>11}  {'length mean/min/max':<19} "
              f"{'digraph':>7} {'Polish':>6} {'either':>6} {'inflected':>9} {'median rank':>11} {'rare':>6}")
        for name, n, nouns, length, dig, pol, either, infl, rank, rare in self.progression():
            print(f"{name:<18} {n:5} {nouns:>11}  {length:<19} {dig:6.0f}% {pol:5.0f}% "
                  f"{either:5.0f}% {infl:8.0f}% {rank:>11} {rare:>6}")

    def summary(self):
        """One paragraph of today's figures, for the guide."""
        group = sum(c.group for c in self.categories)
        single = sum(c.single for c in self.categories)
        drawn = sum(1 for p in self.used_pictures if self.pictures.get(p, "").startswith("svg:"))
        return (f"Every level and set has at least {MIN_PER_MODE} group and {MIN_PER_MODE} single "
                f"exercises ({group + single} in all, {group} group and {single} single, "
                f"{self.answers} sentences) over {len(self.used_pictures)} distinct nouns, "
                f"{drawn} of them drawn by us.")

    def write_readme(self, path):
        """Rewrites the part of the guide between its two markers: the summary and the table."""
        start, end = "<!-- written by check_material.py --readme -->", "<!-- end of the part written by check_material.py -->"
        text = path.read_text(encoding="utf-8")
        if start not in text or end not in text:
            raise SystemExit(f"{path}: the markers of the written part are missing")
        table = io.StringIO()
        with contextlib.redirect_stdout(table):
            self.print_progression()
        body = f"{start}\n{self.summary()}\n\n```\n{table.getvalue().strip()}\n```\n{end}"
        head, rest = text.split(start, 1)
        path.write_text(head + body + rest.split(end, 1)[1], encoding="utf-8")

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
    parser = argparse.ArgumentParser(description="Checks the exercise material text.")
    parser.add_argument("text", nargs="?", type=Path, default=HERE / "kol_Gapfill.txt")
    parser.add_argument("pictures", nargs="?", type=Path, default=HERE / "pictures.tsv")
    parser.add_argument("--quiet", action="store_true", help="print only the progression table")
    parser.add_argument("--sheets", type=Path, metavar="DIR", help="draw contact sheets into DIR")
    parser.add_argument("--readme", type=Path, metavar="README",
                        help="write today's figures and the progression table into the guide")
    options = parser.parse_args(argv[1:])
    quiet, sheets, readme = options.quiet, options.sheets, options.readme
    text_path, pictures_path = options.text, options.pictures
    pictures_dir = pictures_path.resolve().parent.parent / "pictures"
    lexicon = Lexicon.load(text_path.resolve().parent / "lexicon.tsv")
    checker = Checker(text_path, load_pictures(pictures_path), lexicon, pictures_dir)
    checker.run()
    if quiet:
        checker.print_progression()
    else:
        checker.report()
    if sheets is not None:
        pages = [(("Poziom " if c.is_level else "") + c.name, list(c.pictures))
                 for c in checker.categories]
        try:
            written = contact_sheet.draw(pages, pictures_dir, sheets)
            print(f"contact sheets: {len(written)} pages in {sheets}")
        except contact_sheet.SheetError as e:
            checker.errors.append(f"contact sheets: {e}")
    if readme is not None and not checker.errors:
        checker.write_readme(readme)
        print(f"figures and progression table written to {readme}")
    for e in checker.warnings + checker.errors:
        print(e, file=sys.stderr)
    if checker.errors:
        print(f"{len(checker.errors)} problem(s) in the material", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
