#!/usr/bin/env python3
"""Builds the shipped channel database and the QML constant table from channelset.json.

Usage: generate_channelset.py SOURCE.json --db OUT/channels.db --qml OUT/CorvakIds.qml
"""
import argparse
import json
import os
import re
import sqlite3
import sys
import tempfile

VERSION_BIT = 1 << 24
USER_BIT = 1 << 28
EVENT_BIT = 1 << 29
STRING_BIT = 1 << 30
WILDCARD = 255

# Named instance indexes, valued from 100 upward (155 is not used).
NAMED_INDEXES = [
    "Actual", "Average", "Back", "Cold", "Corrected", "Derivative", "Effective", "Error", "Forward", "Front",
    "FrontLeft", "FrontRight", "High", "Horizontal", "Hot", "Inlet", "Inner", "Inside", "Integral", "Lateral",
    "Left", "Longitudinal", "Low", "Lower", "Main", "Max", "Min", "Outer", "Outlet", "Outside", "Pitch",
    "Proportional", "Rear", "RearLeft", "RearRight", "Receive", "Request", "Response", "Reverse", "Right", "Roll",
    "Sub", "Target", "Transmit", "Uncorrected", "Upper", "Vertical", "Yaw", "Enabled", "Disabled", "X", "Y", "Z",
    "Width", "Length", "N", "F", "R", "FL", "FR", "RL", "RR", "Center",
]
INDEX_VALUES = {}
for position, name in enumerate(NAMED_INDEXES):
    value = 100 + position
    if value >= 155:
        value += 1
    INDEX_VALUES[name] = value
assert INDEX_VALUES["Length"] == 154 and INDEX_VALUES["N"] == 156 and INDEX_VALUES["Center"] == 163

DEVICES = [("deviceNone", 0), ("deviceECU", 1), ("deviceLogger", 2), ("deviceDisplay", 3),
           ("deviceAccessory", 4), ("deviceExpander", 5)]

LANGUAGES = ["en", "ja", "es", "zh", "fr", "de"]

# Constants that other parts of the program name, with the values they rely on.
REQUIRED = {
    "idZero": 16777217, "idNone": 553648130, "idEngineSpeed": 0x01000064, "idLambda1": 0x01010077,
    "idLambda2": 0x01020077, "idLambda3": 0x01030077, "idLambda4": 0x01040077, "idDateTime": 0x410005A6,
    "idGPSLatitude": 16779828, "idGPSLongitude": 16779829, "idDriveSpeed": 16777360,
    "idSteeringWheelAngle": 16779008, "idPedalPositionSensor1": 16842859, "idBrakePressureFront": 16777357,
    "idGear": 16777328, "idEnginePower": 16777425, "idEngineTorque": 16777416, "idGForceLateral": 16777377,
    "idGForceLongitude": 16777378,
}
REQUIRED_PRESENT = ["idABSWheelSpeedFrontLeft", "idAeroPressureAll", "enumTextConnectionStatusDisabled",
                    "enumTextConnectionStatusDisconnected", "enumTextConnectionStatusConnected"]


def fail(message):
    sys.exit("generate_channelset: " + message)


def identifier(text):
    """Words run together, each starting upper-case, everything but letters and digits dropped."""
    words = re.findall(r"[A-Za-z0-9]+", text)
    return "".join(w[0].upper() + w[1:] for w in words)


def spaced(word):
    """FrontLeft -> Front Left; FL, numbers and single words stay as they are."""
    return re.sub(r"(?<=[a-z])(?=[A-Z])", " ", word)


def snake(text):
    return "_".join(w.lower() for w in re.findall(r"[A-Za-z0-9]+", text))


