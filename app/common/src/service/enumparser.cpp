#include "enumparser.h"
#include "logcategories.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace EnumParser {

namespace {

// Line breaks (real or written out as "\n"), tabs and commas all count as blanks.
QString blankSeparators(QString text)
{
    text.replace(QStringLiteral("\\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    return text;
}

int32_t jsonValue(const QJsonValue &value)
{
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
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
    if (isJsonArray(text))
        return parseJson(text);
    if (isList(text))
        return parseList(text);
    qCWarning(lcRegistry).noquote() << "EnumParser: Unable to detect format for enum text:"
                                    << ('"' + text + '"');
    return {};
}

QMap<int, QString> toMap(const QString &text)
{
    QMap<int, QString> map;
    for (const Entry &entry : parse(text))
        map.insert(entry.value, entry.name);
    return map;
}

bool isJsonArray(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
    return error.error == QJsonParseError::NoError && document.isArray();
}

bool isList(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression listForm(
        QStringLiteral("^\\d+\\s*=\\s*[^;=]+(?:;\\s*\\d+\\s*=\\s*[^;=]+)*\\s*;?\\s*$"));
    const QString joined = blankSeparators(text).split(blanks, Qt::SkipEmptyParts).join(QLatin1Char(' '));
    return listForm.match(joined).hasMatch();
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
        if (parts.size() != 2)
            continue;
        bool ok = false;
        const uint number = parts.at(0).trimmed().toUInt(&ok, 10);
        if (!ok)
            continue;
        Entry entry;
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
