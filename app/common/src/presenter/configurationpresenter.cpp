/*
 * Carries out commands on four configuration roots (Function, Volatile, Device and Client),
 * addressed by text paths, and keeps an undo history of edits. modify() picks the root and passes
 * the command to modifyImpl(), which runs the matching method, counts the iteration, publishes a
 * copy and refreshes the watched fields. The list and table commands find their target with
 * targetOf() and report changes through the root's signals. Undo and redo replay recorded entries
 * through the same modifyImpl(). The setBinary methods mount a whole message and clear the
 * history, whose paths and values belong to the old one.
 */
#include "configurationpresenter.h"
#include "logcategories.h"

#include "configroot.h"
#include "messages.pb.h"
#include "protobufreflection.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSize>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <cmath>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

// The name must be exactly the field's name in the message definition. An index is not stripped,
// so a piece such as "list[0]" finds nothing here and callers that accept one split it off first.
const FieldDescriptor *findField(const Message *message, const QString &name)
{
    if (!message || name.isEmpty())
        return nullptr;
    return message->GetDescriptor()->FindFieldByName(name.toStdString());
}

// Where a command's path points: the message holding its last piece, and the
// piece. The message is null, and the path logged, when the parent path does
// not resolve.
struct PathTarget
{
    QString parentPath;
    QString last;
    Message *parent = nullptr;
};

// For "a.b[2].c" the parent path is "a.b[2]" and the last piece "c". Whether the last piece names
// a real field is not checked here; callers do that with findField() or fieldOf().
PathTarget targetOf(ConfigRoot *root, const QString &path)
{
    auto [parentPath, last] = splitLastPathPiece(path);
    Message *parent = messageAtPath(root->mutableMessage(), parentPath);
    if (!parent)
        qCInfo(lcConfiguration) << "Invalid path" << path;
    return {std::move(parentPath), std::move(last), parent};
}

// The field a target's last piece names, and the element it selects (-1 for a
// piece without index); a null field, logged, when the piece names no field or
// no existing element. A negative index is not counted from the end here.
std::pair<const FieldDescriptor *, int> fieldOf(const PathTarget &target)
{
    if (!target.last.contains(QLatin1Char('['))) {
        const FieldDescriptor *field = findField(target.parent, target.last);
        if (!field)
            qCInfo(lcConfiguration) << "Invalid field" << target.last;
        return {field, -1};
    }
    const auto [name, index] = splitIndex(target.last);
    const FieldDescriptor *field = findField(target.parent, name);
    if (!field) {
        qCInfo(lcConfiguration) << "Invalid field" << target.last;
        return {nullptr, -1};
    }
    // The order of the tests matters: an element count exists only for a repeated field, so
    // is_repeated() has to end the expression before fieldSize() is called.
    if (!field->is_repeated() || index < 0 || index >= fieldSize(target.parent, field)) {
        qCInfo(lcConfiguration) << "Invalid index" << target.last;
        return {nullptr, -1};
    }
    return {field, index};
}

// Takes the pair that fieldOf() returns: -1 reads the field itself, any other index one element of
// it.
QVariant valueOf(const Message *parent, const FieldDescriptor *field, int index)
{
    return index < 0 ? fieldValue(parent, field) : repeatedFieldValue(parent, field, index);
}

// New() creates an object of the same concrete type as the source, so this works without knowing
// that type. The copy shares nothing with the original, and a null message gives a null pointer.
std::shared_ptr<Message> copyOf(const Message *message)
{
    if (!message)
        return {};
    std::shared_ptr<Message> copy(message->New());
    copy->CopyFrom(*message);
    return copy;
}

// The list path of an element path list[i]: parent path "." name.
QString joinPath(const QString &parent, const QString &name)
{
    return parent.isEmpty() ? name : parent + QLatin1Char('.') + name;
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // NaN differs from itself under ==. Without these two cases, writing NaN over NaN would count
    // as a change, and edit() would announce it and modifyImpl() record it.
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double && std::isnan(a.toDouble()) &&
        std::isnan(b.toDouble()))
        return true;
    if (a.typeId() == QMetaType::Float && b.typeId() == QMetaType::Float && std::isnan(a.toFloat()) &&
        std::isnan(b.toFloat()))
        return true;
    return a == b;
}

// A default element of a repeated scalar field.
void addDefaultElement(Message *message, const Reflection *r, const FieldDescriptor *field)
{
    // Reflection aborts when the Add call does not fit the field's C++ type, so each type needs
    // its own case.
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        r->AddDouble(message, field, 0.0);
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        r->AddFloat(message, field, 0.0f);
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        r->AddInt64(message, field, 0);
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        r->AddUInt64(message, field, 0);
        break;
    case FieldDescriptor::CPPTYPE_INT32:
        r->AddInt32(message, field, 0);
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        r->AddUInt32(message, field, 0);
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        r->AddBool(message, field, false);
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        r->AddString(message, field, std::string());
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        // The default of an enum is its first listed value, which need not be 0 in proto2, so the
        // number is taken from the descriptor.
        r->AddEnumValue(message, field, field->default_value_enum()->number());
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        r->AddMessage(message, field);
        break;
    }
}

