#pragma once

#include <QString>

#include <memory>

namespace google::protobuf {
class Message;
} // namespace google::protobuf

// Reads the whole file as the binary encoding of msg. False when the file
// cannot be opened or does not parse; msg is then left empty rather than half
// filled.
bool readMessageFromFile(const QString &path, std::shared_ptr<google::protobuf::Message> msg);

// Writes the binary encoding of msg, atomically: the file is either the old one
// or the complete new one, never a torn write.
bool writeMessageToFile(const QString &path, std::shared_ptr<google::protobuf::Message> msg);
