#pragma once

#include "configurationpresenter.h"
#include "protobufreflection.h"

#include <QObject>
#include <QString>

#include <memory>

namespace google::protobuf {
class EnumDescriptor;
class Message;
} // namespace google::protobuf

Q_DECLARE_OPAQUE_POINTER(google::protobuf::Message *)

// One root message of the configuration. The presenter's commands change the
// mounted message in place and announce each change with the path signals
// below, which the configuration models turn into item-model notifications.
class ConfigRoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(google::protobuf::Message *message READ message NOTIFY messageChanged)
    // Which root this is, so that QML sends a list's commands to its own root.
    Q_PROPERTY(ConfigurationPresenter::ConfigType type READ type CONSTANT)
public:
    ConfigRoot(ConfigurationPresenter::ConfigType type, QString package,
               const google::protobuf::EnumDescriptor *anchor, QObject *parent = nullptr);
    ~ConfigRoot() override;

    google::protobuf::Message *message() const { return m_message.get(); }
    std::shared_ptr<google::protobuf::Message> sharedMessage() const { return m_message; }
    // Only after isValid() returned true.
    google::protobuf::Message *mutableMessage() const;
    void setMessage(std::shared_ptr<google::protobuf::Message> message);
    void clear();
    bool isValid() const { return bool(m_message); }

    ConfigurationPresenter::ConfigType type() const { return m_type; }
    const google::protobuf::EnumDescriptor *descriptor() const { return m_anchor; }
    QString package() const { return m_package; }

    // How a path this root announced stands to a model's path, the negative
    // indices of both counted in the mounted message as it is now.
    PathRelation relationOf(const QString &announcedPath, const QString &modelPath) const;

signals:
    void messageChanged();
    // Row signals name the repeated field itself (no index in the last piece).
    void beginInsertRows(QString path, int first, int last);
    void endInsertRows(QString path);
    void beginRemoveRows(QString path, int first, int last);
    void endRemoveRows(QString path);
    void dataChanged(QString path);

private:
    QString m_package;
    const google::protobuf::EnumDescriptor *m_anchor = nullptr;
    std::shared_ptr<google::protobuf::Message> m_message;
    ConfigurationPresenter::ConfigType m_type;
};
