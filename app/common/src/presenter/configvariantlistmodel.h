#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

class ConfigRoot;
Q_MOC_INCLUDE("configroot.h")

// The elements of one repeated message field as a plain list of maps (the
// scalar fields of each element by name), for views that only need values.
class ConfigVariantListModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(QVariantList list READ list NOTIFY listChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
public:
    explicit ConfigVariantListModel(QObject *parent = nullptr);
    ~ConfigVariantListModel() override;

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const { return m_path; }
    QVariantList list() const { return m_list; }
    bool valid() const { return m_valid; }

signals:
    void pathChanged(QString path);
    void listChanged(QVariantList list);
    void validChanged(bool valid);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_path(QString path);
    void rootEndInsertRows(QString path);
    void rootEndRemoveRows(QString path);
    void rootDataChanged(QString path);

private:
    void refresh();
    void setList(const QVariantList &list);
    void setValid(bool valid);

    QString m_path;
    QVariantList m_list;
    bool m_valid = false;
    QPointer<ConfigRoot> m_root;
};
