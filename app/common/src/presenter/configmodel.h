#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QString>

namespace google::protobuf {
class Descriptor;
class Message;
} // namespace google::protobuf

class ConfigRoot;
Q_MOC_INCLUDE("configroot.h")

// The message at a configuration path as a property map, rebuilt after every
// change of the root that concerns it; QML binds to fields by name.
class ConfigModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(QQmlPropertyMap *data READ data WRITE set_data NOTIFY dataChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
public:
    explicit ConfigModel(QObject *parent = nullptr);
    ~ConfigModel() override;

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const { return m_path; }
    QQmlPropertyMap *data() const { return m_data; }
    bool valid() const { return m_valid; }

signals:
    void pathChanged(QString path);
    void dataChanged(QQmlPropertyMap *data);
    void validChanged(bool valid);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_path(QString path);
    bool set_data(QQmlPropertyMap *data);
    void rootEndInsertRows(QString path);
    void rootEndRemoveRows(QString path);
    void rootDataChanged(QString path);

private:
    // Resolves the path again and rebuilds the map from what it names.
    void reload();
    void resolvePath();
    void rebuildData();
    void fillMap(QQmlPropertyMap *map);
    void clearResolution();
    void setValid(bool valid);

    QString m_path;
    QQmlPropertyMap *m_data = nullptr;
    bool m_valid = false;
    google::protobuf::Message *m_message = nullptr;
    const google::protobuf::Descriptor *m_descriptor = nullptr;
    QPointer<ConfigRoot> m_root;
};
