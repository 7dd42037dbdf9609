/*
 * Reads DBC text into CAN message groups and user enums. Messages of both directions are first
 * parsed into transmit configurations by one line-by-line reader, in which a signal line joins the
 * message opened before it; the receive import then carries over the fields it needs. Enums come
 * from a separate pass over the VAL_ lines. Lines that do not match their pattern are skipped
 * rather than failing the import, and a group import returns null only when no message was found.
 */
#include "dbcimport.h"
#include "logcategories.h"

#include "channelmanager.h"
#include "dbcexport.h"
#include "dbctextfile.h"
#include "messages.pb.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// The pseudo-message that carries the signals of no message: tools write it
// with the extended-identifier bit or without it.
bool isIndependentSignalsId(uint32_t id)
{
    return id == 0xC0000000u || id == 0x40000000u;
}

const QRegularExpression &messagePattern()
{
    // A function-local static is compiled once, on first use, and its initialisation is
    // thread-safe.
    static const QRegularExpression pattern(QStringLiteral(R"(BO_\s+(\d+)\s+(\w+)\s*:\s*(\d+)\s+(.+))"));
    return pattern;
}

// The captures used are 1 name, 2 start bit, 3 length, 4 byte order, 5 sign, 6 factor, 7 offset
// and 10 unit; adding a group shifts these numbers in readSignal. The colon has to follow the name
// directly, apart from blanks.
const QRegularExpression &signalPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(SG_\s+(\w+)\s*:\s*(\d+)\|(\d+)@([01])([+-])\s*\(([^,]+),([^)]+)\)\s*\[([^\|]+)\|([^\]]+)\]\s*\"([^\"]*)\"\s*(.*))"));
    return pattern;
}

const QRegularExpression &valuesPattern()
{
    // The greedy third group runs to the last semicolon of the line, so a semicolon inside a
    // value's text does not cut the list short.
    static const QRegularExpression pattern(QStringLiteral(R"(VAL_\s+(\d+)\s+(\w+)\s+(.+);)"));
    return pattern;
}

const QRegularExpression &valuePattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"((-?\d+)\s+\"([^\"]*)\")"));
    return pattern;
}