// Tells whether inner lies strictly below outer; equal paths give false unless both are empty, and
// the empty path, the root message, contains everything. The added dot keeps "a.table" from
// containing "a.tableau".
bool contains(const QString &outer, const QString &inner)
{
    return outer.isEmpty() || inner.startsWith(outer + QLatin1Char('.'));
}

// Ascending, with NaN after every number: a plain less-than on NaN breaks the
// ordering that the sort relies on.
bool headerLess(double a, double b)
{
    // A NaN on the left is never less, not even than another NaN, so two NaNs count as equal.
    // headerLess(3, NaN) is true and headerLess(NaN, 3) false.
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}

} // namespace

ConfigurationPresenter::ConfigurationPresenter(ChannelManager *channelManager, QString package,
                                               const google::protobuf::EnumDescriptor *anchor)
    : m_userChannelsSnapshot(std::make_shared<api::Channels>()),
      m_userEnumsSnapshot(std::make_shared<api::UserEnums>()),
      m_enumAssociationsSnapshot(std::make_shared<api::EnumAssociations>()), m_channelManager(channelManager)
{
    registerConfigurationMetaTypes();
    // The roots are created with this presenter as the parent argument, and each exists before its
    // signal is emitted.
    m_root = new ConfigRoot(Function, package, anchor, this);
    emit rootChanged(m_root);
    m_volatileRoot = new ConfigRoot(Volatile, package, anchor, this);
    emit volatileRootChanged(m_volatileRoot);
    m_deviceRoot = new ConfigRoot(Device, package, anchor, this);
    emit deviceRootChanged(m_deviceRoot);
    m_clientRoot = new ConfigRoot(Client, package, anchor, this);
    emit clientRootChanged(m_clientRoot);
}

ConfigurationPresenter::~ConfigurationPresenter() = default;

// Hooks for derived presenters, called after a command that modify() carried out and when one of
// the setBinary methods mounts a message.
void ConfigurationPresenter::functionConfigModified(std::shared_ptr<google::protobuf::Message>) {}
void ConfigurationPresenter::volatileConfigModified(std::shared_ptr<google::protobuf::Message>) {}
void ConfigurationPresenter::deviceConfigModified(std::shared_ptr<google::protobuf::Message>) {}
void ConfigurationPresenter::clientConfigModified(std::shared_ptr<google::protobuf::Message>) {}

ConfigurationPresenter::MessagePtr ConfigurationPresenter::clientConfiguration() const
{
    return m_clientRoot->sharedMessage();
}

ConfigurationPresenter::MessagePtr ConfigurationPresenter::configuration() const
{
    return m_root->sharedMessage();
}

ConfigurationPresenter::MessagePtr ConfigurationPresenter::volatileConfiguration() const
{
    return m_volatileRoot->sharedMessage();
}

ConfigurationPresenter::MessagePtr ConfigurationPresenter::deviceConfiguration() const
{
    return m_deviceRoot->sharedMessage();
}

quint32 ConfigurationPresenter::iterationOf(ConfigRoot *root, bool *hasIterationCount) const
{
    Q_ASSERT_X(hasIterationCount, "ConfigurationPresenter::iteration", "hasIterationCount");
    // A message counts iterations only if it has a singular uint32 field named "iteration".
    // Otherwise the result is 0 with the flag false, so the flag alone tells a real count of 0
    // from no count.
    bool has = false;
    quint32 value = 0;
    if (root->isValid()) {
        const Message *message = root->message();
        const FieldDescriptor *field = findField(message, QStringLiteral("iteration"));
        if (field && !field->is_repeated() && field->cpp_type() == FieldDescriptor::CPPTYPE_UINT32) {
            has = true;
            value = message->GetReflection()->GetUInt32(*message, field);
        }
    }
    if (hasIterationCount)
        *hasIterationCount = has;
    return value;
}

quint32 ConfigurationPresenter::functionIteration(bool *hasIterationCount) const
{
    return iterationOf(m_root, hasIterationCount);
}

quint32 ConfigurationPresenter::volatileIteration(bool *hasIterationCount) const
{
    return iterationOf(m_volatileRoot, hasIterationCount);
}

quint32 ConfigurationPresenter::deviceIteration(bool *hasIterationCount) const
{
    return iterationOf(m_deviceRoot, hasIterationCount);
}

// Takes a plain int because a recorded command holds its type as a number. An unknown number gives
// null, which callers have to test.
ConfigRoot *ConfigurationPresenter::rootFor(int type) const
{
    switch (type) {
    case Volatile:
        return m_volatileRoot;
    case Function:
        return m_root;
    case Device:
        return m_deviceRoot;
    case Client:
        return m_clientRoot;
    default:
        return nullptr;
    }
}

void ConfigurationPresenter::callHook(ConfigRoot *root, MessagePtr copy)
{
    switch (root->type()) {
    case Volatile:
        volatileConfigModified(std::move(copy));
        break;
    case Function:
        functionConfigModified(std::move(copy));
        break;
    case Device:
        deviceConfigModified(std::move(copy));
        break;
    case Client:
        clientConfigModified(std::move(copy));
        break;
    }
}

