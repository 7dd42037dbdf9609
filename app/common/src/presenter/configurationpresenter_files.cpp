// FileSave and FileLoad: one message of a configuration root to and from a
// sealed part file.
#include "configroot.h"
#include "configurationpresenter.h"
#include "logcategories.h"
#include "protobufreflection.h"
#include "sealedpartfile.h"

#include <QDebug>
#include <QDir>
#include <QUrl>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// The local file a command's value names: a file URL, or an absolute path
// without a scheme (Qt's own save dialog gives a typed file name so).
QString localFileOf(const QString &fileUrl)
{
    const QUrl url(fileUrl);
    if (url.scheme().isEmpty()) {
        const QString path = url.path(QUrl::FullyDecoded);
        return QDir::isAbsolutePath(path) ? path : QString();
    }
    return url.toLocalFile();
}

QString partHeaderOf(const Message &message)
{
    return QString::fromStdString(message.GetTypeName()) + QStringLiteral(" 1");
}

const FieldDescriptor *fieldNamed(const Message *message, const QString &name)
{
    return message->GetDescriptor()->FindFieldByName(name.toStdString());
}

// Where a loaded part goes, and how its arrival is announced.
struct LoadTarget
{
    enum Kind
    {
        None,
        Parent,
        Element,
        NewElement,
        Singular,
    };
    Kind kind = None;
    Message *message = nullptr;
};

// Chooses the target by the last path piece. A new element is added (between
// the row signals' begin, emitted here, and their end, emitted by the caller).
LoadTarget loadTargetOf(ConfigRoot *root, Message *parent, const QString &path, const QString &last)
{
    if (last.isEmpty())
        return {LoadTarget::Parent, parent};
    if (last.contains(QLatin1Char('['))) {
        const auto [name, index] = splitIndex(last);
        const FieldDescriptor *field = fieldNamed(parent, name);
        if (!field) {
            qCInfo(lcConfiguration) << "Invalid field" << last;
            return {};
        }
        if (!field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || index < 0 ||
            index >= fieldSize(parent, field)) {
            qCInfo(lcConfiguration) << "Failed to get indexed message";
            return {};
        }
        return {LoadTarget::Element, parent->GetReflection()->MutableRepeatedMessage(parent, field, index)};
    }
    const FieldDescriptor *field = fieldNamed(parent, last);
    if (!field || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return {};
    if (!field->is_repeated())
        return {LoadTarget::Singular, parent->GetReflection()->MutableMessage(parent, field)};
    const int n = fieldSize(parent, field);
    emit root->beginInsertRows(path, n, n);
    return {LoadTarget::NewElement, parent->GetReflection()->AddMessage(parent, field)};
}

} // namespace

bool ConfigurationPresenter::fileSave(ConfigRoot *root, const QString &path, const QString &fileUrl)
{
    const QString localPath = localFileOf(fileUrl);
    Message *message = messageAtPath(root->mutableMessage(), path);
    if (!message) {
        qCInfo(lcConfiguration) << "Invalid path" << path;
        return false;
    }
    std::string bytes;
    const bool written =
        message->SerializeToString(&bytes) &&
        writeSealedPartFile(localPath, partHeaderOf(*message), QByteArray::fromStdString(bytes));
    if (!written)
        qCInfo(lcConfiguration) << "Failed to save file" << fileUrl;
    return written;
}

bool ConfigurationPresenter::fileLoad(ConfigRoot *root, const QString &path, const QString &fileUrl)
{
    const QString localPath = localFileOf(fileUrl);
    const auto [parentPath, last] = splitLastPathPiece(path);
    // The file is read before the path is looked at: a bad file changes nothing.
    const SealedPartFile part = readSealedPartFile(localPath);
    if (!part.ok) {
        if (!part.openError.isEmpty())
            qCInfo(lcConfiguration) << "Cannot open file" << fileUrl << part.openError;
        qCInfo(lcConfiguration) << "Failed to load file";
        return false;
    }
    Message *parent = messageAtPath(root->mutableMessage(), parentPath);
    if (!parent) {
        qCInfo(lcConfiguration) << "Invalid path" << path;
        return false;
    }
    const LoadTarget target = loadTargetOf(root, parent, path, last);
    if (target.kind == LoadTarget::None)
        return false;
    // A singular field takes whatever the file holds.
    if (target.kind != LoadTarget::Singular && part.header != partHeaderOf(*target.message))
        qCInfo(lcConfiguration) << "Incorrect message type";
    if (!target.message->ParseFromArray(part.message.constData(), int(part.message.size())))
        qCInfo(lcConfiguration) << "Failed to parse load file contents";
    switch (target.kind) {
    case LoadTarget::Parent:
        emit root->messageChanged();
        break;
    case LoadTarget::NewElement:
        emit root->endInsertRows(path);
        break;
    default:
        emit root->dataChanged(path);
        break;
    }
    return true;
}
