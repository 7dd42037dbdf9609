/*
 * Holds plain values without signals, so a change made through a setter reaches a view only if the
 * holder reports it; the returned bool tells whether there is anything to report.
 */
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// One named keyboard shortcut: a value type, its properties the roles of the
// shortcut list.
class KeyboardShortcut
{
    // In a ListModel the order of these properties fixes the role numbers: name is Qt::UserRole,
    // keyName Qt::UserRole + 3.
    Q_GADGET
    Q_PROPERTY(QString name READ name WRITE set_name)
    Q_PROPERTY(QString description READ description WRITE set_description)
    Q_PROPERTY(uint key READ key WRITE set_key)
    Q_PROPERTY(QString keyName READ keyName WRITE set_keyName)
public:
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    uint key() const { return m_key; }
    QString keyName() const { return m_keyName; }

    bool set_name(const QString &name);
    bool set_description(const QString &description);
    bool set_key(uint key);
    bool set_keyName(const QString &keyName);

private:
    QString m_name;
    QString m_description;
    uint m_key = 0;
    QString m_keyName;
};

Q_DECLARE_METATYPE(KeyboardShortcut)
