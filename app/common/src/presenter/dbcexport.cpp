/*
 * Turns a CAN message group into DBC text and saves it. Both export functions go through one
 * template, which opens the target, collects the node names, writes the header, then one entry per
 * message and at last the group's note. The entries come from the public format functions, which
 * need no file. Stored scaling and big-endian start bits follow other conventions than DBC, so
 * they are converted on the way out; the import applies the reverse conversions.
 */
#include "dbcexport.h"
#include "logcategories.h"

#include "channelmanagercommon.h"
#include "messages.pb.h"

#include <QDebug>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <QUrl>

namespace {

// Built during static initialisation from a constexpr array, so it does not depend on the order in
// which other globals are constructed.
const QString placeholderNode = QString::fromUtf16(dbcPlaceholderNode);

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// Ten significant digits, with a point as decimal separator in any locale: a third is written as
// 0.3333333333.
QString number(double value)
{
    // + 0.0 turns the -0 of a negated zero offset into 0.
    return QString::number(value + 0.0, 'g', 10);
}

// QChar::isDigit would also accept the digits of other scripts, which DBC names cannot hold.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The characters of a DBC identifier: ASCII letters, digits and "_".
bool isIdentifierCharacter(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

// A name that is empty once trimmed is no name: its entry is written under
// the name made for it.
bool isBlank(const QString &name)
{
    return name.trimmed().isEmpty();
}

// The configured message name, or MSG_ and the written identifier in hex.
QString messageName(const std::string &name, uint32_t messageId)
{
    // The identifier already includes the extended bit here, so an unnamed extended message 0x123
    // becomes MSG_80000123.
    const QString configured = text(name);
    return isBlank(configured) ? QStringLiteral("MSG_") + QString::number(messageId, 16)
                               : dbcIdentifier(configured);
}

template <typename Config>
QString formatMessage(const Config &config, uint32_t messageId, const QString &length,
                      ChannelManagerCommon *registry)
{
    const QString name = messageName(config.name(), messageId);
    // The name is written twice, as the message and as its transmitter: "BO_ 291 Engine: 8
    // Engine".
    QString entry = QStringLiteral("BO_ %1 %2: %3 %4\n").arg(QString::number(messageId), name, length, name);
    for (const api::SignalConfig &signal : config.signalconfigs()) {
        entry += formatDbcSignal(signal, messageId, registry);
        entry += QLatin1Char('\n');
    }
    entry += QLatin1Char('\n');
    return entry;
}

template <typename Group, typename Format>
bool exportGroup(const Group &group, const QString &fileUrl, Format formatEntry)
{
    // Gives an empty string for anything but a "file:" URL, a plain path included; the check below
    // then fails the export.
    const QString path = QUrl(fileUrl, QUrl::TolerantMode).toLocalFile();
    QSaveFile file(path);
    // Where no new file may be made beside it, the file is written in place.
    file.setDirectWriteFallback(true);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcConfiguration) << "Failed to open file for writing:" << fileUrl;
        return false;
    }
    // Collected in a pass of its own because the BU_ line precedes the messages. The set keeps one
    // node for messages of equal name.
    QSet<QString> nodes;
    for (const auto &config : group.configs()) {
        const QString name = text(config.name());
        if (!isBlank(name))
            nodes.insert(dbcIdentifier(name));
    }
    QTextStream out(&file);
    writeDbcHeader(out, nodes);
    for (const auto &config : group.configs())
        out << formatEntry(config);
    if (!group.note().empty())
        out << "\nCM_ \"" << dbcStringText(text(group.note())) << "\";\n";
    // The stream buffers its text, so it must be flushed before commit() or the end of the file
    // would be missing.
    out.flush();
    // After a stream error commit() is not reached, and QSaveFile then discards its temporary file
    // and leaves an existing target as it was.
    if (out.status() != QTextStream::Ok || !file.commit()) {
        qCWarning(lcConfiguration) << "Failed to write file:" << fileUrl << file.errorString();
        return false;
    }
    return true;
}

} // namespace

QString dbcStringText(QString text)
{
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

QString dbcIdentifier(const QString &name)
{
    // Trimming comes first, so that a digit behind leading blanks still counts as leading: " 2nd
    // gear" becomes "_2nd_gear".
    const QString trimmed = name.trimmed();
    QString identifier;
    identifier.reserve(trimmed.size() + 1);
    if (trimmed.isEmpty() || isAsciiDigit(trimmed.front()))
        identifier += QLatin1Char('_');
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        identifier += isIdentifierCharacter(c) ? c : QLatin1Char('_');
        // One "_" for a character outside the Basic Multilingual Plane.
        if (c.isHighSurrogate() && i + 1 < trimmed.size() && trimmed.at(i + 1).isLowSurrogate())
            ++i;
    }
    return identifier;
}

namespace {

// Big-endian bits counted in transmission order (bit 7 of byte 0 first): the
// walk between most and least significant bit is a plain step there. It is an
// involution on positions of 0 and up.
qint64 sequential(qint64 position)
{
    // Mirrors the bit within its byte: 12 becomes 8 + (7 - 4) = 11, and 11 becomes 12 again.
    return (position / 8) * 8 + (7 - position % 8);
}

// The bit-by-bit walk, for the negative positions where the step form does
// not hold. A length beyond any CAN frame says nothing more.
int walk(int start, int length, int direction)
{
    // Takes length - 1 steps. Towards the most significant bit, bit 7 of a byte is followed by bit
    // 0 of the byte before (15 to 0); the other way, bit 0 is followed by bit 7 of the next byte
    // (0 to 15).
    for (int i = 1; i < qMin(length, 4096); ++i) {
        if (direction < 0)
            start = start % 8 == 7 ? (start / 8) * 8 - 8 : start + 1;
        else
            start = start % 8 == 0 ? (start / 8) * 8 + 15 : start - 1;
    }
    return start;
}

} // namespace

