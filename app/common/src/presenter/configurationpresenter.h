/*
 * Declares the object through which QML and C++ read, change, mount and close protobuf
 * configuration messages kept under four roots. A request names a command, a dotted field path, a
 * value and, in the longer overloads, which root to use. The command helpers take the root as a
 * parameter, so the same copy, paste and DBC code serves whichever root is passed. Helpers that
 * add list elements announce the row range on that root before touching the message and report the
 * end afterwards. The undo and redo histories share one layout, keyed by a tag obtained from a QML
 * item.
 */
#pragma once

#include "configurationcommand.h"
#include "messagefile.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <memory>
#include <string>

namespace google::protobuf {
// Declarations are enough here because a shared pointer or raw pointer may refer to an incomplete
// type. Code that looks inside a message has to include the full headers itself.
class EnumDescriptor;
class Message;
} // namespace google::protobuf

namespace api {
class Channels;
class UserEnums;
class EnumAssociations;
} // namespace api

class ChannelManager;
class ConfigRoot;
// The moc output needs the complete ConfigRoot to handle the pointer properties below, while this
// header only declares the class. Without this line the generated code would not see that it
// derives from QObject.
Q_MOC_INCLUDE("configroot.h")

// Owns the configuration roots and edits them by path through commands, with
// undo and redo of value edits. QML reaches it as the context property
// "config" and changes configuration data only through modify().
class ConfigurationPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        QString currentFilename READ currentFilename WRITE set_currentFilename NOTIFY currentFilenameChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(ConfigRoot *root READ root NOTIFY rootChanged)
    Q_PROPERTY(ConfigRoot *volatileRoot READ volatileRoot NOTIFY volatileRootChanged)
    Q_PROPERTY(ConfigRoot *deviceRoot READ deviceRoot NOTIFY deviceRootChanged)
    Q_PROPERTY(ConfigRoot *clientRoot READ clientRoot NOTIFY clientRootChanged)
public:
    // Selects the root a call works on. The enum is unscoped, so a value converts without a cast
    // to the plain int that rootFor() takes.
    enum ConfigType : qint32
    {
        Volatile = 0,
        Function = 1,
        Device = 2,
        Client = 3,
    };
    // Registers the enum with the meta-object system so that QML can name its values. The
    // invokable methods write the type with its class name because moc records parameter types as
    // text.
    Q_ENUM(ConfigType)

    using MessagePtr = std::shared_ptr<google::protobuf::Message>;

    ConfigurationPresenter(ChannelManager *channelManager, QString package,
                           const google::protobuf::EnumDescriptor *anchor);
    ~ConfigurationPresenter() override;

    QString currentFilename() const { return m_currentFilename; }
    bool active() const { return m_active; }
    // The four root getters hand out the presenter's own pointer, not a copy, and give null as
    // long as the member has not been set.
    ConfigRoot *root() const { return m_root; }
    ConfigRoot *volatileRoot() const { return m_volatileRoot; }
    ConfigRoot *deviceRoot() const { return m_deviceRoot; }
    ConfigRoot *clientRoot() const { return m_clientRoot; }

    MessagePtr clientConfiguration() const;
    MessagePtr configuration() const;
    MessagePtr volatileConfiguration() const;
    MessagePtr deviceConfiguration() const;
    quint32 functionIteration(bool *hasIterationCount) const;
    quint32 volatileIteration(bool *hasIterationCount) const;
    quint32 deviceIteration(bool *hasIterationCount) const;

    // The undo history, per undo tag; the last entry is the top.
    const QHash<QString, QList<ConfigurationCommand>> &undoStacks() const { return m_undoStacks; }
    // Refers to the live member, as undoStacks() does: later commands show through it, and it must
    // not be used after the presenter is gone.
    const QHash<QString, QList<ConfigurationCommand>> &redoStacks() const { return m_redoStacks; }

    // Static because the tag comes from the item alone. Items that yield the same tag share one
    // undo and one redo history.
    static QString undoTagFor(QQuickItem *item);

