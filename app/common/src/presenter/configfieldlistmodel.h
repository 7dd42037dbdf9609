/*
 * Declares a read-only flat model whose rows follow a repeated field inside a message that the
 * model does not own. Root and path are the inputs, and valid tells whether together they name a
 * repeated field. The root slots receive the root's change notices, with begin and end calls in
 * pairs.
 */
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QString>

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
} // namespace google::protobuf

class ConfigRoot;
// Lets moc see the full type behind the root property, while this header gets by with the forward
// declaration.
Q_MOC_INCLUDE("configroot.h")

// The values of one repeated field of a configuration root (such as a table's
// header values) through the display role.
class ConfigFieldListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
public:
    explicit ConfigFieldListModel(QObject *parent = nullptr);
    ~ConfigFieldListModel() override;

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const { return m_path; }
    bool valid() const { return m_valid; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    void pathChanged(QString path);
    void validChanged(bool valid);
    void rootChanged(ConfigRoot *root);

public slots:
    // Returns whether the path changed; setting the same path again does not resolve it anew.
    bool set_path(QString path);
    void rootBeginInsertRows(QString path, int first, int last);
    void rootEndInsertRows(QString path);
    void rootBeginRemoveRows(QString path, int first, int last);
    void rootEndRemoveRows(QString path);
    void rootDataChanged(QString path);

private:
    void resolvePath();
    void clearResolution();
    void setValid(bool valid);
    bool reResolvedForAncestor(const QString &path);

    QString m_path;
    bool m_valid = false;
    // Not owned: it points into the root's message and has to be found again after a change above
    // the field.
    google::protobuf::Message *m_parent = nullptr;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    const google::protobuf::Reflection *m_reflection = nullptr;
    // Turns null by itself when the root is destroyed.
    QPointer<ConfigRoot> m_root;
    // At most one of the two flags is set, because a begin notice is ignored while either is.
    bool m_inserting = false;
    bool m_removing = false;
};
