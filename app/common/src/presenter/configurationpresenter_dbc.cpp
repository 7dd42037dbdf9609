// The DBC commands of the configuration presenter.
#include "channelmanager.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "dbcexport.h"
#include "dbcimport.h"
#include "logcategories.h"
#include "messages.pb.h"
#include "protobufreflection.h"

#include <QDebug>
#include <QUrl>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// What a DBC import appends to the field its path names.
enum class ImportKind
{
    // Appends one element for each enum found in the file; the two group kinds append a single
    // element.
    Enums,
    TxGroup,
    RxGroup,
};

// Decides by the field name, ignoring case. "enums" must match the whole name, while "tx" or
// "transmit" may stand anywhere in it; every other name counts as receive. The result is only a
// first choice, since dbcImport() still checks it against the field's element type.
ImportKind importKindFor(const QString &fieldName)
{
    if (fieldName.compare(QLatin1String("enums"), Qt::CaseInsensitive) == 0)
        return ImportKind::Enums;
    if (fieldName.contains(QLatin1String("tx"), Qt::CaseInsensitive) ||
        fieldName.contains(QLatin1String("transmit"), Qt::CaseInsensitive))
        return ImportKind::TxGroup;
    return ImportKind::RxGroup;
}

// Returns the generated descriptor, of which there is one per type, so dbcImport() can compare
// pointers. The receive case leaves the switch for the final return, which gives the function a
// result on every path.
const Descriptor *elementTypeFor(ImportKind kind)
{
    switch (kind) {
    case ImportKind::Enums:
        return api::UserEnum::descriptor();
    case ImportKind::TxGroup:
        return api::CanTxMessageGroup::descriptor();
    case ImportKind::RxGroup:
        break;
    }
    return api::CanRxMessageGroup::descriptor();
}

// One above the largest id of the enums already there; 1 for none.
uint32_t firstEnumIdAfter(const Message *parent)
{
    // The cast gives null when the parent is of another type, and the result is then 1. Gaps are
    // not reused: existing ids 3 and 7 give 8.
    const auto *existing = dynamic_cast<const api::UserEnums *>(parent);
    uint32_t largest = 0;
    if (existing) {
        for (const api::UserEnum &e : existing->enums())
            largest = qMax(largest, e.id());
    }
    return largest + 1;
}

// Copies the elements to the end of the list, so the caller keeps its own. The list must not be
// empty, because the last row is inclusive: two elements added to a list of three announce rows 3
// to 4, while none would give a range that ends before it starts.
void appendCopies(ConfigRoot *root, const QString &path, Message *parent, const FieldDescriptor *field,
                  const QList<const Message *> &elements)
{
    const int n = parent->GetReflection()->FieldSize(*parent, field);
    emit root->beginInsertRows(path, n, n + int(elements.size()) - 1);
    for (const Message *element : elements)
        parent->GetReflection()->AddMessage(parent, field)->CopyFrom(*element);
    emit root->endInsertRows(path);
}

} // namespace

// Writes the one message group at the path and returns the exporter's own result, so a failed
// write is reported as a command that did not run. The value reaches the exporter as given.
bool ConfigurationPresenter::dbcExport(ConfigRoot *root, const QString &path, const QString &value)
{
    const Message *message = messageAtPath(root->mutableMessage(), path);
    if (!message) {
        qCWarning(lcConfiguration) << "Invalid path" << path;
        return false;
    }
    const Descriptor *type = message->GetDescriptor();
    if (!type) {
        qCWarning(lcConfiguration) << "No descriptor for message at path" << path;
        return false;
    }
    const QString typeName = QString::fromStdString(type->name());
    // The name is compared without its package, so the cast must also confirm the generated class.
    // A message that has the name but fails the cast ends at the unsupported type warning below.
    if (typeName == QLatin1String("CanTxMessageGroup")) {
        if (const auto *group = dynamic_cast<const api::CanTxMessageGroup *>(message)) {
            const bool written = exportDbcTx(*group, value, m_channelManager);
            if (written)
                qCInfo(lcConfiguration) << "Successfully exported CAN Tx data set to DBC format:" << value;
            else
                qCWarning(lcConfiguration) << "Failed to export CAN Tx data set to DBC format:" << value;
            return written;
        }
    } else if (typeName == QLatin1String("CanRxMessageGroup")) {
        if (const auto *group = dynamic_cast<const api::CanRxMessageGroup *>(message)) {
            const bool written = exportDbcRx(*group, value, m_channelManager);
            if (written)
                qCInfo(lcConfiguration) << "Successfully exported CAN Rx data set to DBC format:" << value;
            else
                qCWarning(lcConfiguration) << "Failed to export CAN Rx data set to DBC format:" << value;
            return written;
        }
    }
    qCWarning(lcConfiguration) << "Unsupported message type for DBC export:" << typeName;
    return false;
}

