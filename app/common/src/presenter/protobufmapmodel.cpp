/*
 * Copies a message's scalar fields into a QML property map and carries QML edits back.
 * QQmlPropertyMap emits valueChanged for writes from QML but not for insert, so filling the map in
 * setMessage does not come back as an edit.
 */
#include "protobufmapmodel.h"
#include "logcategories.h"

#include "protobufreflection.h"

#include <QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;

// Passing this to the base constructor lets the map work with the subclass's own properties and
// signals.
ProtobufMapModel::ProtobufMapModel(QObject *parent) : QQmlPropertyMap(this, parent)
{
    connect(this, &QQmlPropertyMap::valueChanged, this, &ProtobufMapModel::modifyProtobufObject);
}

ProtobufMapModel::~ProtobufMapModel() = default;

bool ProtobufMapModel::set_data(QQmlPropertyMap *data)
{
    if (data == m_data)
        return false;
    // Only the pointer is kept; ownership stays elsewhere.
    m_data = data;
    emit dataChanged(m_data);
    return true;
}

// A null message leaves the earlier keys and values in the map, turns valid off and makes edits do
// nothing.
void ProtobufMapModel::setMessage(std::shared_ptr<google::protobuf::Message> message)
{
    m_message = std::move(message);
    const bool valid = bool(m_message);
    if (m_message) {
        const google::protobuf::Descriptor *type = m_message->GetDescriptor();
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor *f = type->field(i);
            if (!f->is_repeated() && f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
                insert(QString::fromStdString(f->name()), fieldValue(m_message.get(), f));
        }
    }
    // Sent after the map is filled; swapping one message for another emits no validChanged.
    if (valid != m_valid) {
        m_valid = valid;
        emit validChanged(m_valid);
    }
}

void ProtobufMapModel::modifyProtobufObject(QString key, QVariant value)
{
    if (!m_message)
        return;
    const FieldDescriptor *f = m_message->GetDescriptor()->FindFieldByName(key.toStdString());
    if (!f) {
        qCWarning(lcConfiguration) << "Could not find field: " << key;
        return;
    }
    // Edits the shared message in place, so other holders of the pointer see the new value, and
    // before userEdited is emitted.
    setFieldValue(m_message.get(), f, value);
    emit userEdited(m_message);
}
