#!/usr/bin/env python3
"""Fails when the message catalogues in i18n/ do not match the marked texts of
the sources, or when a language other than English has a text without a
finished translation, a translation that drops one of its placeholders, or one
that leaves the catalogue's glossary.

    check_catalogues.py <repository root>

The sources are extracted afresh (scripts/update-translations into a copy of
the catalogues), so a text marked since the last refresh counts as missing.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:L?[1-9]|n)")

# Terms each catalogue says one way: a source text with the term (whole word,
# any case) has a translation with the catalogue's word for it. "Voice" is the
# team radio, the service; the speaker's voice of "Voice Detected" is not.
GLOSSARY = {
    "de": [("Voice", "Funk")],
    "fr": [("Voice", "radio")],
    "it": [("Voice", "radio")],
}
NOT_THE_TERM = {"Voice Detected"}


def messages(path):
    """(context, source, comment) -> (numerus, [translations], finished)."""
    result = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            numerus = message.get("numerus") == "yes"
            if numerus:
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            result[key] = (numerus, forms, kind != "unfinished")
    return result


def problems_of(committed, fresh, language):
    found = []
    for key in sorted(set(fresh) - set(committed)):
        found.append(f"not in the catalogue (run scripts/update-translations): {key[0]}: {key[1]!r}")
    for key in sorted(set(committed) - set(fresh)):
        found.append(f"no longer in the sources (run scripts/update-translations): {key[0]}: {key[1]!r}")
    if language == "en":
        return found
    for key, (numerus, forms, finished) in sorted(committed.items()):
        where = f"{key[0]}: {key[1]!r}"
        if not finished or not forms or any(not form.strip() for form in forms):
            found.append(f"unfinished: {where}")
            continue
        wanted = set(PLACEHOLDER.findall(key[1]))
        for form in forms:
            missing = wanted - set(PLACEHOLDER.findall(form))
            if missing:
                found.append(f"drops {', '.join(sorted(missing))}: {where} -> {form!r}")
            found.extend(glossary_problems(key[1], form, language, where))
    return found


def glossary_problems(source, translation, language, where):
    if source in NOT_THE_TERM:
        return []
    found = []
    for term, word in GLOSSARY.get(language, []):
        if re.search(rf"\b{term}\b", source, re.IGNORECASE) and word.lower() not in translation.lower():
            found.append(f"glossary: {term!r} is {word!r}: {where} -> {translation!r}")
    return found


def main():
    root = Path(sys.argv[1]).resolve()
    catalogues = sorted((root / "i18n").glob("*.ts"))
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for path in catalogues:
            shutil.copy(path, scratch)
        subprocess.run([str(root / "scripts/update-translations"), scratch], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for path in catalogues:
            language = path.stem.rsplit("_", 1)[1]
            for problem in problems_of(messages(path), messages(Path(scratch) / path.name), language):
                problems.append(f"{path.name}: {problem}")
    for problem in problems:
        print(problem)
    print(f"{len(catalogues)} catalogues, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
