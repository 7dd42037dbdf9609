/*
 * Looks in the repeated field at a path of the root's message for the first element with the
 * wanted key, and publishes that element's single scalar fields as a property map. A change of
 * path, key field or key runs resolvePath, which caches where the field is and emits pathResolved;
 * that signal starts findKey, which does the search. The root's signals lead back into the same
 * two steps: resolvePath after a change above the field, findKey alone when the announced path
 * begins with the model's. The three cached protobuf pointers carry the first step's result to the
 * second and are set and cleared together.
 */
#include "configmapmodel.h"
#include "logcategories.h"

#include "configroothandlers.h"
#include "protobufreflection.h"

#include <QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

ConfigMapModel::ConfigMapModel(QObject *parent) : QObject(parent)
{
    connect(this, &ConfigMapModel::pathChanged, this, &ConfigMapModel::resolvePath);
    connect(this, &ConfigMapModel::keyFieldChanged, this, &ConfigMapModel::resolvePath);
    connect(this, &ConfigMapModel::keyChanged, this, &ConfigMapModel::resolvePath);
    // The search hangs on this signal alone, so a resolution that fails never reaches findKey and
    // ends in clearResolution instead.
    connect(this, &ConfigMapModel::pathResolved, this, &ConfigMapModel::findKey);
}

ConfigMapModel::~ConfigMapModel() = default;

void ConfigMapModel::setRoot(ConfigRoot *root)
{
    // Designated initialisers must keep the order in which ConfigRootHandlers declares its
    // members. The resolve entry also runs when the root mounts another message or drops its
    // message.
    const ConfigRootHandlers<ConfigMapModel> handlers{
        .resolve = &ConfigMapModel::resolvePath,
        .beginInsertRows = &ConfigMapModel::rootBeginInsertRows,
        .endInsertRows = &ConfigMapModel::rootEndInsertRows,
        .beginRemoveRows = &ConfigMapModel::rootBeginRemoveRows,
        .endRemoveRows = &ConfigMapModel::rootEndRemoveRows,
        .dataChanged = &ConfigMapModel::rootDataChanged,
    };
    handlers.setRoot(this, m_root, root);
}