def instances_of(spec, sets):
    """[(index, label)] for an instance specification: absent, a set name or a list of numbers and names."""
    if spec is None:
        return [(0, None)]
    if isinstance(spec, str):
        if spec not in sets:
            fail("unknown instance set " + spec)
        spec = sets[spec]
    result = []
    for item in spec:
        if isinstance(item, int):
            if not 1 <= item <= 63:
                fail("numbered instance out of range: %d" % item)
            result.append((item, str(item)))
        elif item == "All":
            result.append((WILDCARD, "All"))
        elif item in INDEX_VALUES:
            result.append((INDEX_VALUES[item], item))
        else:
            fail("unknown instance name " + item)
    return result


def instance_translations(table, owner):
    """{instance name: {language: text}} checked against the known instance names and languages."""
    for label, names in table.items():
        if label != "All" and label not in INDEX_VALUES:
            fail("unknown instance name %s in the translations of %s" % (label, owner))
        for language in names:
            if language not in LANGUAGES:
                fail("unknown language %s in the translations of %s" % (language, owner))
    return table


def translated_label(label, language, own, shared):
    """An instance's name in a language: the channel's own translation, the set-wide one or the name itself."""
    for table in (own, shared):
        if language in table.get(label, {}):
            return table[label][language]
    return spaced(label)


def enum_entries(enum):
    """(value, name) pairs of an enum in either definition form."""
    if "list" in enum:
        pairs = []
        for piece in enum["list"].split(";"):
            if piece.strip():
                number, name = piece.split("=")
                pairs.append((int(number), name.strip()))
        return pairs
    return [(v["value"], v["name"]) for v in enum["values"]]


def enum_definition(enum):
    if "list" in enum:
        return enum["list"]
    return json.dumps(enum["values"], ensure_ascii=False, separators=(",", ":"))


def build(source):
    units = {u["symbol"]: u for u in source["units"]}
    unit_ids = set()
    for u in source["units"]:
        if u["id"] in unit_ids:
            fail("duplicate unit id %d" % u["id"])
        unit_ids.add(u["id"])
    enums = {e["name"]: e for e in source["enums"]}
    sets = source.get("instanceSets", {})
    shared_labels = instance_translations(source.get("instanceTr", {}), "the channel set")

    rows = []  # one per channel instance
    translations = []
    constants = []
    seen_ids = {}
    seen_names = set()
    seen_bases = {}
    for section, is_event in (("channels", False), ("events", True)):
        for c in source[section]:
            base = c["base"]
            if not 1 <= base <= 0xFFFF:
                fail("base id out of range: %d" % base)
            if base in seen_bases:
                fail("base id %d used by %s and %s" % (base, seen_bases[base], c["name"]))
            seen_bases[base] = c["name"]
            is_string = bool(c.get("string", False))
            unit = c.get("units", "")
            if unit and unit not in units:
                fail("unknown unit %r of %s" % (unit, c["name"]))
            enum_text = c.get("enumText", "")
            if "enum" in c:
                if c["enum"] not in enums:
                    fail("unknown enum %s of %s" % (c["enum"], c["name"]))
                enum_text = enum_definition(enums[c["enum"]])
            own_labels = instance_translations(c.get("instTr", {}), c["name"])
            display = c.get("range", [0, 100])
            warning = c.get("warn", display)
            for index, label in instances_of(c.get("inst"), sets):
                qualified = VERSION_BIT | (index << 16) | base
                if is_event:
                    qualified |= EVENT_BIT
                if is_string:
                    qualified |= STRING_BIT
                name = c["name"] if label is None else c["name"] + " " + spaced(label)
                constant = "id" + identifier(c["name"]) + ("" if label is None else identifier(label))
                if qualified in seen_ids:
                    fail("duplicate id %#x (%s, %s)" % (qualified, seen_ids[qualified], name))
                if constant in seen_names:
                    fail("duplicate constant " + constant)
                seen_ids[qualified] = name
                seen_names.add(constant)
                constants.append((base, index, constant, qualified))
                abbreviation = c.get("abbr", c["name"])
                if label is not None:
                    abbreviation += " " + label
                rows.append({
                    "qualified_id": qualified, "base_id": base, "instance_index": index, "name": name,
                    "abbreviation": abbreviation, "units_id": units[unit]["id"] if unit else 0,
                    "category": c.get("cat", ""), "dec_places": c.get("dp", 0),
                    "interpolate": 0 if (is_event or is_string or "enum" in c) else int(c.get("interp", True)),
                    "lowpass_frequency_hz": c.get("lp", 0.0), "is_event": int(is_event),
                    "is_string": int(is_string), "is_runtime": int(c.get("runtime", True)),
                    "display_min": display[0], "display_max": display[1], "warning_min": warning[0],
                    "warning_max": warning[1], "never_stale": int(c.get("neverStale", False)),
                    "variable_name": snake(name), "enumeration_text": enum_text,
                    "access_level": c.get("access", 0),
                })
                for language, translated in c.get("tr", {}).items():
                    if language not in LANGUAGES:
                        fail("unknown language " + language)
                    tname = translated
                    if label is not None:
                        tname += " " + translated_label(label, language, own_labels, shared_labels)
                    translations.append((qualified, language, tname))
    for constant, value in REQUIRED.items():
        found = [q for (_, _, n, q) in constants if n == constant]
        if found != [value]:
            fail("constant %s must be %d, is %s" % (constant, value, found))
    return rows, translations, constants, units, enums


