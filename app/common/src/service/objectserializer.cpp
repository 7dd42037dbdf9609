/*
 * Copies an object's properties to and from JSON by walking its meta-object, so a class needs no
 * storage code of its own. Values pass through QVariant both ways, and the text through the
 * sealed-file functions.
 */
#include "objectserializer.h"

#include "sealedbytes.h"

#include <QFile>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>

ObjectSerializer::ObjectSerializer(QString folder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder))
{}

QString ObjectSerializer::pathOf(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

void ObjectSerializer::save(QObject *object, QString name)
{
    if (!object)
        return;
    QJsonObject json;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        if (!value.isValid() || value.metaType() == QMetaType::fromType<QJSValue>())
            continue;
        json.insert(QString::fromLatin1(property.name()), QJsonValue::fromVariant(value));
    }
    writeSealedFile(pathOf(name), QJsonDocument(json).toJson(QJsonDocument::Indented));
}

bool ObjectSerializer::load(QObject *object, QString name)
{
    QByteArray plain;
    if (!object || !readSealedFile(pathOf(name), plain))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plain, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    // Valid JSON that is not an object yields an empty one here: no property is written and the
    // result is still true.
    const QJsonObject json = document.object();
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const auto member = json.constFind(QString::fromLatin1(property.name()));
        // A property without a member keeps its present value, so a file saved before the property
        // existed still loads.
        if (member == json.constEnd() || member->isNull())
            continue;
        // The result is not looked at: a property that refuses the write does not make load fail.
        property.write(object, member->toVariant());
    }
    return true;
}

void ObjectSerializer::clear(QString name)
{
    QFile::remove(pathOf(name));
}