int toInt(QStringView text)
{
    // Digits that exceed the int range fail as well and give 0.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// A number that does not read, or reads as no finite number ("nan", "inf"),
// is 0.
double toDouble(QStringView text)
{
    // The patterns let blanks into the factor and offset captures, hence the trimming.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// The stored factor is the inverse of the file's; a factor whose inverse is
// no finite number (0, or a subnormal such as 1e-310) is stored as 1.
double storedFactor(double dbcFactor)
{
    if (dbcFactor == 0)
        return 1.0;
    const double inverse = 1.0 / dbcFactor;
    return std::isfinite(inverse) ? inverse : 1.0;
}

// Gives no value if the line does not match. A line that matches but has an identifier beyond 32
// bits is still a message, with identifier 0.
std::optional<api::CanTxConfig> readMessage(const QString &line)
{
    const QRegularExpressionMatch m = messagePattern().match(line);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    uint32_t id = m.capturedView(1).toUInt(&ok);
    if (!ok)
        id = 0;
    api::CanTxConfig config;
    // Bit 31 of an extended identifier stays in canid as the sign bit, while extendedid remains
    // false. 2147483939 is stored as -2147483357, and the export's unsigned cast writes the first
    // number again.
    config.set_canid(int32_t(id));
    config.set_name(m.capturedView(2).toString().toStdString());
    config.set_length(toInt(m.capturedView(3)));
    // A BO_ line says nothing about when to send, so each message gets the same trigger.
    config.set_triggertype(api::Periodic50Hz);
    config.set_extendedid(false);
    return config;
}

// Fills *signal only after the line has matched; on false it is untouched.
bool readSignal(const QString &line, ChannelManager *registry, api::SignalConfig *signal)
{
    const QRegularExpressionMatch m = signalPattern().match(line);
    if (!m.hasMatch())
        return false;
    const QString name = m.captured(1);
    const int length = toInt(m.capturedView(3));
    const bool bigEndian = m.capturedView(4) == u"0";
    // DBC gives the most significant bit of a big-endian signal, the configuration the least
    // significant: 7|16@0 is stored as start bit 8. Little-endian positions are taken as they are.
    int start = toInt(m.capturedView(2));
    if (bigEndian)
        start = configBigEndianStartBit(start, length);

    signal->set_bitstart(start);
    signal->set_length(length);
    signal->set_endianness(bigEndian ? api::BigEndian : api::LittleEndian);
    signal->set_issigned(m.capturedView(5) != u"+");
    signal->set_factor(storedFactor(toDouble(m.capturedView(6))));
    // An offset of 40 is stored as -40. Adding 0.0 keeps a plain 0 from being stored as -0.
    signal->set_offset(-toDouble(m.capturedView(7)) + 0.0);
    // 0 stands for no channel, which is also the answer without a registry.
    const CorvakId::Raw id = registry ? registry->findChannelIdByVariableName(name) : 0;
    if (id != 0) {
        // A bound signal keeps no name or unit of its own from the file, since the export asks the
        // channel for both first. An unbound one has to keep them, or they would be lost.
        signal->set_channelid(id);
        signal->set_dbcsignalname(std::string());
    } else {
        signal->set_dbcsignalname(name.toStdString());
        signal->set_dbcunits(m.capturedView(10).toString().toStdString());
    }
    return true;
}

QString groupNameFor(const QString &file, const QString &groupName)
{
    // baseName() stops at the first dot: "car.v2.dbc" gives the group name "car".
    return groupName.isEmpty() ? QFileInfo(file).baseName() : groupName;
}

} // namespace

// An unreadable file and a file without messages both give an empty list.
QList<api::CanTxConfig> readDbcMessages(const QString &file, ChannelManagerCommon *registry)
{
    QStringList lines;
    if (!DbcTextFile::readStatementLines(file, &lines))
        return {};
    // Null for a null registry or one that is no ChannelManager; the signals are then read all the
    // same, but none is bound to a channel.
    auto *channels = qobject_cast<ChannelManager *>(registry);
    QList<api::CanTxConfig> messages;
    // False after the pseudo-message or a BO_ line that does not read: their
    // signals belong to no message of the list.
    bool collecting = false;
    for (const QString &line : lines) {
        // The keyword has to be at the very start of the line. The export indents its SG_ lines,
        // so reading them back relies on readStatementLines() to remove the blanks.
        if (line.startsWith(u"BO_")) {
            std::optional<api::CanTxConfig> message = readMessage(line);
            collecting = message && !isIndependentSignalsId(uint32_t(message->canid()));
            if (collecting)
                messages.append(std::move(*message));
        } else if (line.startsWith(u"SG_")) {
            // While collecting is true the list has at least one message, which makes last() below
            // valid. A signal that does not read is dropped and its message stays.
            if (!collecting)
                continue;
            api::SignalConfig signal;
            if (readSignal(line, channels, &signal))
                *messages.last().add_signalconfigs() = std::move(signal);
        }
    }
    return messages;
}

namespace {

// A new group named for the file, with the file's messages in *messages; null
// when the file holds none.
template <typename Group>
std::shared_ptr<Group> newGroup(const QString &file, ChannelManagerCommon *registry, const QString &groupName,
                                QList<api::CanTxConfig> *messages)
{
    *messages = readDbcMessages(file, registry);
    // Covers the unreadable file too, so both cases end in this one warning.
    if (messages->isEmpty()) {
        qCWarning(lcConfiguration) << "Failed to parse DBC file:" << file;
        return nullptr;
    }
    auto group = std::make_shared<Group>();
    group->set_name(groupNameFor(file, groupName).toStdString());
    return group;
}

} // namespace

std::shared_ptr<api::CanTxMessageGroup> importDbcTxGroup(const QString &file, ChannelManagerCommon *registry,
                                                         const QString &groupName)
{
    QList<api::CanTxConfig> messages;
    auto group = newGroup<api::CanTxMessageGroup>(file, registry, groupName, &messages);
    if (!group)
        return nullptr;
    for (api::CanTxConfig &message : messages) {
        // Logged before the move below, which may leave the message without its name.
        qCInfo(lcConfiguration) << "Added TX config:" << QString::fromStdString(message.name())
                                << "Length:" << message.length();
        *group->add_configs() = std::move(message);
    }
    return group;
}

std::shared_ptr<api::CanRxMessageGroup> importDbcRxGroup(const QString &file, ChannelManagerCommon *registry,
                                                         const QString &groupName)
{
    QList<api::CanTxConfig> messages;
    auto group = newGroup<api::CanRxMessageGroup>(file, registry, groupName, &messages);
    if (!group)
        return nullptr;
    for (api::CanTxConfig &message : messages) {
        // Length, trigger and extended flag are not carried over. An extended identifier is still
        // recognisable by bit 31 of canid.
        api::CanRxConfig *config = group->add_configs();
        config->set_canid(message.canid());
        config->set_name(message.name());
        config->set_hasmultiplexor(message.hasmultiplexor());
        config->set_groupname_obsolete(message.groupname_obsolete());
        // Swap hands over the whole signal list without copying it; the local message is not used
        // afterwards.
        config->mutable_signalconfigs()->Swap(message.mutable_signalconfigs());
    }
    return group;
}

// Never returns null: an unreadable file gives an empty set of enums.
std::unique_ptr<api::UserEnums> importDbcEnums(const QString &file, uint32_t firstId)
{
    auto result = std::make_unique<api::UserEnums>();
    QStringList lines;
    if (!DbcTextFile::readStatementLines(file, &lines))
        return result;
    // By signal name, in the order the names first appear; a later line for a
    // name replaces its values.
    QList<api::UserEnum> enums;
    // Holds positions in the list, not pointers, so the entries stay valid when the list grows and
    // reallocates.
    QHash<QString, qsizetype> rowByName;
    for (const QString &line : lines) {
        if (!line.startsWith(u"VAL_"))
            continue;
        const QRegularExpressionMatch m = valuesPattern().match(line);
        if (!m.hasMatch())
            continue;
        api::UserEnum userEnum;
        // The message identifier in capture 1 is not used, so signals of the same name in
        // different messages share one enum.
        const QString name = m.captured(2);
        userEnum.set_name(name.toStdString());
        // The iterator reads a view into text held by m, so m has to outlive the loop.
        QRegularExpressionMatchIterator values = valuePattern().globalMatch(m.capturedView(3));
        while (values.hasNext()) {
            const QRegularExpressionMatch v = values.next();
            api::EnumValue *value = userEnum.add_values();
            value->set_value(toInt(v.capturedView(1)));
            value->set_name(v.capturedView(2).toString().toStdString());
        }
        // Skipped before the lookup, so a line without values cannot wipe out those read earlier.
        if (userEnum.values_size() == 0)
            continue;
        const auto row = rowByName.constFind(name);
        if (row != rowByName.cend()) {
            // Replacing in place keeps the first position: lines for A, B and A again give A, with
            // its later values, then B.
            enums[*row] = std::move(userEnum);
        } else {
            rowByName.insert(name, enums.size());
            enums.append(std::move(userEnum));
        }
    }
    // Identifiers are given out after repeated names have been merged, so they have no gaps: with
    // firstId 100, three names get 100, 101 and 102.
    uint32_t id = firstId;
    for (api::UserEnum &userEnum : enums) {
        userEnum.set_id(id);
        qCInfo(lcConfiguration) << "Extracted enum:" << QString::fromStdString(userEnum.name()) << "with"
                                << userEnum.values_size() << "values (ID:" << id << ")";
        *result->add_enums() = std::move(userEnum);
        ++id;
    }
    return result;
}