def write_database(path, source, rows, translations, units, enums):
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    handle, temporary = tempfile.mkstemp(prefix=".channels-", suffix=".db", dir=folder)
    os.close(handle)
    try:
        db = sqlite3.connect(temporary)
        db.executescript("""
            CREATE TABLE units (id INTEGER PRIMARY KEY, symbol TEXT NOT NULL, quantity TEXT NOT NULL);
            CREATE TABLE unit_conversions_all (from_unit INTEGER NOT NULL, to_unit INTEGER NOT NULL,
                offset_pre_multiply REAL NOT NULL, multiplier REAL NOT NULL, offset_post_multiply REAL NOT NULL,
                precision_adjust INTEGER NOT NULL, PRIMARY KEY (from_unit, to_unit));
            CREATE TABLE enums (id INTEGER PRIMARY KEY, name TEXT NOT NULL, definition TEXT NOT NULL);
            CREATE TABLE channels (qualified_id INTEGER PRIMARY KEY, base_id INTEGER NOT NULL,
                instance_index INTEGER NOT NULL, name TEXT NOT NULL, abbreviation TEXT NOT NULL,
                units_id INTEGER NOT NULL, category TEXT NOT NULL, dec_places INTEGER NOT NULL,
                interpolate INTEGER NOT NULL, lowpass_frequency_hz REAL NOT NULL, is_event INTEGER NOT NULL,
                is_string INTEGER NOT NULL, is_runtime INTEGER NOT NULL, display_min REAL NOT NULL,
                display_max REAL NOT NULL, warning_min REAL NOT NULL, warning_max REAL NOT NULL,
                never_stale INTEGER NOT NULL, variable_name TEXT NOT NULL, enumeration_text TEXT NOT NULL,
                access_level INTEGER NOT NULL);
            CREATE INDEX channels_base ON channels (base_id);
            CREATE TABLE languages (code TEXT PRIMARY KEY);
            CREATE TABLE channel_names (qualified_id INTEGER NOT NULL, language_code TEXT NOT NULL,
                name TEXT NOT NULL, PRIMARY KEY (qualified_id, language_code));
            CREATE VIEW base AS
                SELECT c.qualified_id, c.base_id, c.instance_index, c.name, c.abbreviation,
                       COALESCE(u.symbol, '') AS units, c.units_id, COALESCE(u.quantity, '') AS quantity,
                       c.category, c.dec_places, c.interpolate, c.lowpass_frequency_hz, c.is_event, c.is_string,
                       c.is_runtime, c.display_min, c.display_max, c.warning_min, c.warning_max, c.never_stale,
                       c.variable_name, c.enumeration_text, c.access_level
                FROM channels c LEFT JOIN units u ON u.id = c.units_id;
            CREATE VIEW base_tr AS
                SELECT b.qualified_id, b.base_id, b.instance_index, COALESCE(n.name, b.name) AS name,
                       b.abbreviation, b.units, b.units_id, b.quantity, b.category, b.dec_places, b.interpolate,
                       b.lowpass_frequency_hz, b.is_event, b.is_string, b.is_runtime, b.display_min,
                       b.display_max, b.warning_min, b.warning_max, b.never_stale, b.variable_name,
                       b.enumeration_text, b.access_level, l.code AS language_code
                FROM base b CROSS JOIN languages l
                LEFT JOIN channel_names n ON n.qualified_id = b.qualified_id AND n.language_code = l.code;
        """)
        db.executemany("INSERT INTO units VALUES (?, ?, ?)",
                       [(u["id"], u["symbol"], u.get("quantity", "")) for u in source["units"]])
        conversions = []
        for k in source["conversions"]:
            if k["from"] not in units or k["to"] not in units:
                fail("conversion between unknown units %s -> %s" % (k["from"], k["to"]))
            if k.get("multiplier", 1.0) == 0:
                fail("conversion %s -> %s has multiplier 0" % (k["from"], k["to"]))
            conversions.append((units[k["from"]]["id"], units[k["to"]]["id"], k.get("pre", 0.0),
                                k.get("multiplier", 1.0), k.get("post", 0.0), k.get("precision", 0)))
        db.executemany("INSERT INTO unit_conversions_all VALUES (?, ?, ?, ?, ?, ?)", conversions)
        db.executemany("INSERT INTO enums VALUES (?, ?, ?)",
                       [(e["id"], e["name"], enum_definition(e)) for e in source["enums"]])
        columns = list(rows[0].keys())
        db.executemany("INSERT INTO channels (%s) VALUES (%s)" % (", ".join(columns), ", ".join("?" * len(columns))),
                       [tuple(r[c] for c in columns) for r in rows])
        db.executemany("INSERT INTO languages VALUES (?)", [(l,) for l in LANGUAGES])
        db.executemany("INSERT INTO channel_names VALUES (?, ?, ?)", translations)
        db.commit()
        db.close()
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def write_qml(path, constants, enums_in_order):
    lines = ["// Generated from channelset.json: do not edit.", "pragma Singleton", "import QtQuick", "",
             "QtObject {"]
    for _, _, name, value in sorted(constants):
        lines.append("    readonly property var %s: %d" % (name, value))
    lines.append("    // Instance Indices")
    for i in range(64):
        lines.append("    readonly property int index%d: %d" % (i, i))
    for name in NAMED_INDEXES:
        lines.append("    readonly property int index%s: %d" % (name, INDEX_VALUES[name]))
    lines.append("    readonly property int indexWildcard: %d" % WILDCARD)
    lines.append("    // Devices")
    for name, value in DEVICES:
        lines.append("    readonly property int %s: %d" % (name, value))
    lines.append("    // Enum Channel Values")
    enum_names = set()
    for enum in enums_in_order:
        lines.append("    // " + enum["name"])
        for value, value_name in enum_entries(enum):
            name = "enum" + identifier(enum["name"]) + identifier(value_name)
            if name in enum_names:
                fail("duplicate enum constant " + name)
            enum_names.add(name)
            lines.append("    readonly property int %s: %d" % (name, value))
    lines.append("}")
    text = "\n".join(lines) + "\n"
    for required in REQUIRED_PRESENT:
        if (" %s:" % required) not in text:
            fail("constant %s is missing" % required)
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source")
    parser.add_argument("--db", required=True)
    parser.add_argument("--qml", required=True)
    args = parser.parse_args()
    with open(args.source, encoding="utf-8") as f:
        source = json.load(f)
    rows, translations, constants, units, enums = build(source)
    write_database(args.db, source, rows, translations, units, enums)
    write_qml(args.qml, constants, sorted(source["enums"], key=lambda e: e["id"]))
    print("generate_channelset: %d channel rows, %d units, %d enums" % (len(rows), len(units), len(enums)))


if __name__ == "__main__":
    main()
