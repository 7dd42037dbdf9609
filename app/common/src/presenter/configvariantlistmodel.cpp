/*
 * Copies the scalar fields of a repeated message field into a list of maps and republishes it when
 * the root or path changes. Each trigger ends in refresh, which rebuilds the whole list; setList
 * and setValid then signal only real differences.
 */
#include "configvariantlistmodel.h"
#include "logcategories.h"

#include "configroothandlers.h"
#include "protobufreflection.h"

#include <QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

ConfigVariantListModel::ConfigVariantListModel(QObject *parent) : QObject(parent)
{
    connect(this, &ConfigVariantListModel::pathChanged, this, &ConfigVariantListModel::refresh);
}

ConfigVariantListModel::~ConfigVariantListModel() = default;

void ConfigVariantListModel::setRoot(ConfigRoot *root)
{
    // The resolve handler is refresh itself, as it needs no path; the other three slots first
    // compare the changed path with the model's own.
    const ConfigRootHandlers<ConfigVariantListModel> handlers{
        .resolve = &ConfigVariantListModel::refresh,
        .endInsertRows = &ConfigVariantListModel::rootEndInsertRows,
        .endRemoveRows = &ConfigVariantListModel::rootEndRemoveRows,
        .dataChanged = &ConfigVariantListModel::rootDataChanged,
    };
    handlers.setRoot(this, m_root, root);
}

bool ConfigVariantListModel::set_path(QString path)
{
    if (path == m_path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

void ConfigVariantListModel::rootEndInsertRows(QString path)
{
    // A textual prefix test: with path "a.b" a change at "a.b[2].c" refreshes, and so does one at
    // "a.bc", which costs only a rebuild.
    if (path.startsWith(m_path))
        refresh();
}

void ConfigVariantListModel::rootEndRemoveRows(QString path)
{
    if (path.startsWith(m_path))
        refresh();
}

void ConfigVariantListModel::rootDataChanged(QString path)
{
    if (path.startsWith(m_path))
        refresh();
}

void ConfigVariantListModel::refresh()
{
    // The failure exits clear valid but leave the old list in place, so a reader must check valid
    // first.
    if (m_path.isEmpty() || !m_root || !m_root->message()) {
        setValid(false);
        return;
    }
    const auto [parent, field] = fieldAtPath(m_root->message(), m_path);
    if (!parent) {
        setValid(false);
        return;
    }
    if (!field || !field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        qCInfo(lcConfiguration)
            << "ConfigVariantListModel must point at a repeated field which is a message type";
        setValid(false);
        return;
    }
    const google::protobuf::Reflection *reflection = parent->GetReflection();
    const int n = reflection->FieldSize(*parent, field);
    const google::protobuf::Descriptor *type = field->message_type();
    QVariantList list;
    list.reserve(n);
    for (int i = 0; i < n; ++i) {
        const Message &element = reflection->GetRepeatedMessage(*parent, field, i);
        QVariantMap map;
        for (int f = 0; f < type->field_count(); ++f) {
            const FieldDescriptor *elementField = type->field(f);
            // Enum fields pass this test too; nested messages and repeated fields are left out of
            // the map.
            if (!elementField->is_repeated() && elementField->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
                map.insert(QString::fromStdString(elementField->name()), fieldValue(&element, elementField));
        }
        list.append(map);
    }
    // The list goes first, so a listener on validChanged(true) already reads the new contents. An
    // empty field gives an empty but valid list.
    setList(list);
    setValid(true);
}

void ConfigVariantListModel::setList(const QVariantList &list)
{
    // Without this test, each change below the path would make views rebuild for equal values.
    if (list == m_list)
        return;
    m_list = list;
    emit listChanged(m_list);
}

void ConfigVariantListModel::setValid(bool valid)
{
    if (valid == m_valid)
        return;
    m_valid = valid;
    emit validChanged(m_valid);
}

ConfigRoot *ConfigVariantListModel::root() const
{
    return m_root;
}
