#pragma once

#include <QAbstractListModel>
#include <QMap>

#include <memory>

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
} // namespace google::protobuf

// One repeated message field of a message held by shared pointer, as a list
// model with one role per singular field of the element type. It does not
// follow later changes of the message: the owner sets the message again.
class ProtobufListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
public:
    explicit ProtobufListModel(QObject *parent = nullptr);
    ~ProtobufListModel() override;

    int length() const { return m_length; }
    void setMessage(std::shared_ptr<google::protobuf::Message> message, const char *fieldName);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void lengthChanged(int length);

private:
    void setLength(int length);

    int m_length = 0;
    std::shared_ptr<google::protobuf::Message> m_message;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    const google::protobuf::Reflection *m_reflection = nullptr;
    mutable QMap<int, QString> m_roleFieldNames;
};
