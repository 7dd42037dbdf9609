#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>

// Reads and writes enumeration texts: either the list form "0=Off;1=On" or a
// JSON array of {"value", "name", "description", "shortName"} objects. Stateless.
namespace EnumParser {

struct Entry
{
    int32_t value = 0;
    QString name;
    QString description;
    QString shortName;

    friend bool operator==(const Entry &, const Entry &) = default;
};

QList<Entry> parse(const QString &text);
QMap<int, QString> toMap(const QString &text);
bool isJsonArray(const QString &text);
bool isList(const QString &text);
QList<Entry> parseJson(const QString &text);
QList<Entry> parseList(const QString &text);
QString toJsonText(const QList<Entry> &entries);
QString toListText(const QList<Entry> &entries);

} // namespace EnumParser
