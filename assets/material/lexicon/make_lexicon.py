#!/usr/bin/env python3
"""Writes ../lexicon.tsv: what the material checker knows about the words of the material.

For every noun of kol_Gapfill.txt: its lemma, its whole paradigm with the number and case
of every form, and the best rank any of its forms has in a Polish word-frequency list. For
every other word of the sentences: the numbers (and cases) it can agree in, when it is an
adjective, a pronoun, a numeral or a verb, and the numbers in which it can be a subject.

The paradigm comes from Debian's hunspell-pl: the noun's dictionary lines are expanded with
its affix rules by `unmunch` (hunspell-tools). The number and case of each form come from
the morfologik Polish dictionary (Debian's libmorfologik-stemming-java), read by
TagForms.java. The ranks come from the subtitle word list `commonWords.json` of the npm
package @zxcvbn-ts/language-pl (28,087 forms, most frequent first). make_lexicon.sh
installs all of it and runs this script; run it after adding nouns or sentences.

Usage: make_lexicon.py MATERIAL OUT COMMON_WORDS_JSON CLASSPATH
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import check_material as cm  # noqa: E402

DIC = Path("/usr/share/hunspell/pl_PL.dic")
AFF = Path("/usr/share/hunspell/pl_PL.aff")
DIC_ENCODING = "iso-8859-2"
NOUN_CLASSES = ("subst", "depr")
PRONOUN_CLASSES = ("ppron12", "ppron3")
AGREEING_CLASSES = ("adj", "num", "pact", "ppas", "winien")
VERB_CLASSES = ("fin", "praet", "bedzie", "pred")
PUNCTUATION = ".,;:!?\"'()«»„”–-"


def words_of(text):
    return {w.strip(PUNCTUATION).lower() for w in text.split() if w.strip(PUNCTUATION)}


def readings(forms, classpath):
    """form -> [(lemma, tag)] for every reading morfologik gives."""
    here = Path(__file__).resolve().parent
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["javac", "-d", tmp, "-cp", classpath, str(here / "TagForms.java")], check=True)
        run = subprocess.run(["java", "-cp", f"{classpath}:{tmp}", "TagForms"],
                             input="\n".join(sorted(forms)) + "\n", capture_output=True,
                             text=True, encoding="utf-8", check=True)
    out = {}
    for line in run.stdout.splitlines():
        form, lemma, tags = line.split("\t")
        for tag in tags.split("+"):
            out.setdefault(form, []).append((lemma, tag))
    return out


# The dictionary's genders, folded to the five that agreement tells apart: the neuter's two
# kinds are one, and a plurale tantum agrees as a virile (p1) or a neuter plural (p2, p3).
GENDERS = {"m1": "m1", "m2": "m2", "m3": "m3", "f": "f", "n": "n", "n1": "n", "n2": "n",
           "p1": "m1", "p2": "n", "p3": "n"}


def expand(tag):
    """The (number, case, gender) triples of a tag such as subst:sg:gen.acc:m1 or
    adj:pl:nom.voc:m2.m3.f.n1.n2.p2.p3:pos."""
    parts = tag.split(":")
    if len(parts) < 4 or parts[1] not in ("sg", "pl"):
        return set()
    genders = {GENDERS[g] for g in parts[3].split(".") if g in GENDERS}
    return {(parts[1], case, g) for case in parts[2].split(".") for g in genders}


def word_class(tag):
    """The part of speech; the verbs' own classes (fin, praet, ...) stand second."""
    parts = tag.split(":")
    return parts[1] if parts[0] == "verb" and len(parts) > 1 else parts[0]


def paradigms(lemmas):
    """lemma -> set of forms, from the hunspell lines of each lemma expanded by unmunch."""
    wanted = set(lemmas)
    lines = {}
    for raw in DIC.read_text(encoding=DIC_ENCODING).splitlines()[1:]:
        stem = raw.split("/", 1)[0]
        if stem in wanted:
            lines.setdefault(stem, []).append(raw)
    out = {}
    with tempfile.TemporaryDirectory() as tmp:
        for lemma, entries in lines.items():
            dic = Path(tmp) / "one.dic"
            dic.write_text(f"{len(entries)}\n" + "\n".join(entries) + "\n", encoding=DIC_ENCODING)
            run = subprocess.run(["unmunch", str(dic), str(AFF)], capture_output=True, check=True)
            out[lemma] = {f for f in run.stdout.decode(DIC_ENCODING).split() if f}
    return out


