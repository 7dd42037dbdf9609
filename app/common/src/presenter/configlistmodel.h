#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QString>

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
} // namespace google::protobuf

class ConfigRoot;
Q_MOC_INCLUDE("configroot.h")

// One repeated field of a configuration root as a list model: one row per
// element. It never writes; it follows the root's path signals.
class ConfigListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
public:
    enum Roles
    {
        PathRole = Qt::UserRole,
        ModelDataRole,
        FirstFieldRole,
    };

    explicit ConfigListModel(QObject *parent = nullptr);
    ~ConfigListModel() override;

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const { return m_path; }
    bool valid() const { return m_valid; }
    int length() const { return m_length; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void pathChanged(QString path);
    void validChanged(bool valid);
    void lengthChanged(int length);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_path(QString path);
    QVariant value(QString role, int row);
    void rootBeginInsertRows(QString path, int first, int last);
    void rootEndInsertRows(QString path);
    void rootBeginRemoveRows(QString path, int first, int last);
    void rootEndRemoveRows(QString path);
    void rootDataChanged(QString path);

protected:
    // Every change notification of rows goes through here, so that a derived
    // model can present other role numbers.
    virtual void notifyDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QList<int> &roles);

private:
    void resolvePath();
    void clearResolution();
    void buildRoleNames() const;
    void publishLength();
    void setValid(bool valid);
    QVariant elementField(int row, const QString &name, bool splitSubfields) const;
    QVariant elementValue(int row) const;
    bool movesOwnElement(const QString &listPath, int first) const;
    // Whether a row change the root begins at path is this model's own.
    bool beginsOwnRowChange(const QString &path, int first);
    void announceRowPaths();
    void ancestorRowsChanged(const QString &path);

    QString m_path;
    // m_path with its negative indices counted at the last resolution.
    QString m_resolvedPath;
    bool m_valid = false;
    int m_length = 0;
    google::protobuf::Message *m_parent = nullptr;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    const google::protobuf::Reflection *m_reflection = nullptr;
    mutable QHash<int, QByteArray> m_roleNames;
    // The converted message elements by row, until the next change.
    mutable QHash<int, QVariant> m_elementValues;
    QPointer<ConfigRoot> m_root;
    bool m_inserting = false;
    bool m_removing = false;
    bool m_ancestorMoved = true;
};