// --- commands ---------------------------------------------------------------

bool ConfigurationPresenter::modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, QString path,
                                    QVariant value, ConfigurationPresenter::ConfigType type)
{
    // The other modify() overloads end here. The context item serves only to find the undo tag, so
    // a null context records the edit under the empty tag.
    const QString tag = undoTagFor(context);
    ConfigRoot *root = rootFor(type);
    if (!root)
        return false;
    if (!root->isValid()) {
        qCInfo(lcConfiguration) << (type == Volatile ? "No rt config" : "No config");
        return false;
    }
    if (!modifyImpl(root, tag, cmd, path, value, false))
        return false;
    // The hooks of this class do nothing: a copy of a whole configuration is
    // made for them only when a derived presenter may have overridden them.
    if (metaObject() != &ConfigurationPresenter::staticMetaObject)
        callHook(root, copyOf(root->message()));
    return true;
}

// This overload and those below fill in what the caller leaves out: no context item, an invalid
// value, or the Function root.
bool ConfigurationPresenter::modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, QString path,
                                    QVariant value)
{
    return modify(context, cmd, std::move(path), std::move(value), Function);
}

bool ConfigurationPresenter::modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, QString path)
{
    return modify(context, cmd, std::move(path), QVariant(), Function);
}

bool ConfigurationPresenter::modify(ConfigurationCommand::Cmd cmd, QString path, QVariant value,
                                    ConfigurationPresenter::ConfigType type)
{
    return modify(nullptr, cmd, std::move(path), std::move(value), type);
}

bool ConfigurationPresenter::modify(ConfigurationCommand::Cmd cmd, QString path, QVariant value)
{
    return modify(nullptr, cmd, std::move(path), std::move(value), Function);
}

bool ConfigurationPresenter::modify(ConfigurationCommand::Cmd cmd, QString path)
{
    return modify(nullptr, cmd, std::move(path), QVariant(), Function);
}

bool ConfigurationPresenter::modifyImpl(ConfigRoot *root, const QString &undoTag,
                                        ConfigurationCommand::Cmd cmd, const QString &path,
                                        const QVariant &value, bool replay)
{
    // Runs one command on a root that the caller has found to be valid. With replay set, an edit
    // is not recorded, so undoRedo() can use this method while it moves entries between the stacks
    // itself. A false result skips the iteration count and the signals at the end.
    qCInfo(lcConfiguration) << "ConfigurationPresenter::modifyImpl" << cmd << path << value;
    switch (cmd) {
    case ConfigurationCommand::Append:
        append(root, path, value);
        break;
    case ConfigurationCommand::Remove:
        remove(root, path);
        break;
    case ConfigurationCommand::Edit: {
        // The old value has to be read before edit() overwrites it. edit() also returns false when
        // the stored value stays the same, so such an edit leaves no undo entry and counts no
        // iteration.
        const QVariant before = readValue(root, path);
        if (!edit(root, path, value, true))
            return false;
        if (!replay) {
            // The entry keeps the value from before the edit, which is what an undo writes back.
            // After changing 1 to 2 it holds 1.
            m_undoStacks[undoTag].append({path, before, ConfigurationCommand::Edit, root->type(), false});
            // A new edit ends the chance to redo: the undone entries belong to a state that this
            // edit has replaced.
            m_redoStacks[undoTag].clear();
        }
        break;
    }
    case ConfigurationCommand::Resize:
        resize(root, path, value);
        break;
    case ConfigurationCommand::Duplicate:
        duplicate(root, path, value.toMap());
        break;
    case ConfigurationCommand::Move:
        move(root, path, value);
        break;
    case ConfigurationCommand::TableResize:
        tableResize(root, path, value);
        break;
    case ConfigurationCommand::TableSortColumns:
        tableSortColumns(root, path);
        break;
    case ConfigurationCommand::TableSortRows:
        tableSortRows(root, path);
        break;
    case ConfigurationCommand::RecursizeOverwrite:
        recursiveOverwrite(root, path, value);
        break;
    case ConfigurationCommand::DBCExport:
        // A failed export, import, save or load is the command's failure:
        // nothing to publish.
        if (!dbcExport(root, path, value.toString()))
            return false;
        break;
    case ConfigurationCommand::DBCImport:
        if (!dbcImport(root, path, value.toString()))
            return false;
        break;
    case ConfigurationCommand::Copy:
        // Cut removes only what a copy took.
        if (!copy(root, path))
            return false;
        break;
    case ConfigurationCommand::Paste:
        paste(root, path);
        break;
    case ConfigurationCommand::FileLoad:
        if (!fileLoad(root, path, value.toString()))
            return false;
        break;
    case ConfigurationCommand::FileSave:
        if (!fileSave(root, path, value.toString()))
            return false;
        break;
    case ConfigurationCommand::None:
    default:
        qCInfo(lcConfiguration) << "Invalid command" << int(cmd);
        return false;
    }

    // Counted first, so the copy sent below already carries the new iteration number.
    countIteration(root);
    // Copying a whole configuration is costly, so it is done only when someone is connected to the
    // signal.
    if (isSignalConnected(QMetaMethod::fromSignal(&ConfigurationPresenter::configChanged)))
        emit configChanged(copyOf(root->message()));
    refreshWatchedFields();
    return true;
}

