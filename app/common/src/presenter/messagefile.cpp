/*
 * Stores one protobuf message as a whole binary file and reads it back, reporting failure, a null
 * message included, through the bool result.
 */
#include "messagefile.h"
#include "logcategories.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <google/protobuf/message.h>

bool readMessageFromFile(const QString &path, std::shared_ptr<google::protobuf::Message> msg)
{
    if (!msg)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (!msg->ParseFromFileDescriptor(file.handle())) {
        // A failed parse can leave the fields read before the error, so they are dropped.
        msg->Clear();
        return false;
    }
    return true;
}

bool writeMessageToFile(const QString &path, std::shared_ptr<google::protobuf::Message> msg)
{
    if (!msg)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCInfo(lcConfiguration) << "Failed to open file for writing" << path;
        return false;
    }
    // Encoded in memory first, so a message that fails to serialize never reaches the commit.
    std::string bytes;
    if (!msg->SerializeToString(&bytes)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        file.cancelWriting();
        qCInfo(lcConfiguration) << "Failed to write file" << path << file.errorString();
        return false;
    }
    // Until the commit succeeds, the file at path keeps its old content.
    if (!file.commit()) {
        qCInfo(lcConfiguration) << "Failed to write file" << path << file.errorString();
        return false;
    }
    return true;
}
