#pragma once

#include <QQmlPropertyMap>

#include <memory>

namespace google::protobuf {
class Message;
} // namespace google::protobuf

// The singular scalar fields of one message as a property map; a value that
// QML writes is written back into the message and announced with userEdited.
class ProtobufMapModel : public QQmlPropertyMap
{
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap *data READ data WRITE set_data NOTIFY dataChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
public:
    explicit ProtobufMapModel(QObject *parent = nullptr);
    ~ProtobufMapModel() override;

    QQmlPropertyMap *data() const { return m_data; }
    bool valid() const { return m_valid; }
    void setMessage(std::shared_ptr<google::protobuf::Message> message);

signals:
    void dataChanged(QQmlPropertyMap *data);
    void validChanged(bool valid);
    void userEdited(std::shared_ptr<google::protobuf::Message> message);

public slots:
    bool set_data(QQmlPropertyMap *data);
    void modifyProtobufObject(QString key, QVariant value);

private:
    QQmlPropertyMap *m_data = nullptr;
    bool m_valid = false;
    std::shared_ptr<google::protobuf::Message> m_message;
};
