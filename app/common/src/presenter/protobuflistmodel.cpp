/*
 * Shows the elements of a repeated message field as rows, using protobuf reflection. setMessage
 * looks the field up by name, roleNames numbers the element type's singular fields, and data turns
 * a role back into a field name and reads that field from the row's element. Message, field and
 * reflection are needed together: while one of them is null, the model has no rows, roles or data.
 */
#include "protobuflistmodel.h"
#include "logcategories.h"

#include "protobufreflection.h"

#include <QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;

ProtobufListModel::ProtobufListModel(QObject *parent) : QAbstractListModel(parent) {}

ProtobufListModel::~ProtobufListModel() = default;

void ProtobufListModel::setMessage(std::shared_ptr<google::protobuf::Message> message, const char *fieldName)
{
    beginResetModel();
    m_message = std::move(message);
    // Reads m_message, because the parameter has been moved from. The shared pointer also keeps
    // the message alive while rows are read.
    m_reflection = m_message ? m_message->GetReflection() : nullptr;
    m_field = m_message && fieldName ? m_message->GetDescriptor()->FindFieldByName(fieldName) : nullptr;
    if (!m_field) {
        qCWarning(lcConfiguration) << "Could not find repeated field:" << fieldName;
    } else if (!m_field->is_repeated() || m_field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        // Only a list of messages has rows with fields.
        qCWarning(lcConfiguration) << "Not a repeated message field:" << fieldName;
        // Without a field, rowCount answers 0, so a wrong name or type gives an empty model.
        m_field = nullptr;
    }
    endResetModel();
    // Announced after the reset has ended, so a listener that reads the model finds the new rows.
    setLength(rowCount());
}

void ProtobufListModel::clear()
{
    beginResetModel();
    m_message.reset();
    m_field = nullptr;
    m_reflection = nullptr;
    // The message is already gone here, so rowCount is 0 when lengthChanged goes out.
    setLength(0);
    endResetModel();
}

// A new message with the same number of rows emits no lengthChanged; views learn of it from the
// model reset.
void ProtobufListModel::setLength(int length)
{
    if (length == m_length)
        return;
    m_length = length;
    emit lengthChanged(m_length);
}

int ProtobufListModel::rowCount(const QModelIndex &parent) const
{
    // A flat model: no element has children.
    if (parent.isValid())
        return 0;
    if (!m_message || !m_field || !m_reflection)
        return 0;
    return m_reflection->FieldSize(*m_message, m_field);
}

QHash<int, QByteArray> ProtobufListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    if (!m_message || !m_field || !m_reflection)
        return names;
    // Besides returning the names, this refills the role map that data uses; the map is mutable
    // because the method is const.
    m_roleFieldNames.clear();
    const google::protobuf::Descriptor *type = m_field->message_type();
    // Roles run without gaps: for the fields id, a repeated tags and name, id gets 256 and name
    // 257. A singular message field gets a role too.
    int role = Qt::UserRole;
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *f = type->field(i);
        if (f->is_repeated())
            continue;
        names.insert(role, QByteArray::fromStdString(f->name()));
        m_roleFieldNames.insert(role, QString::fromStdString(f->name()));
        ++role;
    }
    return names;
}

QVariant ProtobufListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || !m_message || !m_field || !m_reflection)
        return {};
    if (index.row() >= rowCount())
        return {};
    // data may be asked before any view has called roleNames, so the map is filled on demand.
    if (m_roleFieldNames.isEmpty())
        roleNames();
    const auto name = m_roleFieldNames.constFind(role);
    if (name == m_roleFieldNames.constEnd())
        return {};
    const google::protobuf::Message &element =
        m_reflection->GetRepeatedMessage(*m_message, m_field, index.row());
    // The map holds names, not descriptors, so the field is looked up again in the element's own
    // type.
    const FieldDescriptor *f = element.GetDescriptor()->FindFieldByName(name->toStdString());
    return f ? fieldValue(&element, f) : QVariant();
}