// Does nothing for a message without a singular uint32 field named "iteration". The addition is
// unsigned and wraps, so 4294967295 is followed by 0.
void ConfigurationPresenter::countIteration(ConfigRoot *root)
{
    Message *message = root->mutableMessage();
    const FieldDescriptor *field = findField(message, QStringLiteral("iteration"));
    if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_UINT32)
        return;
    const Reflection *r = message->GetReflection();
    r->SetUInt32(message, field, r->GetUInt32(*message, field) + 1u);
}

// An unresolved path or field gives an invalid QVariant, which undoRedo() takes as having no value
// to keep.
QVariant ConfigurationPresenter::readValue(ConfigRoot *root, const QString &path)
{
    const PathTarget target = targetOf(root, path);
    if (!target.parent)
        return {};
    const auto [field, index] = fieldOf(target);
    return field ? valueOf(target.parent, field, index) : QVariant();
}

bool ConfigurationPresenter::edit(ConfigRoot *root, const QString &path, const QVariant &value, bool announce)
{
    // Returns true only if the stored value really changed. append() and duplicate() pass false
    // for announce, because their insert signals already cover the new element and its fields.
    const PathTarget target = targetOf(root, path);
    if (!target.parent)
        return false;
    const auto [field, index] = fieldOf(target);
    if (!field)
        return false;
    // A whole repeated field is never written at once.
    if (index < 0 && field->is_repeated()) {
        qCInfo(lcConfiguration) << "Invalid index" << target.last;
        return false;
    }
    const QVariant before = valueOf(target.parent, field, index);
    if (index < 0)
        setFieldValue(target.parent, field, value);
    else
        setRepeatedFieldValue(target.parent, field, value, index);
    // Compares what the field holds before and after the write, not the value passed in. A value
    // that ends up as the same stored content is therefore no change, whatever type it came in.
    const bool changed = !sameValue(before, valueOf(target.parent, field, index));
    if (announce && changed)
        emit root->dataChanged(path);
    return changed;
}

QVariant ConfigurationPresenter::read(QString path, ConfigurationPresenter::ConfigType type)
{
    ConfigRoot *root = rootFor(type);
    if (!root)
        return {};
    if (!root->isValid()) {
        qCInfo(lcConfiguration) << "No config";
        return {};
    }
    return readValue(root, path);
}

QVariant ConfigurationPresenter::read(QString path)
{
    return read(std::move(path), Function);
}

int ConfigurationPresenter::size(QString path, ConfigurationPresenter::ConfigType type)
{
    ConfigRoot *root = rootFor(type);
    if (!root)
        return 0;
    if (!root->isValid()) {
        qCInfo(lcConfiguration) << "No config";
        return 0;
    }
    return sizeAt(root, path);
}

int ConfigurationPresenter::size(QString path)
{
    return size(std::move(path), Function);
}

// The path names the list itself, without an index. An unknown field, a singular field and an
// empty list all give 0; the first two are logged.
int ConfigurationPresenter::sizeAt(ConfigRoot *root, const QString &path)
{
    const auto [parentPath, last, parent] = targetOf(root, path);
    if (!parent)
        return 0;
    const FieldDescriptor *field = findField(parent, last);
    if (!field || !field->is_repeated()) {
        qCInfo(lcConfiguration) << "Invalid field or field not repeated" << last;
        return 0;
    }
    return fieldSize(parent, field);
}

// An empty string is returned without a configuration, for a bad path and for failed serialising,
// but also for a message with no fields set, which takes no bytes.
std::string ConfigurationPresenter::getPartialConfigSerializedString(QString path)
{
    if (!m_root->isValid())
        return {};
    Message *message = messageAtPath(m_root->mutableMessage(), path);
    if (!message) {
        qCInfo(lcConfiguration) << "Invalid path" << path;
        return {};
    }
    std::string bytes;
    if (!message->SerializeToString(&bytes))
        return {};
    return bytes;
}

// The pointer leads into the Function root's live message and gives the caller no ownership.
// Writing through it skips dataChanged, the iteration count and the undo history, which only the
// commands take care of.
Message *ConfigurationPresenter::messageAt(const QString &path)
{
    if (!m_root->isValid())
        return nullptr;
    Message *message = messageAtPath(m_root->mutableMessage(), path);
    if (!message)
        qCInfo(lcConfiguration) << "Invalid path" << path;
    return message;
}

// --- watched fields of the Function root -------------------------------------

namespace {
// Compares one live message with the snapshot of what was last announced, and only on a difference
// updates the snapshot and emits. A command on an unrelated part of the configuration thus
// triggers no signal.
template <typename T, typename Signal>
void refreshWatched(Message *message, const std::shared_ptr<T> &snapshot, Signal emitChanged)
{
    // Equals() and CopyFrom() need both messages to have the same descriptor, so this test has to
    // come before them.
    if (!message || message->GetDescriptor() != T::descriptor())
        return;
    if (google::protobuf::util::MessageDifferencer::Equals(*message, *snapshot))
        return;
    // The same snapshot object is refilled and handed out each time, so a receiver that kept the
    // pointer sees the new content too.
    snapshot->CopyFrom(*message);
    emitChanged(snapshot);
}
} // namespace

