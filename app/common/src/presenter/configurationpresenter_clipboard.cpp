// Copy and Paste of one configuration message through the system clipboard,
// sealed under a format that names its message type, and the main
// configuration as JSON text.
#include "configroot.h"
#include "configurationpresenter.h"
#include "logcategories.h"
#include "protobufreflection.h"
#include "sealedbytes.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QMimeData>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// "application/<application name without blanks>/<message type without package>".
QString clipboardFormatOf(const Descriptor *type)
{
    QString application = QCoreApplication::applicationName();
    application.remove(QLatin1Char(' '));
    return QStringLiteral("application/") + application + QLatin1Char('/') +
           QString::fromStdString(type->name());
}

// The system clipboard; null in a process without a GUI application.
QClipboard *systemClipboard()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                         : nullptr;
}

// The repeated message field a paste goes into, its list path and the index
// the new element takes; a null field when the path names no such list.
struct PasteTarget
{
    const FieldDescriptor *field = nullptr;
    QString listPath;
    int index = 0;
};

PasteTarget pasteTargetOf(Message *parent, const QString &path, const QString &parentPath,
                          const QString &last)
{
    PasteTarget target;
    if (last.contains(QLatin1Char('['))) {
        const auto [name, i] = splitIndex(last);
        target.field = parent->GetDescriptor()->FindFieldByName(name.toStdString());
        target.listPath = parentPath.isEmpty() ? name : parentPath + QLatin1Char('.') + name;
        target.index = i + 1;
        // After an element that does not exist there is no place to insert.
        if (target.field && target.field->is_repeated() && (i < 0 || i >= fieldSize(parent, target.field))) {
            qCInfo(lcConfiguration) << "Invalid index" << last;
            return {};
        }
    } else {
        target.field = parent->GetDescriptor()->FindFieldByName(last.toStdString());
        target.listPath = path;
        target.index = target.field && target.field->is_repeated() ? fieldSize(parent, target.field) : 0;
    }
    if (!target.field || !target.field->is_repeated() ||
        target.field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return {};
    return target;
}

// The plain payload under format; false, with the reports, when there is none
// or it does not open. An element whose fields all hold defaults serialises to
// no bytes: its verified container opens to an empty message.
bool clipboardPayload(const QString &format, QByteArray &plain)
{
    QClipboard *clipboard = systemClipboard();
    const QMimeData *mime = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!mime) {
        qCInfo(lcConfiguration) << "No mime data";
        return false;
    }
    const QByteArray sealed = mime->data(format);
    if (sealed.isEmpty()) {
        qCInfo(lcConfiguration) << "Mime data empty";
        return false;
    }
    SealedOpening opening = openSealed(sealed);
    if (!opening.opened() && !opening.emptyPlain()) {
        reportSealedFailure(opening, SealedSource::String);
        qCInfo(lcConfiguration) << "DecodeMime data empty";
        return false;
    }
    plain = std::move(opening.plain);
    return true;
}

} // namespace

bool ConfigurationPresenter::copy(ConfigRoot *root, const QString &path)
{
    const Message *message = messageAtPath(root->mutableMessage(), path);
    if (!message) {
        qCInfo(lcConfiguration) << "Invalid path" << path;
        return false;
    }
    std::string bytes;
    if (!message->SerializeToString(&bytes))
        return false;
    const QByteArray sealed = sealString(QByteArray::fromStdString(bytes));
    QClipboard *clipboard = systemClipboard();
    if (!clipboard) {
        qCInfo(lcConfiguration) << "No clipboard";
        return false;
    }
    auto *mime = new QMimeData;
    mime->setData(clipboardFormatOf(message->GetDescriptor()), sealed);
    clipboard->setMimeData(mime, QClipboard::Clipboard);
    return !sealed.isEmpty();
}

void ConfigurationPresenter::paste(ConfigRoot *root, const QString &path)
{
    const auto [parentPath, last] = splitLastPathPiece(path);
    Message *parent = messageAtPath(root->mutableMessage(), parentPath);
    if (!parent) {
        qCInfo(lcConfiguration) << "Invalid path" << path;
        return;
    }
    const PasteTarget target = pasteTargetOf(parent, path, parentPath, last);
    if (!target.field)
        return;
    QByteArray plain;
    if (!clipboardPayload(clipboardFormatOf(target.field->message_type()), plain))
        return;

    const google::protobuf::Reflection *r = parent->GetReflection();
    emit root->beginInsertRows(target.listPath, target.index, target.index);
    Message *element = r->AddMessage(parent, target.field);
    element->ParseFromArray(plain.constData(), int(plain.size()));
    for (int i = fieldSize(parent, target.field) - 1; i > target.index; --i)
        r->SwapElements(parent, target.field, i, i - 1);
    emit root->endInsertRows(target.listPath);
}

void ConfigurationPresenter::putConfigOnClipboardAsJson()
{
    QClipboard *clipboard = systemClipboard();
    if (!clipboard)
        return;
    clipboard->clear(QClipboard::Clipboard);
    const Message *message = m_root->message();
    if (!message)
        return;
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    options.preserve_proto_field_names = true;
    std::string json;
    (void)google::protobuf::util::MessageToJsonString(*message, &json, options);
    clipboard->setText(QString::fromStdString(json), QClipboard::Clipboard);
}