int dbcBigEndianStartBit(int start, int length)
{
    // A single bit is both ends at once; a length of 0 or less is also returned unchanged.
    if (length <= 1)
        return start;
    // For 16 bits with the least significant at 8: 8 maps to 15, minus 15 is 0, which maps back to
    // 7, the top bit of byte 0. The 64-bit type keeps extreme lengths from overflowing.
    const qint64 msb = sequential(start) - (length - 1);
    if (start < 0 || msb < 0)
        return walk(start, length, -1);
    return int(sequential(msb));
}

int configBigEndianStartBit(int start, int length)
{
    if (length <= 1)
        return start;
    if (start < 0)
        return walk(start, length, +1);
    // The same sum backwards: 7 maps to 0, plus 15 is 15, which maps to 8.
    return int(sequential(sequential(start) + (length - 1)));
}

bool exportDbcRx(const api::CanRxMessageGroup &group, const QString &fileUrl, ChannelManagerCommon *registry)
{
    return exportGroup(group, fileUrl, [registry](const api::CanRxConfig &config) {
        return formatDbcRxMessage(config, registry);
    });
}

bool exportDbcTx(const api::CanTxMessageGroup &group, const QString &fileUrl, ChannelManagerCommon *registry)
{
    return exportGroup(group, fileUrl, [registry](const api::CanTxConfig &config) {
        return formatDbcTxMessage(config, registry, config.extendedid());
    });
}

void writeDbcHeader(QTextStream &out, const QSet<QString> &nodeNames)
{
    static const char *const sections[] = {"NS_DESC_",     "CM_",
                                           "BA_DEF_",      "BA_",
                                           "VAL_",         "CAT_DEF_",
                                           "CAT_",         "FILTER",
                                           "BA_DEF_DEF_",  "EV_DATA_",
                                           "ENVVAR_DATA_", "SGTYPE_",
                                           "SGTYPE_VAL_",  "BA_DEF_SGTYPE_",
                                           "BA_SGTYPE_",   "SIG_TYPE_REF_",
                                           "VAL_TABLE_",   "SIG_GROUP_",
                                           "SIG_VALTYPE_", "SIGTYPE_VALTYPE_"};
    out << "VERSION \"\"\n\n";
    out << "NS_ :\n";
    for (const char *section : sections)
        out << section << '\n';
    out << "BS_:\n\n";
    // The iteration order of a QSet can differ from run to run; sorting makes equal groups give
    // equal files.
    QStringList nodes(nodeNames.cbegin(), nodeNames.cend());
    nodes.sort(Qt::CaseSensitive);
    if (!nodes.contains(placeholderNode))
        nodes.append(placeholderNode);
    out << "BU_: " << nodes.join(QLatin1Char(' ')) << "\n\n";
}

QString formatDbcRxMessage(const api::CanRxConfig &config, ChannelManagerCommon *registry)
{
    // The receive entry has a fixed length of 8 bytes. The cast turns an identifier stored as a
    // negative int32 back into its unsigned value.
    return formatMessage(config, uint32_t(config.canid()), QStringLiteral("8"), registry);
}

QString formatDbcTxMessage(const api::CanTxConfig &config, ChannelManagerCommon *registry, bool extendedId)
{
    uint32_t id = uint32_t(config.canid());
    // DBC marks an extended identifier by bit 31: 0x123 is written as 2147483939. An identifier
    // that already has the bit stays the same.
    if (extendedId)
        id |= 0x80000000u;
    return formatMessage(config, id, QString::number(config.length()), registry);
}

QString formatDbcSignal(const api::SignalConfig &signal, uint32_t messageId, ChannelManagerCommon *registry)
{
    // The channel's name goes first, then the name kept from an import, then one made from the
    // message identifier and the configured start bit, such as SIG_291_8.
    QString name = registry ? registry->variableName(signal.channelid()) : QString();
    if (isBlank(name))
        name = text(signal.dbcsignalname());
    name = isBlank(name) ? QStringLiteral("SIG_%1_%2").arg(messageId).arg(signal.bitstart())
                         : dbcIdentifier(name);
    QString unit = registry ? registry->units(signal.channelid()) : QString();
    if (unit.isEmpty())
        unit = text(signal.dbcunits());

    const bool bigEndian = signal.endianness() == api::BigEndian;
    const int start =
        bigEndian ? dbcBigEndianStartBit(signal.bitstart(), signal.length()) : signal.bitstart();
    // The stored factor divides where DBC's multiplies, and the offset has the opposite sign: 10
    // and -40 are written as (0.1,40). A factor of 0 has no inverse and is written as 1.
    const double factor = signal.factor() == 0 ? 1.0 : 1.0 / signal.factor();
    // One arg() call fills all nine places in a single pass, so a "%1" inside a unit is not taken
    // for a place marker. The value range is the same for every signal.
    return QStringLiteral("  SG_ %1 : %2|%3@%4%5 (%6,%7) [0|65535] \"%8\" %9")
        .arg(name, QString::number(start), QString::number(signal.length()),
             bigEndian ? QStringLiteral("0") : QStringLiteral("1"),
             signal.issigned() ? QStringLiteral("-") : QStringLiteral("+"), number(factor),
             number(-signal.offset()), dbcStringText(unit), placeholderNode);
}
