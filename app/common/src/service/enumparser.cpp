/*
 * Turns enumeration texts into entries and back. parse tests for a JSON array first, then for the
 * list form, and hands the text to the matching reader; a non-empty text that is neither gives a
 * warning and no entries. The two tests judge the text as a whole, while the readers skip single
 * elements they cannot use. Nothing is kept between calls.
 */
#include "enumparser.h"
#include "logcategories.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <limits>

namespace EnumParser {

namespace {

constexpr qsizetype maxLoggedCharacters = 200;

// Line breaks (real or written out as "\n"), tabs and commas all count as blanks.
QString blankSeparators(QString text)
{
    text.replace(QStringLiteral("\\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // Names are affected as well: "1=A,B" reads as the name "A B".
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    return text;
}

// White space as the list form's pattern knows it (ASCII only).
bool isPatternSpace(QChar c)
{
    // The range from tab to carriage return is code points 9 to 13, so vertical tab and form feed
    // count too.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isBlank(QStringView text)
{
    // An empty view counts as blank, which lets isList accept a text that ends right after a ";".
    return std::all_of(text.begin(), text.end(), isPatternSpace);
}

QStringView trimmedOfPatternSpace(QStringView text)
{
    while (!text.isEmpty() && isPatternSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isPatternSpace(text.back()))
        text.chop(1);
    return text;
}

// One pair of the list form, between ";" (or the ends): blanks (none in the
// first), ASCII digits, blanks, "=", and a name of at least one character
// with no "=".
bool isPair(QStringView piece, bool first)
{
    // In the later piece " 12 = On", digits becomes 1, the digit loop moves at to 3, the next loop
    // stops on the "=" at 4, and the name is " On".
    qsizetype at = 0;
    while (!first && at < piece.size() && isPatternSpace(piece[at]))
        ++at;
    const qsizetype digits = at;
    while (at < piece.size() && piece[at] >= u'0' && piece[at] <= u'9')
        ++at;
    if (at == digits)
        return false;
    while (at < piece.size() && isPatternSpace(piece[at]))
        ++at;
    if (at == piece.size() || piece[at] != u'=')
        return false;
    const QStringView name = piece.sliced(at + 1);
    return !name.isEmpty() && !name.contains(u'=');
}

// -1 stands for anything but a whole number in the int32_t range. parseJson drops negative values,
// so 2.5, 1e10 and the string "3" all leave no entry.
int32_t jsonValue(const QJsonValue &value)
{
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    // The range is tested before the cast, because converting a double that does not fit the
    // integer type is undefined.
    if (!std::isfinite(number) || std::trunc(number) != number ||
        number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(number);
}

} // namespace

QList<Entry> parse(const QString &text)
{
    if (text.isEmpty())
        return {};
    // The two forms cannot be confused: an array starts with "[", a list with a digit.
    if (isJsonArray(text))
        return parseJson(text);
    if (isList(text))
        return parseList(text);
    // Only the start: such texts can be megabytes long and come once per channel.
    qCWarning(lcRegistry).noquote() << "EnumParser: Unable to detect format for enum text:"
                                    << ('"' + text.left(maxLoggedCharacters) + '"')
                                    << QStringLiteral("(%1 characters)").arg(text.size());
    return {};
}

QMap<int, QString> toMap(const QString &text)
{
    QMap<int, QString> map;
    // insert replaces, so the last entry of a value wins: "1=A;1=B" maps 1 to "B".
    for (const Entry &entry : parse(text))
        map.insert(entry.value, entry.name);
    return map;
}

bool isJsonArray(const QString &text)
{
    const QString trimmed = text.trimmed();
    // This cheap look at the first character spares list texts the JSON parser.
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
    return error.error == QJsonParseError::NoError && document.isArray();
}

bool isList(const QString &text)
{
    // The pattern ^\d+\s*=\s*[^;=]+(?:;\s*\d+\s*=\s*[^;=]+)*\s*;?\s*$ over the
    // text with its white space collapsed, read in one pass: a regular
    // expression backtracks over each pair and gives up on long lists.
    const QString blanked = blankSeparators(text);
    const QStringView all = trimmedOfPatternSpace(blanked);
    qsizetype from = 0;
    for (;;) {
        const qsizetype semicolon = all.indexOf(u';', from);
        // "0=Off;1=On;" gives the pieces "0=Off" and "1=On", then an empty one with no ";" after
        // it, which ends the loop with true. An empty piece anywhere else fails in isPair.
        const QStringView piece = all.sliced(from, (semicolon < 0 ? all.size() : semicolon) - from);
        // The text before a final ";" was a pair; after it only blanks.
        if (from > 0 && semicolon < 0 && isBlank(piece))
            return true;
        if (!isPair(piece, from == 0))
            return false;
        if (semicolon < 0)
            return true;
        from = semicolon + 1;
    }
}

QList<Entry> parseJson(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        qCWarning(lcRegistry) << "EnumParser: JSON enum is not an array";
        return {};
    }
    QList<Entry> entries;
    for (const QJsonValue &element : document.array()) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        Entry entry;
        entry.value = jsonValue(object.value(QLatin1String("value")));
        entry.name = object.value(QLatin1String("name")).toString();
        entry.description = object.value(QLatin1String("description")).toString();
        entry.shortName = object.value(QLatin1String("shortName")).toString();
        if (entry.value >= 0 && !entry.name.isEmpty())
            entries.append(entry);
    }
    return entries;
}

QList<Entry> parseList(const QString &text)
{
    QList<Entry> entries;
    const QStringList pieces = blankSeparators(text).split(QLatin1Char(';'));
    for (const QString &rawPiece : pieces) {
        const QString piece = rawPiece.trimmed();
        if (piece.isEmpty())
            continue;
        const QStringList parts = piece.split(QLatin1Char('='));
        // Exactly one "=" is required: "5=a=b" splits into three parts and is skipped without
        // ending the loop.
        if (parts.size() != 2)
            continue;
        bool ok = false;
        const uint number = parts.at(0).trimmed().toUInt(&ok, 10);
        if (!ok)
            continue;
        Entry entry;
        // The number is read as unsigned and keeps its 32 bits in the signed field: 4294967295 is
        // stored as -1, and toListText casts it back to 4294967295.
        entry.value = static_cast<int32_t>(number);
        entry.name = parts.at(1).trimmed();
        entries.append(entry);
    }
    return entries;
}

QString toJsonText(const QList<Entry> &entries)
{
    QJsonArray array;
    for (const Entry &entry : entries) {
        QJsonObject object;
        object.insert(QLatin1String("value"), entry.value);
        object.insert(QLatin1String("name"), entry.name);
        // Empty optional texts are left out; parseJson reads a missing member as an empty string,
        // so the entry comes back the same.
        if (!entry.shortName.isEmpty())
            object.insert(QLatin1String("shortName"), entry.shortName);
        if (!entry.description.isEmpty())
            object.insert(QLatin1String("description"), entry.description);
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString toListText(const QList<Entry> &entries)
{
    QStringList pieces;
    pieces.reserve(entries.size());
    for (const Entry &entry : entries)
        pieces.append(QString::number(static_cast<uint32_t>(entry.value)) + QLatin1Char('=') + entry.name);
    return pieces.join(QLatin1Char(';'));
}

} // namespace EnumParser
