#pragma once

#include <QSet>
#include <QString>

#include <cstdint>

class ChannelManagerCommon;
class QTextStream;

namespace api {
class CanRxConfig;
class CanRxMessageGroup;
class CanTxConfig;
class CanTxMessageGroup;
class SignalConfig;
} // namespace api

// CAN message groups written as DBC text: a fixed header, one BO_ entry per
// message (its own transmitter) and one SG_ line per signal. Signals bound to a
// channel take the channel's variable name and unit; the registry may be null.
// The target is a "file:" URL; the file is replaced atomically (written in
// place where its folder takes no new file), and false means it could not be
// written.
bool exportDbcRx(const api::CanRxMessageGroup &group, const QString &fileUrl, ChannelManagerCommon *registry);
bool exportDbcTx(const api::CanTxMessageGroup &group, const QString &fileUrl, ChannelManagerCommon *registry);

// The receiving and placeholder transmitting node of every entry.
inline constexpr char16_t dbcPlaceholderNode[] = u"Vector__XXX";

void writeDbcHeader(QTextStream &out, const QSet<QString> &nodeNames);
QString formatDbcRxMessage(const api::CanRxConfig &config, ChannelManagerCommon *registry);
QString formatDbcTxMessage(const api::CanTxConfig &config, ChannelManagerCommon *registry, bool extendedId);
QString formatDbcSignal(const api::SignalConfig &signal, uint32_t messageId, ChannelManagerCommon *registry);

// DBC strings have no escape: a double quote would end one early.
QString dbcStringText(QString text);

// A message, node or signal name as DBC reads one: trimmed, each character
// other than an ASCII letter, digit or "_" written as "_" (DBC and the import
// read no other), with "_" before a leading digit; an empty name gives "_".
// Names that come out the same are all written: the file keeps every entry.
QString dbcIdentifier(const QString &name);

// The start bit DBC writes for a big-endian signal (its most significant bit)
// from the configured position of its least significant bit, and back.
int dbcBigEndianStartBit(int leastSignificantBit, int length);
int configBigEndianStartBit(int dbcStartBit, int length);