// Runs after a command that succeeded, on whichever root, and after setBinaryConfiguration(). Only
// the Function root is looked at, and without a message there the snapshots stay as they are.
void ConfigurationPresenter::refreshWatchedFields()
{
    if (!m_root->isValid())
        return;
    refreshWatched(messageAt(QStringLiteral("userChannels")), m_userChannelsSnapshot,
                   [this](const auto &s) { emit userChannelsChanged(s); });
    refreshWatched(messageAt(QStringLiteral("userEnums")), m_userEnumsSnapshot,
                   [this](const auto &s) { emit userEnumsChanged(s); });
    refreshWatched(messageAt(QStringLiteral("enumAssociations")), m_enumAssociationsSnapshot,
                   [this](const auto &s) { emit enumAssociationsChanged(s); });
}

// --- mounting -----------------------------------------------------------------

void ConfigurationPresenter::setBinaryConfiguration(std::shared_ptr<google::protobuf::Message> config)
{
    // Recorded paths and old values refer to the message being replaced; replaying them on the new
    // one would write into unrelated data.
    clearUndoStack();
    QElapsedTimer timer;
    timer.start();
    if (config)
        config->DiscardUnknownFields();
    emit justBeforeMountingConfig(config);
    m_root->setMessage(config);
    emit justAfterMountingConfig(m_root->sharedMessage());
    // Taken after mounting, so it shows what the root now holds. The hook and configChanged share
    // this one copy, separate from the live message.
    MessagePtr copy = copyOf(m_root->message());
    refreshWatchedFields();
    functionConfigModified(copy);
    emit configChanged(copy);
    qCInfo(lcConfiguration) << "Set configuration took" << timer.elapsed() << "ms";
}

// The other roots than Function: they have no watched fields.
void ConfigurationPresenter::mount(ConfigRoot *root, MessagePtr config)
{
    // The stacks are divided by undo tag, not by root, so mounting any of these roots drops the
    // edits recorded for the others as well.
    clearUndoStack();
    // Receivers of configChanged get this separate copy and cannot alter the mounted message
    // through it. A null config gives a null copy.
    MessagePtr copy = copyOf(config.get());
    root->setMessage(config);
    callHook(root, config);
    emit configChanged(copy);
}

void ConfigurationPresenter::setBinaryVolatileConfiguration(std::shared_ptr<google::protobuf::Message> config)
{
    mount(m_volatileRoot, std::move(config));
}

void ConfigurationPresenter::setBinaryDeviceConfiguration(std::shared_ptr<google::protobuf::Message> config)
{
    mount(m_deviceRoot, std::move(config));
}

void ConfigurationPresenter::setBinaryClientConfiguration(std::shared_ptr<google::protobuf::Message> config)
{
    mount(m_clientRoot, std::move(config));
}

void ConfigurationPresenter::updateBinaryConfiguration(std::shared_ptr<google::protobuf::Message> config)
{
    // Replaces the Function message between the same two signals as setBinaryConfiguration(), but
    // keeps the undo history and emits no configChanged.
    emit justBeforeMountingConfig(config);
    m_root->setMessage(config);
    emit justAfterMountingConfig(m_root->sharedMessage());
}

void ConfigurationPresenter::close()
{
    // Clears the Function, Volatile and Device roots; the Client root keeps its message. The flag
    // is already false when handlers of activeChanged run, while the roots still hold their
    // messages.
    m_active = false;
    emit activeChanged(false);
    m_root->clear();
    m_volatileRoot->clear();
    m_deviceRoot->clear();
    set_currentFilename(QString());
    clearUndoStack();
}

bool ConfigurationPresenter::set_currentFilename(QString currentFilename)
{
    if (currentFilename == m_currentFilename)
        return false;
    m_currentFilename = currentFilename;
    emit currentFilenameChanged(m_currentFilename);
    return true;
}

// --- undo and redo ------------------------------------------------------------

QString ConfigurationPresenter::undoTagFor(QQuickItem *item)
{
    // The nearest item with an undoTag property decides, starting with the item itself, so a tag
    // on a page covers the items inside it. Without any tag, or for a null item, the empty tag is
    // used and its history shared.
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        const QVariant tag = i->property("undoTag");
        if (tag.isValid())
            return tag.toString();
    }
    return {};
}

void ConfigurationPresenter::undo(QQuickItem *context)
{
    undoRedo(context, m_undoStacks, m_redoStacks);
}

void ConfigurationPresenter::redo(QQuickItem *context)
{
    undoRedo(context, m_redoStacks, m_undoStacks);
}

