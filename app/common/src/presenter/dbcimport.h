#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class ChannelManagerCommon;

namespace api {
class CanRxMessageGroup;
class CanTxConfig;
class CanTxMessageGroup;
class UserEnums;
} // namespace api

// CAN databases in DBC text read into the configuration: the BO_ and SG_
// lines become a message group, the VAL_ lines user enumerations. Everything
// else in the file is skipped. Signals named like a channel's variable name
// bind to that channel (only with a ChannelManager as registry).
//
// Beyond the plain line format, real files are read as their tools mean them:
// UTF-8 with Windows-1252 for lines that are not UTF-8 (or UTF-16 by its byte
// order mark); only a comment's string (CM_, up to its closing ", followed by
// ";" or ending a line) runs over several lines, and the lines inside it are
// not statements; \" in a string is read as a single quote, but a comment's
// \"; closes it (a Windows folder name); factors and offsets that are no finite
// number read as 0; the pseudo-message of signals without a message
// (0xC0000000 or 0x40000000) and its signals are left out, as are the signals
// of a BO_ line that does not read.

// A null group when the file holds no message.
std::shared_ptr<api::CanRxMessageGroup> importDbcRxGroup(const QString &file, ChannelManagerCommon *registry,
                                                         const QString &groupName);
std::shared_ptr<api::CanTxMessageGroup> importDbcTxGroup(const QString &file, ChannelManagerCommon *registry,
                                                         const QString &groupName);
QList<api::CanTxConfig> readDbcMessages(const QString &file, ChannelManagerCommon *registry);
// Numbered from firstId in the order their signal names first appear.
std::unique_ptr<api::UserEnums> importDbcEnums(const QString &file, uint32_t firstId);
