#!/usr/bin/env python3
"""Writes the FontIcons QML singleton from the icon font itself.

Every icon name is a ligature of the font's substitution table; the ligature's
glyph is reached from one or more private-use code points through the character
map. Names that share a glyph are aliases and share one code point: the one
the icon's published list gives where the program names it (PINNED), otherwise
the highest, which is the one the newest releases assign.
"""
import argparse
import collections
import sys

from fontTools.ttLib import TTFont

# The program's own short names, first in the table.
SHORT_NAMES = [
    ("filesCopy", 0xE173), ("trash", 0xE872), ("car", 0xE531), ("swapHoriz", 0xE8D4),
    ("electricBolt", 0xEC1C), ("showChart", 0xE6E1), ("ssidChart", 0xEB66),
    ("importExport", 0xE0C3), ("checkeredFlag", 0xF06E), ("printer", 0xE8AD),
    ("arrowNorth", 0xF1E0), ("arrowNorthEast", 0xF1E1), ("arrowEast", 0xF1DF),
    ("arrowSouthEast", 0xF1E4), ("arrowSouth", 0xF1E3), ("arrowSouthWest", 0xF1E5),
    ("arrowWest", 0xF1E6), ("arrowNorthWest", 0xF1E2), ("addCircle", 0xE147),
    ("clearAll", 0xE0B8), ("playlistAdd", 0xE03B), ("chevronRight", 0xE5CC),
    ("chevronLeft", 0xE5CB), ("folderOpen", 0xE2C8), ("file", 0xE06F),
    ("lineChart", 0xE667), ("scatterPot", 0xE268), ("tableChart", 0xE265),
    ("addChart", 0xE97B), ("stackedLineChart", 0xF22B), ("gridOn", 0xE3EC),
]

# Code points the window's QML relies on; each must reach its name's glyph.
PINNED = {
    "pause": 0xE034, "resume": 0xF7D0, "cell_tower": 0xEBBA, "mic": 0xE31D,
    "mic_off": 0xE02B, "chat": 0xE0C9, "chat_add_on": 0xF0F3, "contactless": 0xEA71,
    "contactless_off": 0xF858, "settings": 0xE8B8, "language": 0xE894, "close": 0xE5CD,
    "clear": 0xE5CD, "delete": 0xE92E, "delete_outline": 0xE92E, "save": 0xE161,
    "book_ribbon": 0xF3E7, "folder_open": 0xE2C8, "laps": 0xF6B9, "route": 0xEACD,
    "edit": 0xF097, "category": 0xE574, "unfold_less": 0xE5D6, "unfold_more": 0xE5D7,
}

# Words a QML property may not be called (script keywords, reserved words, and
# the global print function).
RESERVED = set("""
    await break case catch class const continue debugger default delete do else enum
    export extends false finally for function if implements import in instanceof
    interface let new null package private protected public return static super switch
    this throw true try typeof var void while with yield print as property signal
    readonly alias required component on
""".split())

PUA_FIRST, PUA_LAST = 0xE000, 0xF8FF


def ligatures(font):
    """Maps each ligature text to the glyph it forms."""
    char_of = {}
    for cp, glyph in font.getBestCmap().items():
        if cp < 0x80:
            char_of[glyph] = chr(cp)
    result = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for sub in lookup.SubTable:
            kind = lookup.LookupType
            if kind == 7:
                kind, sub = sub.ExtensionLookupType, sub.ExtSubTable
            if kind != 4:
                continue
            for first, entries in sub.ligatures.items():
                for lig in entries:
                    glyphs = [first] + list(lig.Component)
                    if all(g in char_of for g in glyphs):
                        result["".join(char_of[g] for g in glyphs)] = lig.LigGlyph
    return result


def icon_table(font):
    points = collections.defaultdict(list)
    for cp, glyph in font.getBestCmap().items():
        if PUA_FIRST <= cp <= PUA_LAST:
            points[glyph].append(cp)
    glyph_of = ligatures(font)
    chosen = {}
    for name, cp in PINNED.items():
        glyph = glyph_of.get(name)
        if glyph is None:
            sys.exit(f"The icon font has no icon {name}")
        if cp not in points.get(glyph, []):
            sys.exit(f"{name}: U+{cp:04X} does not show its glyph {glyph}")
        if chosen.setdefault(glyph, cp) != cp:
            sys.exit(f"{name}: aliases of {glyph} are pinned to different code points")
    table, missing = [], []
    for name, glyph in sorted(glyph_of.items()):
        cps = points.get(glyph)
        if not cps:
            missing.append(name)
            continue
        table.append((name, chosen.get(glyph, max(cps))))
    return table, missing


def property_name(icon):
    if icon[0].isdigit() or icon in RESERVED:
        return "_" + icon
    return icon


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("font")
    parser.add_argument("output")
    args = parser.parse_args()
    font = TTFont(args.font, lazy=True)
    table, missing = icon_table(font)
    version = font["name"].getDebugName(5)
    lines = [
        "pragma Singleton",
        "import QtQuick",
        "",
        f"// Generated from the icon font ({version}): {len(table)} icons"
        f" after {len(SHORT_NAMES)} short names. Do not edit.",
        "QtObject {",
    ]
    seen = set()
    for name, cp in SHORT_NAMES + [(property_name(n), cp) for n, cp in table]:
        if name in seen:
            continue
        seen.add(name)
        lines.append(f'    readonly property string {name}: "\\u{cp:04X}"')
    lines.append("}")
    with open(args.output, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print(f"FontIcons: {version}, {len(seen)} entries ({len(table)} icons); "
          f"{len(missing)} icons without a code point in U+E000..U+F8FF left out")


if __name__ == "__main__":
    main()