// Undo and redo are the same walk with the two stacks exchanged: entries leave the end of one
// list, are replayed and go to the end of the other. Without a marker at the end one entry moves,
// otherwise a whole group.
void ConfigurationPresenter::undoRedo(QQuickItem *context, Stacks &from, Stacks &to)
{
    const QString tag = undoTagFor(context);
    auto source = from.find(tag);
    if (source == from.end() || source->isEmpty())
        return;
    // The two maps are different objects, so creating an entry here cannot invalidate the iterator
    // into the other one.
    QList<ConfigurationCommand> &target = to[tag];
    const bool grouped = source->last().groupMarker;
    // The closing marker goes over first and becomes the opening one on the other side. An undo
    // stack of M, A, B, M becomes M, B, A, M on the redo stack, so a later redo runs A before B.
    if (grouped)
        target.append(source->takeLast());
    while (!source->isEmpty()) {
        ConfigurationCommand entry = source->takeLast();
        if (grouped && entry.groupMarker) {
            target.append(entry);
            break;
        }
        qCInfo(lcConfiguration) << "Undo/Redo" << entry.cmd << entry.path << entry.value;
        ConfigRoot *root = rootFor(entry.type);
        if (root && root->isValid()) {
            // The moved entry carries the value this replay replaces, so that
            // the next replay in the other direction restores it.
            QVariant replaced;
            // Has to be read before the replay writes. After an edit from 1 to 2 the entry holds
            // 1; undo reads 2, writes 1 and moves the entry on with 2, which redo then restores.
            if (entry.cmd == ConfigurationCommand::Edit)
                replaced = readValue(root, entry.path);
            // The tag is not used in a replay, and neither stack is touched, which matters because
            // source and target refer into them.
            modifyImpl(root, QString(), entry.cmd, entry.path, entry.value, true);
            if (replaced.isValid())
                entry.value = replaced;
        } else if (root) {
            qCInfo(lcConfiguration) << (entry.type == Volatile ? "No rt config" : "No config");
        }
        // The entry moves even if its root has no configuration, so both stacks keep their order
        // and a group keeps its two markers.
        target.append(entry);
        if (!grouped)
            break;
    }
}

void ConfigurationPresenter::clearUndoStack()
{
    m_undoStacks.clear();
    m_redoStacks.clear();
}

void ConfigurationPresenter::startUndoGroup(QQuickItem *context)
{
    markUndoGroup(context, "Start undo group");
}

void ConfigurationPresenter::endUndoGroup(QQuickItem *context)
{
    markUndoGroup(context, "End undo group");
}

// A group starts and ends with the same marker entry.
void ConfigurationPresenter::markUndoGroup(QQuickItem *context, const char *what)
{
    const QString tag = undoTagFor(context);
    qCInfo(lcConfiguration) << what << tag;
    // The None command in a marker is not run: undoRedo() moves markers across without replaying
    // them.
    m_undoStacks[tag].append({QString(), QVariant(), ConfigurationCommand::None, Function, true});
}

// --- repeated-field commands --------------------------------------------------

void ConfigurationPresenter::append(ConfigRoot *root, const QString &path, const QVariant &value)
{
    const auto [parentPath, last, parent] = targetOf(root, path);
    if (!parent)
        return;
    // The path names the list itself. An index in the last piece would not be found as a field.
    const FieldDescriptor *field = findField(parent, last);
    if (!field || !field->is_repeated()) {
        qCInfo(lcConfiguration) << "Illegal append on non-repeated field : " << last;
        return;
    }
    const Reflection *r = parent->GetReflection();
    // The old count is also the index of the new element: with two elements the new row is 2.
    const int n = r->FieldSize(*parent, field);
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        // The root's listeners must hear of the insertion before the list grows and again once it
        // has grown, as item models require. The begin signal comes after the checks, so a refused
        // append sends neither.
        emit root->beginInsertRows(path, n, n);
        r->AddMessage(parent, field);
        const QVariantMap map = value.toMap();
        // The map's keys are field names of the new element. For list "a.items" with two elements,
        // key "name" is written to "a.items[2].name", which resolves because the element was added
        // just before.
        const QString element = path + QLatin1Char('[') + QString::number(n) + QStringLiteral("].");
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            edit(root, element + it.key(), it.value(), false);
        emit root->endInsertRows(path);
        break;
    }
    case FieldDescriptor::CPPTYPE_DOUBLE:
        emit root->beginInsertRows(path, n, n);
        r->AddDouble(parent, field, value.toDouble());
        emit root->endInsertRows(path);
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        emit root->beginInsertRows(path, n, n);
        r->AddUInt32(parent, field, value.toUInt());
        emit root->endInsertRows(path);
        break;
    default:
        qCInfo(lcConfiguration) << "Unsupported field type for append" << int(field->type());
        break;
    }
}

void ConfigurationPresenter::remove(ConfigRoot *root, const QString &path)
{
    // Only an element can be removed, never a whole field, so a path without a closing bracket is
    // ignored.
    if (!path.endsWith(QLatin1Char(']')))
        return;
    const auto [parentPath, last, parent] = targetOf(root, path);
    if (!parent)
        return;
    const auto [name, index] = splitIndex(last);
    const FieldDescriptor *field = findField(parent, name);
    if (!field || !field->is_repeated()) {
        qCInfo(lcConfiguration) << "Illegal remove on non-repeated field : " << last;
        return;
    }
    const Reflection *r = parent->GetReflection();
    const int n = r->FieldSize(*parent, field);
    if (index < 0 || index >= n)
        return;
    // Row signals carry the path of the list; the element's index goes in the row arguments.
    const QString listPath = joinPath(parentPath, name);
    emit root->beginRemoveRows(listPath, index, index);
    // Reflection can drop only the last element, so the doomed one is swapped to the end step by
    // step, which keeps the order of the rest. Removing index 1 of a, b, c, d gives a, c, d, b and
    // then a, c, d.
    for (int i = index; i + 1 < n; ++i)
        r->SwapElements(parent, field, i, i + 1);
    r->RemoveLast(parent, field);
    emit root->endRemoveRows(listPath);
}

