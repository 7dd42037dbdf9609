#pragma once

#include <QObject>
#include <QString>

// Keeps the properties of an object (a style singleton, say) as indented JSON
// in a sealed file named by the caller, inside one folder.
class ObjectSerializer : public QObject
{
    Q_OBJECT
public:
    explicit ObjectSerializer(QString folder, QObject *parent = nullptr);

public slots:
    // Every readable property with a valid, non-JavaScript value, keyed by name
    // in meta-object order (objectName included).
    void save(QObject *object, QString name);
    // Writes each non-null member into the property of its name. False for a
    // missing, tampered or unreadable file and for text that is not JSON; the
    // object is then unchanged.
    bool load(QObject *object, QString name);
    void clear(QString name);

private:
    QString pathOf(const QString &name) const;

    QString m_folder;
};