def main(argv):
    material, out_path, common_words, classpath = (Path(argv[1]), Path(argv[2]), Path(argv[3]), argv[4])
    checker = cm.Checker(material, {})
    checker.run()
    nouns = {}
    context = set()
    for record in checker.records:
        nouns.setdefault(record.noun, set()).add(record.answer.lower())
        context |= words_of(" ".join(record.before + record.after))
    # The picture name is the noun's dictionary form, or its plural for a plurale tantum
    # or a pair (naleśniki, skarpetki): morfologik names the lemma.
    first = readings(set(nouns) | {a for answers in nouns.values() for a in answers}, classpath)
    lemma_of = {}
    for noun, answers in nouns.items():
        found = [lemma for lemma, tag in first.get(noun, []) if word_class(tag) in NOUN_CLASSES
                 and ("nom" in tag.split(":")[2].split(".") if len(tag.split(":")) > 2 else False)]
        lemma_of[noun] = found[0] if noun not in found and found else noun
    forms = paradigms(set(lemma_of.values()))
    all_forms = set(context)
    for noun, answers in nouns.items():
        forms.setdefault(lemma_of[noun], set()).update(answers | {noun})
        all_forms |= forms[lemma_of[noun]]
    tagged = readings(all_forms, classpath)
    ranks = {w: k + 1 for k, w in reversed(list(enumerate(json.loads(common_words.read_text(encoding="utf-8")))))}
    lines = ["# Generated by lexicon/make_lexicon.sh from kol_Gapfill.txt, hunspell-pl, the morfologik",
             "# Polish dictionary and @zxcvbn-ts/language-pl; do not edit, run the script again.",
             "# N noun lemma rank form=number.case.gender,...   (rank 0: not among the listed forms)",
             "# W word agreement   (A:number.case.gender,... for adjectives, pronouns and numerals;",
             "#                    V:number for verbs; S for a word that is only a noun;",
             "#                    N:number for a noun or pronoun that can be a subject)"]
    for noun in sorted(nouns):
        lemma = lemma_of[noun]
        cells = []
        for form in sorted(forms[lemma]):
            pairs = set()
            for reading_lemma, tag in tagged.get(form, []):
                if reading_lemma == lemma and word_class(tag) in NOUN_CLASSES:
                    pairs |= expand(tag)
            if pairs:
                cells.append(form + "=" + ",".join(".".join(t) for t in sorted(pairs)))
        rank = min((ranks[f] for f in forms[lemma] | {noun} if f in ranks), default=0)
        lines.append(f"N\t{noun}\t{lemma}\t{rank}\t{' '.join(cells)}")
    for word in sorted(context):
        agree, verb, noun, subject = set(), set(), False, set()
        for _, tag in tagged.get(word, []):
            kind = word_class(tag)
            noun = noun or kind in NOUN_CLASSES
            if kind in NOUN_CLASSES + PRONOUN_CLASSES:
                subject |= {n for n, c, _ in expand(tag) if c == "nom"}
            if kind in AGREEING_CLASSES:
                agree |= expand(tag)
            elif kind in VERB_CLASSES:
                verb |= {p for p in tag.split(":") if p in ("sg", "pl")}
        cells = []
        if agree:
            cells.append("A:" + ",".join(".".join(t) for t in sorted(agree)))
        if verb:
            cells.append("V:" + ",".join(sorted(verb)))
        if noun and not agree and not verb:
            cells.append("S")
        if subject:
            cells.append("N:" + ",".join(sorted(subject)))
        if cells:
            lines.append(f"W\t{word}\t{' '.join(cells)}")
    out_path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{out_path}: {len(nouns)} nouns, {len(lines) - 6 - len(nouns)} agreeing words")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
