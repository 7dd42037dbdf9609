#include "configvariantlistmodel.h"

#include "configroot.h"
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
    if (root == m_root)
        return;
    if (m_root)
        disconnect(m_root, nullptr, this, nullptr);
    m_root = root;
    if (root) {
        connect(root, &ConfigRoot::messageChanged, this, &ConfigVariantListModel::refresh);
        connect(root, &ConfigRoot::dataChanged, this, &ConfigVariantListModel::rootDataChanged);
        connect(root, &ConfigRoot::endInsertRows, this, &ConfigVariantListModel::rootEndInsertRows);
        connect(root, &ConfigRoot::endRemoveRows, this, &ConfigVariantListModel::rootEndRemoveRows);
    }
    emit rootChanged(root);
    refresh();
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
    if (m_path.isEmpty() || !m_root || !m_root->message()) {
        setValid(false);
        return;
    }
    const auto [parentPath, last] = splitLastPathPiece(m_path);
    const Message *parent = messageAtPath(m_root->message(), parentPath);
    if (!parent) {
        setValid(false);
        return;
    }
    const FieldDescriptor *field =
        last.isEmpty() ? nullptr : parent->GetDescriptor()->FindFieldByName(last.toStdString());
    if (!field || !field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        qInfo() << "ConfigVariantListModel must point at a repeated field which is a message type";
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
            if (!elementField->is_repeated() && elementField->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
                map.insert(QString::fromStdString(elementField->name()), fieldValue(&element, elementField));
        }
        list.append(map);
    }
    setList(list);
    setValid(true);
}

void ConfigVariantListModel::setList(const QVariantList &list)
{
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
