#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

// One row of the chat history.
struct ChatMessage
{
    QString senderName;
    QString messageText;
    bool isOwn = false;
};

// The chat history of one text client, in arrival order. Rows are only ever
// appended, by the client; the history lives as long as the client and survives
// reconnecting.
class ChatMessageModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum MessageRole
    {
        DisplayRole = Qt::DisplayRole,
        SenderNameRole = Qt::UserRole + 1,
        TextRole,
        IsOwnRole,
    };
    Q_ENUM(MessageRole)

    explicit ChatMessageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const ChatMessage &message);

private:
    QList<ChatMessage> messages;
};