signals:
    void currentFilenameChanged(QString currentFilename);
    void activeChanged(bool active);
    void rootChanged(ConfigRoot *root);
    void volatileRootChanged(ConfigRoot *volatileRoot);
    void deviceRootChanged(ConfigRoot *deviceRoot);
    void clientRootChanged(ConfigRoot *clientRoot);
    // Both mounting signals pass a shared pointer, so their receivers get the same message object,
    // and a change made by one receiver is seen by the others.
    void justBeforeMountingConfig(std::shared_ptr<google::protobuf::Message> config);
    void justAfterMountingConfig(std::shared_ptr<google::protobuf::Message> config);
    // Carries a copy of the changed root's message, the receiver's own.
    void configChanged(std::shared_ptr<google::protobuf::Message> msg);
    void userChannelsChanged(std::shared_ptr<api::Channels> channels);
    void userEnumsChanged(std::shared_ptr<api::UserEnums> enums);
    void enumAssociationsChanged(std::shared_ptr<api::EnumAssociations> associations);

public slots:
    // Extension points for a derived presenter: each gets a copy of the root's
    // message after a command done through modify(), or the mounted message.
    virtual void functionConfigModified(std::shared_ptr<google::protobuf::Message> config);
    virtual void volatileConfigModified(std::shared_ptr<google::protobuf::Message> config);
    virtual void deviceConfigModified(std::shared_ptr<google::protobuf::Message> config);
    virtual void clientConfigModified(std::shared_ptr<google::protobuf::Message> config);

    // Also the write function of the currentFilename property. An assignment through the property
    // drops the returned bool; only a direct call sees it.
    bool set_currentFilename(QString currentFilename);
    // The setBinary functions and updateBinaryConfiguration() take a message object that is
    // already parsed, not serialised bytes.
    void setBinaryConfiguration(std::shared_ptr<google::protobuf::Message> config);
    void setBinaryVolatileConfiguration(std::shared_ptr<google::protobuf::Message> config);
    void setBinaryDeviceConfiguration(std::shared_ptr<google::protobuf::Message> config);
    void setBinaryClientConfiguration(std::shared_ptr<google::protobuf::Message> config);
    void updateBinaryConfiguration(std::shared_ptr<google::protobuf::Message> config);
    void close();

public:
    // True when the command ran: a changing Edit, any structural command, and
    // the file and clipboard commands only when they succeeded. Cut relies on
    // it to remove only what was copied.
    Q_INVOKABLE bool modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, QString path, QVariant value,
                            ConfigurationPresenter::ConfigType type);
    Q_INVOKABLE bool modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, QString path, QVariant value);
    Q_INVOKABLE bool modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, QString path);
    // The overloads without a context item have the same argument counts as some with one: three
    // arguments can be context, command, path or command, path, value. The argument types decide
    // which is called, so a new overload must stay distinguishable from these.
    Q_INVOKABLE bool modify(ConfigurationCommand::Cmd cmd, QString path, QVariant value,
                            ConfigurationPresenter::ConfigType type);
    Q_INVOKABLE bool modify(ConfigurationCommand::Cmd cmd, QString path, QVariant value);
    Q_INVOKABLE bool modify(ConfigurationCommand::Cmd cmd, QString path);
    Q_INVOKABLE QVariant read(QString path, ConfigurationPresenter::ConfigType type);
    Q_INVOKABLE QVariant read(QString path);
    Q_INVOKABLE int size(QString path, ConfigurationPresenter::ConfigType type);
    Q_INVOKABLE int size(QString path);
    Q_INVOKABLE void undo(QQuickItem *context);
    Q_INVOKABLE void redo(QQuickItem *context);
    Q_INVOKABLE void clearUndoStack();
    // History is kept per undo tag, so a group has to be started and ended with items that give
    // the same tag.
    Q_INVOKABLE void startUndoGroup(QQuickItem *context);
    Q_INVOKABLE void endUndoGroup(QQuickItem *context);
    // Works on the main root only and writes readable text under the original proto field names,
    // unlike copy(), which seals its bytes. The clipboard is cleared first, so it stays empty when
    // the root holds no message.
    Q_INVOKABLE void putConfigOnClipboardAsJson();
    Q_INVOKABLE std::string getPartialConfigSerializedString(QString path);