namespace {
constexpr int maxResizeElements = 100000;
} // namespace

void ConfigurationPresenter::resize(ConfigRoot *root, const QString &path, const QVariant &value)
{
    const int m = value.toInt();
    const auto [parentPath, last, parent] = targetOf(root, path);
    if (!parent)
        return;
    const FieldDescriptor *field = findField(parent, last);
    if (!field)
        return;
    if (!field->is_repeated()) {
        qCInfo(lcConfiguration) << "Invalid field" << last;
        return;
    }
    const Reflection *r = parent->GetReflection();
    const int n = r->FieldSize(*parent, field);
    // A negative size is ignored, and an equal one has no rows to announce.
    if (m < 0 || m == n)
        return;
    // The count may come from QML: a list beyond any configuration's size is refused.
    if (m > maxResizeElements) {
        qCInfo(lcConfiguration) << "Invalid size" << m;
        return;
    }
    if (m > n) {
        // Row ranges include both ends. Growing from 3 to 5 announces rows 3 to 4, and shrinking
        // from 5 to 3 announces the same two rows as removed.
        emit root->beginInsertRows(path, n, m - 1);
        for (int i = n; i < m; ++i)
            addDefaultElement(parent, r, field);
        emit root->endInsertRows(path);
    } else {
        emit root->beginRemoveRows(path, m, n - 1);
        for (int i = m; i < n; ++i)
            r->RemoveLast(parent, field);
        emit root->endRemoveRows(path);
    }
}

void ConfigurationPresenter::duplicate(ConfigRoot *root, const QString &path, const QVariantMap &map)
{
    const auto [parentPath, last, parent] = targetOf(root, path);
    if (!parent)
        return;
    const auto [name, index] = splitIndex(last);
    const FieldDescriptor *field = findField(parent, name);
    // Only lists of messages can be duplicated, since the map sets fields inside the new element.
    if (!field || !field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        qCInfo(lcConfiguration) << "Illegal duplicate on non-repeated field : " << last;
        return;
    }
    const Reflection *r = parent->GetReflection();
    const int n = r->FieldSize(*parent, field);
    if (index < 0 || index >= n) {
        qCInfo(lcConfiguration) << "Invalid index" << last;
        return;
    }
    // Cuts off the index, so "a.items[1]" gives "a.items". The copy goes to the end of the list,
    // not next to its source.
    const QString listPath = path.left(path.lastIndexOf(QLatin1Char('[')));
    emit root->beginInsertRows(listPath, n, n);
    Message *copy = r->AddMessage(parent, field);
    // The source is fetched after AddMessage(), so no reference is held while the list grows. The
    // map is applied after the copy and so overrides copied fields.
    copy->CopyFrom(r->GetRepeatedMessage(*parent, field, index));
    const QString element = listPath + QLatin1Char('[') + QString::number(n) + QStringLiteral("].");
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        edit(root, element + it.key(), it.value(), false);
    emit root->endInsertRows(listPath);
}

void ConfigurationPresenter::move(ConfigRoot *root, const QString &path, const QVariant &value)
{
    const auto [parentPath, last, parent] = targetOf(root, path);
    if (!parent)
        return;
    const auto [name, source] = splitIndex(last);
    const FieldDescriptor *field = findField(parent, name);
    if (!field || !field->is_repeated())
        return;
    const Reflection *r = parent->GetReflection();
    const int n = r->FieldSize(*parent, field);
    bool ok = false;
    // A value that is no number also converts to 0, so the flag is needed to keep it from moving
    // the element to the front.
    const int destination = value.toInt(&ok);
    if (!ok || destination == source)
        return;
    if (source < 0 || source >= n || destination < 0 || destination >= n)
        return;
    // Neighbouring swaps carry the element to its new index and shift those in between by one
    // place. Moving index 0 to 2 in a, b, c, d gives b, c, a, d; moving 2 to 0 gives c, a, b, d.
    if (source < destination) {
        for (int i = source; i < destination; ++i)
            r->SwapElements(parent, field, i, i + 1);
    } else {
        for (int i = source; i > destination; --i)
            r->SwapElements(parent, field, i, i - 1);
    }
    // Announced for the whole list, because the elements between the two indexes have changed
    // places as well.
    emit root->dataChanged(joinPath(parentPath, name));
}