// All checks and the reading of the file come before the first change, so an import that returns
// false leaves the configuration as it was.
bool ConfigurationPresenter::dbcImport(ConfigRoot *root, const QString &path, const QString &value)
{
    const QString file = value.startsWith(QLatin1String("file://")) ? QUrl(value).toLocalFile() : value;
    if (file.isEmpty()) {
        qCWarning(lcConfiguration) << "Invalid filename for DBC import:" << value;
        return false;
    }
    const auto [parentPath, last] = splitLastPathPiece(path);
    Message *parent = messageAtPath(root->mutableMessage(), parentPath);
    if (!parent) {
        qCWarning(lcConfiguration) << "Invalid base path for DBC import:" << parentPath;
        return false;
    }
    if (!parent->GetDescriptor()) {
        qCWarning(lcConfiguration) << "No descriptor for parent message at path" << parentPath;
        return false;
    }
    // The last piece is looked up as it stands, without splitting off an index as paste() does. A
    // path ending in "enums[0]" therefore finds no field and is refused.
    const FieldDescriptor *field = parent->GetDescriptor()->FindFieldByName(last.toStdString());
    if (!field || !field->is_repeated()) {
        qCWarning(lcConfiguration) << "Field" << last << "is not a repeated field";
        return false;
    }
    // The field name chooses what is read; a field of another element type is
    // refused rather than filled with the wrong messages.
    const ImportKind kind = importKindFor(last);
    // A repeated field of numbers or strings has no message type, so the pointer is null and the
    // field is refused here too.
    if (field->message_type() != elementTypeFor(kind)) {
        qCWarning(lcConfiguration) << "Field" << last << "does not hold"
                                   << QString::fromStdString(elementTypeFor(kind)->name()) << "elements";
        return false;
    }

    if (kind == ImportKind::Enums) {
        // Must be taken before anything is appended; the importer numbers the new enums from here
        // so that they follow those already in the list.
        const uint32_t firstId = firstEnumIdAfter(parent);
        const std::unique_ptr<api::UserEnums> enums = importDbcEnums(file, firstId);
        // Stopping here also keeps appendCopies() from being called with no elements.
        if (enums->enums_size() == 0) {
            qCWarning(lcConfiguration) << "No enums found in DBC file:" << file;
            return false;
        }
        // Holds pointers into enums, which stays alive until the copies have been made.
        QList<const Message *> elements;
        for (const api::UserEnum &e : enums->enums())
            elements.append(&e);
        appendCopies(root, path, parent, field, elements);
        qCInfo(lcConfiguration) << "Successfully imported" << enums->enums_size()
                                << "enums from DBC file:" << file << "(starting from ID" << firstId << ")";
        return true;
    }

    const bool transmitted = kind == ImportKind::TxGroup;
    // The common base type lets both importers share the null check and the append that follow.
    std::shared_ptr<Message> group;
    if (transmitted)
        group = importDbcTxGroup(file, m_channelManager, QString());
    else
        group = importDbcRxGroup(file, m_channelManager, QString());
    if (!group) {
        qCWarning(lcConfiguration) << (transmitted ? "Failed to import DBC file as TX:"
                                                   : "Failed to import DBC file as RX:")
                                   << file;
        return false;
    }
    // The list receives a copy; the imported group itself is released when the local pointer goes
    // out of scope.
    appendCopies(root, path, parent, field, {group.get()});
    qCInfo(lcConfiguration) << (transmitted ? "Successfully imported DBC file as new Tx message group:"
                                            : "Successfully imported DBC file as new Rx message group:")
                            << file;
    return true;
}
