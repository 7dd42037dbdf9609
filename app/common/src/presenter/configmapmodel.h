/*
 * Offers QML a lookup by key in a list: root, path, keyField and key go in, while data, dataPath,
 * length, valid and missingKey come out. The inputs may be set in any order, since each change
 * starts the lookup anew. Between signals of the root the model keeps raw pointers into the root's
 * message, so a change above the list has to refresh them before they are read.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QString>
#include <QVariant>

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
} // namespace google::protobuf

class ConfigRoot;
// Lets moc see the full ConfigRoot type for the root property, while includers of this header need
// only the forward declaration.
Q_MOC_INCLUDE("configroot.h")

// The first element of a repeated message field whose key field holds a given
// value, published as a property map together with its path.
class ConfigMapModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(QString keyField READ keyField WRITE set_keyField NOTIFY keyFieldChanged)
    Q_PROPERTY(QVariant key READ key WRITE set_key NOTIFY keyChanged)
    Q_PROPERTY(QQmlPropertyMap *data READ data WRITE set_data NOTIFY dataChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(QString dataPath READ dataPath NOTIFY dataPathChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(bool missingKey READ missingKey NOTIFY missingKeyChanged)
public:
    explicit ConfigMapModel(QObject *parent = nullptr);
    ~ConfigMapModel() override;

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const { return m_path; }
    QString keyField() const { return m_keyField; }
    QVariant key() const { return m_key; }
    QQmlPropertyMap *data() const { return m_data; }
    bool valid() const { return m_valid; }
    QString dataPath() const { return m_dataPath; }
    int length() const { return m_length; }
    bool missingKey() const { return m_missingKey; }

signals:
    void pathChanged(QString path);
    void keyFieldChanged(QString keyField);
    void keyChanged(QVariant key);
    void dataChanged(QQmlPropertyMap *data);
    void validChanged(bool valid);
    void dataPathChanged(QString dataPath);
    void lengthChanged(int length);
    void missingKeyChanged(bool missingKey);
    void rootChanged(ConfigRoot *root);
    // An internal step rather than a property's notification: it follows each successful
    // resolution and starts the search.
    void pathResolved();

public slots:
    // The setters return true only if the value differed and the change was signalled.
    bool set_path(QString path);
    bool set_keyField(QString keyField);
    bool set_key(QVariant key);
    bool set_data(QQmlPropertyMap *data);
    void rootBeginInsertRows(QString path, int first, int last);
    void rootEndInsertRows(QString path);
    void rootBeginRemoveRows(QString path, int first, int last);
    void rootEndRemoveRows(QString path);
    void rootDataChanged(QString path);

private:
    void resolvePath();
    void findKey();
    bool reResolvedForAncestor(const QString &path);
    void clearResolution();
    void setValid(bool valid);
    void setDataPath(const QString &dataPath);
    void setLength(int length);
    void setMissingKey(bool missingKey);

    QString m_path;
    QString m_keyField;
    QVariant m_key;
    // Maps built by the search are children of this model; a replaced one is deleted later.
    QQmlPropertyMap *m_data = nullptr;
    bool m_valid = false;
    // The model's path with the row of the match appended, such as [2] for the third element;
    // empty after a failed resolution.
    QString m_dataPath;
    int m_length = 0;
    // True only if the list and its key field were found but no element holds the key; a path that
    // does not resolve leaves it false.
    bool m_missingKey = false;
    // Points into the message held by the root and is never deleted here.
    google::protobuf::Message *m_parent = nullptr;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    const google::protobuf::Reflection *m_reflection = nullptr;
    // Not owned; becomes null by itself when the root is destroyed.
    QPointer<ConfigRoot> m_root;
};