void ConfigurationPresenter::recursiveOverwrite(ConfigRoot *root, const QString &path, const QVariant &value)
{
    if (value.typeId() != QMetaType::QString) {
        qCInfo(lcConfiguration) << "Invalid destination path type" << value;
        return;
    }
    // The path argument is the source, and the value names the destination to be overwritten.
    const QString destinationPath = value.toString();
    Message *message = root->mutableMessage();
    Message *source = messageAtPath(message, path);
    Message *destination = messageAtPath(message, destinationPath);
    if (!source || !destination)
        return;
    // Copying a message onto itself, into its own tree or over its ancestor
    // has no sound meaning.
    if (source == destination || source->GetDescriptor() != destination->GetDescriptor())
        return;
    // CopyFrom() clears the destination before it copies. Writing "a.b" over "a" would therefore
    // destroy the source first, and writing "a" into "a.b" would change the source during the
    // copy. Containment is tested both ways on the absolute paths.
    const QString a = absolutePath(message, path);
    const QString b = absolutePath(message, destinationPath);
    if (contains(a, b) || contains(b, a))
        return;
    destination->CopyFrom(*source);
    emit root->dataChanged(destinationPath);
}

// --- table commands -------------------------------------------------------------

namespace {
// Equals 1048576, so a table of 1024 by 1024 cells is just accepted.
constexpr qint64 maxTableCells = 1 << 20;

// Returns the live table for writing, or null if the path does not lead to a singular table field.
// The checks have to precede MutableMessage(), which aborts on a repeated or non-message field.
// That call also creates a table that was not set yet.
api::Table *tableAt(ConfigRoot *root, const QString &path)
{
    const auto [parentPath, last, parent] = targetOf(root, path);
    if (!parent)
        return nullptr;
    const FieldDescriptor *field = findField(parent, last);
    if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE ||
        field->message_type() != api::Table::descriptor())
        return nullptr;
    return google::protobuf::DynamicCastToGenerated<api::Table>(
        parent->GetReflection()->MutableMessage(parent, field));
}

// Brings a list to the exact size by dropping values from the end or adding zeros there; values
// that stay keep their position.
template <typename Field> void resizeDoubles(Field *values, int size)
{
    while (values->size() > size)
        values->RemoveLast();
    while (values->size() < size)
        values->Add(0.0);
}
} // namespace

void ConfigurationPresenter::tableResize(ConfigRoot *root, const QString &path, const QVariant &value)
{
    api::Table *table = tableAt(root, path);
    if (!table)
        return;
    // The width is the number of columns and the height the number of rows. A negative side keeps
    // the present count: QSize(-1, 4) on a table with three columns gives 3 by 4. A value that
    // holds no size has both sides at -1.
    const QSize size = value.toSize();
    int w = size.width();
    int h = size.height();
    if (h < 0)
        h = int(table->rowcount());
    if (w < 0)
        w = int(table->columncount());
    // Tested after the negative case, so a table whose stored count is 0 also ends up with at
    // least one row and one column.
    if (h <= 0)
        h = 1;
    if (w <= 0)
        w = 1;
    // The size may come from QML: beyond the table's own limits (where set) or
    // a fixed number of cells it is refused.
    const bool beyondOwnLimits = (table->maxcolumncount() != 0 && quint32(w) > table->maxcolumncount()) ||
                                 (table->maxrowcount() != 0 && quint32(h) > table->maxrowcount());
    // Widened before multiplying: 65536 by 65536 does not fit in an int. The checks come before
    // the first write, so a refused size leaves the table as it was.
    if (beyondOwnLimits || qint64(w) * h > maxTableCells) {
        qCInfo(lcConfiguration) << "Invalid table size" << w << h;
        return;
    }
    // From here on the counts, the stored rows, the columns of each row and both header lists are
    // brought to the same size. Readers such as ConfigTableModel take the shape from the counts
    // and the values from the lists.
    table->set_columncount(quint32(w));
    table->set_rowcount(quint32(h));
    while (table->rows_size() > h)
        table->mutable_rows()->RemoveLast();
    while (table->rows_size() < h)
        table->add_rows();
    for (api::TableRow &row : *table->mutable_rows())
        resizeDoubles(row.mutable_columns(), w);
    resizeDoubles(table->mutable_columnheaders(), w);
    resizeDoubles(table->mutable_rowheaders(), h);
    // A single signal once all parts agree, so no listener sees a half-resized table.
    emit root->dataChanged(path);
}

namespace {
using Headers = google::protobuf::RepeatedField<double> *(api::Table::*)();

// The member function pointer selects the header list, so both sort commands share the lookup and
// the signal.
void sortHeaders(ConfigRoot *root, const QString &path, Headers headers)
{
    api::Table *table = tableAt(root, path);
    if (!table)
        return;
    google::protobuf::RepeatedField<double> *values = (table->*headers)();
    // Sorted in place in the live message: 3, NaN, 1 becomes 1, 3, NaN.
    std::sort(values->begin(), values->end(), headerLess);
    emit root->dataChanged(path);
}
} // namespace

void ConfigurationPresenter::tableSortColumns(ConfigRoot *root, const QString &path)
{
    sortHeaders(root, path, &api::Table::mutable_columnheaders);
}

void ConfigurationPresenter::tableSortRows(ConfigRoot *root, const QString &path)
{
    sortHeaders(root, path, &api::Table::mutable_rowheaders);
}
