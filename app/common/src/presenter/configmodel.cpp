/*
 * Flattens the message at a path into a property map and replaces the whole map when something in
 * it may have changed. reload looks the path up again and then rebuilds, while rebuildData reads
 * the message already found. The slots for the root's signals choose between them by how the
 * announced path stands to the model's. resolvePath sets or clears m_message and m_descriptor
 * together, and fillMap needs both, which rebuildData checks before calling it.
 */
#include "configmodel.h"

#include "configroothandlers.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;

ConfigModel::ConfigModel(QObject *parent) : QObject(parent)
{
    connect(this, &ConfigModel::pathChanged, this, &ConfigModel::reload);
}

ConfigModel::~ConfigModel() = default;

void ConfigModel::setRoot(ConfigRoot *root)
{
    // The begin signals stay unconnected, because the map is rebuilt only once the rows have
    // moved.
    const ConfigRootHandlers<ConfigModel> handlers{
        .resolve = &ConfigModel::reload,
        .endInsertRows = &ConfigModel::rootEndInsertRows,
        .endRemoveRows = &ConfigModel::rootEndRemoveRows,
        .dataChanged = &ConfigModel::rootDataChanged,
    };
    handlers.setRoot(this, m_root, root);
}

bool ConfigModel::set_path(QString path)
{
    if (path == m_path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

bool ConfigModel::set_data(QQmlPropertyMap *data)
{
    if (data == m_data)
        return false;
    m_data = data;
    emit dataChanged(m_data);
    return true;
}

void ConfigModel::resolvePath()
{
    if (!m_root || !m_root->message()) {
        clearResolution();
        return;
    }
    // An empty path and a lone slash both name the root message itself, so no lookup is made.
    if (m_path.isEmpty() || m_path == QLatin1String("/"))
        m_message = m_root->message();
    else
        m_message = messageAtPath(m_root->message(), m_path);
    if (!m_message) {
        clearResolution();
        return;
    }
    m_descriptor = m_message->GetDescriptor();
}

void ConfigModel::clearResolution()
{
    // The last map stays in m_data; valid turning false tells readers that it is no longer
    // current.
    m_message = nullptr;
    m_descriptor = nullptr;
    setValid(false);
}

void ConfigModel::setValid(bool valid)
{
    if (valid == m_valid)
        return;
    m_valid = valid;
    emit validChanged(m_valid);
}

void ConfigModel::fillMap(QQmlPropertyMap *map)
{
    // Entries go in at once: one by one, each grows the map's meta-object.
    QVariantHash entries;
    for (int i = 0; i < m_descriptor->field_count(); ++i) {
        const FieldDescriptor *field = m_descriptor->field(i);
        const QString name = QString::fromStdString(field->name());
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            entries.insert(name, fieldValue(m_message, field));
        } else if (!field->is_repeated()) {
            // A child message is flattened one level, its name and an underscore going before each
            // subfield: a child limit with min and max gives limit_min and limit_max. If no child
            // is returned, its entries are simply absent.
            google::protobuf::Message *sub = childMessage(m_message, name).first;
            if (!sub)
                continue;
            const google::protobuf::Descriptor *type = sub->GetDescriptor();
            for (int j = 0; j < type->field_count(); ++j) {
                const FieldDescriptor *subfield = type->field(j);
                if (!subfield->is_repeated())
                    entries.insert(name + QLatin1Char('_') + QString::fromStdString(subfield->name()),
                                   fieldValue(sub, subfield));
            }
        }
    }
    map->insert(entries);
}

void ConfigModel::reload()
{
    resolvePath();
    rebuildData();
}

void ConfigModel::rebuildData()
{
    // Catches a failed resolvePath, so that fillMap never reads a null message or descriptor.
    if (!m_message || !m_descriptor) {
        clearResolution();
        return;
    }
    auto *map = new QQmlPropertyMap(this);
    fillMap(map);
    // The old map outlives this call, as bindings may read it until dataChanged hands them the new
    // one.
    if (m_data)
        m_data->deleteLater();
    m_data = map;
    emit dataChanged(m_data);
    setValid(true);
}

void ConfigModel::rootDataChanged(QString path)
{
    if (!m_valid)
        return;
    switch (m_root->relationOf(path, m_path)) {
    case PathRelation::AncestorOneLevel:
    case PathRelation::AncestorTwoLevels:
    case PathRelation::AncestorHigher:
        // The message may have been replaced along with its ancestor, so the old pointer must not
        // be read.
        reload();
        break;
    case PathRelation::Same:
        // A move in its own list: another element may now stand at the path.
        reload();
        break;
    case PathRelation::DescendantOneLevel:
    case PathRelation::DescendantTwoLevels:
        // The message itself is still in place and only its values are read anew. Two levels
        // suffice because the map holds the message's own fields and those of its direct children.
        rebuildData();
        break;
    default:
        break;
    }
}

void ConfigModel::rootEndInsertRows(QString path)
{
    if (!m_valid)
        return;
    // Inserted rows shift the ones behind them: after one insertion at row 0, the element that was
    // at index 2 stands at 3, and a model at index 2 must find its new message.
    const PathRelation relation = m_root->relationOf(path, m_path);
    if (relation == PathRelation::Same || isAncestor(relation))
        reload();
}

void ConfigModel::rootEndRemoveRows(QString path)
{
    // Removal shifts indices the other way and may free the message, so it needs the same new
    // lookup.
    rootEndInsertRows(path);
}

ConfigRoot *ConfigModel::root() const
{
    return m_root;
}
