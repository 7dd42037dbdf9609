/*
 * Serves a growing list of chat messages through Qt's model interface: append() announces and
 * stores a row, data() answers for it by role, and roleNames() gives the names QML delegates use.
 */
#include "chatmessagemodel.h"

ChatMessageModel::ChatMessageModel(QObject *parent) : QAbstractListModel(parent) {}

int ChatMessageModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(messages.size());
}

QVariant ChatMessageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= messages.size())
        return QVariant();
    const ChatMessage &m = messages.at(index.row());
    switch (role) {
    case DisplayRole:
        return QString(m.senderName + QStringLiteral(": ") + m.messageText);
    case SenderNameRole:
        return m.senderName;
    case TextRole:
        return m.messageText;
    case IsOwnRole:
        return m.isOwn;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ChatMessageModel::roleNames() const
{
    return {
        {DisplayRole, "display"},
        {SenderNameRole, "senderName"},
        {TextRole, "messageText"},
        {IsOwnRole, "isOwn"},
    };
}

void ChatMessageModel::append(const ChatMessage &message)
{
    const int row = int(messages.size());
    // First and last row are inclusive: with three messages stored, both are 3.
    beginInsertRows(QModelIndex(), row, row);
    messages.append(message);
    endInsertRows();
}