bool ConfigMapModel::set_path(QString path)
{
    // An equal value returns before the signal, which spares a search and stops QML bindings from
    // triggering each other endlessly.
    if (path == m_path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

bool ConfigMapModel::set_keyField(QString keyField)
{
    if (keyField == m_keyField)
        return false;
    m_keyField = keyField;
    emit keyFieldChanged(m_keyField);
    return true;
}

bool ConfigMapModel::set_key(QVariant key)
{
    if (key == m_key)
        return false;
    m_key = key;
    emit keyChanged(m_key);
    return true;
}

bool ConfigMapModel::set_data(QQmlPropertyMap *data)
{
    if (data == m_data)
        return false;
    // No search starts here; a map set from outside stands until findKey next finds a match.
    m_data = data;
    emit dataChanged(m_data);
    return true;
}

void ConfigMapModel::resolvePath()
{
    if (m_path.isEmpty() || !m_root || !m_root->message()) {
        clearResolution();
        return;
    }
    const auto [parent, field] = fieldAtPath(m_root->message(), m_path);
    if (!field) {
        clearResolution();
        return;
    }
    m_parent = parent;
    m_field = field;
    m_reflection = parent->GetReflection();
    // Emitted even if the same field was found as before, since the key or the key field's name
    // may be what changed.
    emit pathResolved();
}

void ConfigMapModel::findKey()
{
    // The root's signals can call findKey directly, when no path has been resolved yet or the last
    // attempt failed.
    if (!m_parent || !m_field || !m_reflection) {
        clearResolution();
        return;
    }
    if (!m_field->is_repeated()) {
        qCInfo(lcConfiguration) << "ConfigMapModel must point at a repeated field";
        clearResolution();
        return;
    }
    // Only message elements have a message type to look the name up in. Lists of plain values get
    // a null key field and so take the same exit as an unknown name.
    const FieldDescriptor *keyField = m_field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE
                                          ? m_field->message_type()->FindFieldByName(m_keyField.toStdString())
                                          : nullptr;
    if (!keyField) {
        qCInfo(lcConfiguration) << "Failed to get key field descriptor, invalid key name?";
        clearResolution();
        return;
    }
    const int n = m_reflection->FieldSize(*m_parent, m_field);
    // The length is published before the search and holds whether or not an element matches.
    setLength(n);
    bool found = false;
    for (int i = 0; i < n && !found; ++i) {
        const Message &element = m_reflection->GetRepeatedMessage(*m_parent, m_field, i);
        // Both sides are QVariants, so the key must compare equal to what fieldValue returns for
        // the field. With keys 3, 7, 7 and a wanted 7, the search stops at i = 1 and the third
        // element is not read.
        if (fieldValue(&element, keyField) != m_key)
            continue;
        found = true;
        auto *map = new QQmlPropertyMap(this);
        QVariantHash entries;
        const google::protobuf::Descriptor *type = element.GetDescriptor();
        for (int f = 0; f < type->field_count(); ++f) {
            const FieldDescriptor *field = type->field(f);
            if (!field->is_repeated() && field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
                entries.insert(QString::fromStdString(field->name()), fieldValue(&element, field));
        }
        map->insert(entries);
        // Deletion waits for the event loop because QML bindings may still be reading the old map
        // until dataChanged has moved them to the new one.
        if (m_data)
            m_data->deleteLater();
        m_data = map;
        emit dataChanged(m_data);
        // Set after the map is in place, so that a receiver of validChanged already reads the new
        // data.
        setValid(true);
        setDataPath(QStringLiteral("%1[%2]").arg(m_path).arg(i));
    }
    setMissingKey(!found);
}

void ConfigMapModel::clearResolution()
{
    // The pointers go first, so that slots run by the signals below cannot reach a message through
    // them.
    m_parent = nullptr;
    m_field = nullptr;
    m_reflection = nullptr;
    setValid(false);
    setDataPath(QString());
    setMissingKey(false);
    setLength(0);
}

void ConfigMapModel::setValid(bool valid)
{
    if (valid == m_valid)
        return;
    m_valid = valid;
    emit validChanged(m_valid);
}

void ConfigMapModel::setDataPath(const QString &dataPath)
{
    if (dataPath == m_dataPath)
        return;
    m_dataPath = dataPath;
    emit dataPathChanged(m_dataPath);
}

void ConfigMapModel::setLength(int length)
{
    if (length == m_length)
        return;
    m_length = length;
    emit lengthChanged(m_length);
}

void ConfigMapModel::setMissingKey(bool missingKey)
{
    if (missingKey == m_missingKey)
        return;
    m_missingKey = missingKey;
    emit missingKeyChanged(m_missingKey);
}

// Nothing is needed before the rows move: the search reads the list as it stands after the change.
void ConfigMapModel::rootBeginInsertRows(QString, int, int) {}
void ConfigMapModel::rootBeginRemoveRows(QString, int, int) {}

// Returns true when it has resolved again, which includes the search; callers then must not call
// findKey themselves.
bool ConfigMapModel::reResolvedForAncestor(const QString &path)
{
    // A change above the field may have replaced or freed the message that
    // holds it: resolve again rather than read through the old pointer.
    if (!m_parent || !m_root || !m_root->message() || !isAncestor(m_root->relationOf(path, m_path)))
        return false;
    resolvePath();
    return true;
}

void ConfigMapModel::rootEndInsertRows(QString path)
{
    if (!reResolvedForAncestor(path) && path.startsWith(m_path))
        findKey();
}

void ConfigMapModel::rootEndRemoveRows(QString path)
{
    if (!reResolvedForAncestor(path) && path.startsWith(m_path))
        findKey();
}

void ConfigMapModel::rootDataChanged(QString path)
{
    // A changed value may be a key, so another element may now be the first match; the whole list
    // is searched again.
    if (!reResolvedForAncestor(path) && path.startsWith(m_path))
        findKey();
}

ConfigRoot *ConfigMapModel::root() const
{
    return m_root;
}