private:
    using Stacks = QHash<QString, QList<ConfigurationCommand>>;

    ConfigRoot *rootFor(int type) const;
    bool modifyImpl(ConfigRoot *root, const QString &undoTag, ConfigurationCommand::Cmd cmd,
                    const QString &path, const QVariant &value, bool replay);
    QVariant readValue(ConfigRoot *root, const QString &path);
    bool edit(ConfigRoot *root, const QString &path, const QVariant &value, bool announce);
    int sizeAt(ConfigRoot *root, const QString &path);
    google::protobuf::Message *messageAt(const QString &path);
    void countIteration(ConfigRoot *root);
    quint32 iterationOf(ConfigRoot *root, bool *hasIterationCount) const;
    // One routine serves both directions because the two stacks are parameters; swapping them
    // turns an undo into a redo.
    void undoRedo(QQuickItem *context, Stacks &from, Stacks &to);
    void markUndoGroup(QQuickItem *context, const char *what);
    void callHook(ConfigRoot *root, MessagePtr copy);

    void append(ConfigRoot *root, const QString &path, const QVariant &value);
    void remove(ConfigRoot *root, const QString &path);
    void resize(ConfigRoot *root, const QString &path, const QVariant &value);
    void duplicate(ConfigRoot *root, const QString &path, const QVariantMap &map);
    void move(ConfigRoot *root, const QString &path, const QVariant &value);
    void recursiveOverwrite(ConfigRoot *root, const QString &path, const QVariant &value);
    void tableResize(ConfigRoot *root, const QString &path, const QVariant &value);
    void tableSortColumns(ConfigRoot *root, const QString &path);
    void tableSortRows(ConfigRoot *root, const QString &path);
    // False when nothing was written or imported.
    bool dbcExport(ConfigRoot *root, const QString &path, const QString &value);
    // The path ends in the name of a repeated field, and the import appends to it. The value is a
    // plain file path or a file URL.
    bool dbcImport(ConfigRoot *root, const QString &path, const QString &value);

    // Part files and the clipboard: configurationpresenter_files.cpp and
    // configurationpresenter_clipboard.cpp.
    // False when no file was written, or nothing was loaded.
    bool fileSave(ConfigRoot *root, const QString &path, const QString &fileUrl);
    bool fileLoad(ConfigRoot *root, const QString &path, const QString &fileUrl);
    // True when the message went onto the clipboard, so that a cut may remove it.
    bool copy(ConfigRoot *root, const QString &path);
    // With an index at the end of the path the new element goes right after that one; with the
    // bare list name it goes last. Pasting at index 1 of a list of four adds the element at index
    // 4, then swaps it down through 3 to index 2. An index that does not exist inserts nothing.
    void paste(ConfigRoot *root, const QString &path);

    void mount(ConfigRoot *root, MessagePtr config);
    void refreshWatchedFields();

    QString m_currentFilename;
    bool m_active = false;
    // putConfigOnClipboardAsJson() dereferences this pointer directly, so it must be set before
    // that call.
    ConfigRoot *m_root = nullptr;
    ConfigRoot *m_volatileRoot = nullptr;
    ConfigRoot *m_deviceRoot = nullptr;
    ConfigRoot *m_clientRoot = nullptr;
    Stacks m_undoStacks;
    Stacks m_redoStacks;
    std::shared_ptr<api::Channels> m_userChannelsSnapshot;
    std::shared_ptr<api::UserEnums> m_userEnumsSnapshot;
    std::shared_ptr<api::EnumAssociations> m_enumAssociationsSnapshot;
    // Handed unchanged to the DBC import and export functions, so it has to remain valid as long
    // as those commands can run.
    ChannelManager *m_channelManager = nullptr;
};

// Lets the shared message pointer be stored in a QVariant. The macro specialises a Qt template and
// therefore has to stay at global scope.
Q_DECLARE_METATYPE(std::shared_ptr<google::protobuf::Message>)
