#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QString>

namespace google::protobuf {
class EnumDescriptor;
} // namespace google::protobuf

class ConfigRoot;
Q_MOC_INCLUDE("configroot.h")

// The values of one enum type of the configuration schema, found by its short
// name, for combo boxes: a number and a display text per row.
class ConfigEnumListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(ConfigRoot *root READ root WRITE set_root NOTIFY rootChanged)
public:
    enum Roles
    {
        NumberRole = Qt::UserRole,
        TextRole,
    };

    explicit ConfigEnumListModel(QObject *parent = nullptr);
    ~ConfigEnumListModel() override;

    QString name() const { return m_name; }
    ConfigRoot *root() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // NoGauge -> "No Gauge", Periodic10Hz -> "Periodic 10 Hz", SetLED3 -> "Set LED 3".
    static QString enumDisplayText(const QString &name);

signals:
    void nameChanged(QString name);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_name(QString name);
    bool set_root(ConfigRoot *root);
    QString numberToText(int number);
    int textToNumber(QString text);

private:
    void resolveEnum();

    QString m_name;
    QPointer<ConfigRoot> m_root;
    const google::protobuf::EnumDescriptor *m_enum = nullptr;
};
