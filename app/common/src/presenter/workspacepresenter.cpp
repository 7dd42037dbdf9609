/*
 * Moves a workspace between the client configuration message and a file, with settings and channel
 * preferences carried inside the message. Saving fills those fields first and then writes the
 * message. Loading goes the other way: it parses the file, replaces the configuration's contents,
 * hands the embedded parts to their owners and finally passes a copy to the configuration
 * presenter. Without a client configuration neither direction does anything.
 */
#include "workspacepresenter.h"
#include "logcategories.h"

#include "channelmanagercommon.h"
#include "configurationpresenter.h"
#include "messagefile.h"
#include "settingsinterface.h"

#include <QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace {

const char preferencesField[] = "preferences";
const char preferencesDbField[] = "channelPreferencesDb";

// Returns the field only if it is a single string or bytes field, since both have the C++ type
// string in protobuf. The reflection calls SetString() and GetString() need exactly that, and a
// null result makes the callers skip the field.
const google::protobuf::FieldDescriptor *declaredField(const google::protobuf::Message &msg, const char *name)
{
    const auto *field = msg.GetDescriptor()->FindFieldByName(name);
    if (!field || field->is_repeated() || field->type() == google::protobuf::FieldDescriptor::TYPE_MESSAGE)
        return nullptr;
    if (field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_STRING)
        return nullptr;
    return field;
}

} // namespace

WorkspacePresenter::WorkspacePresenter(ConfigurationPresenter *configurationPresenter,
                                       corvak::SettingsInterface *settings,
                                       ChannelManagerCommon *channelManager)
    : m_configurationPresenter(configurationPresenter), m_settings(settings), m_channelManager(channelManager)
{}

void WorkspacePresenter::saveToFile(QUrl path)
{
    auto msg = m_configurationPresenter->clientConfiguration();
    if (!msg)
        return;
    const QString settingsText = m_settings->exportSettingsToString();
    const auto *reflection = msg->GetReflection();
    if (const auto *field = declaredField(*msg, preferencesField))
        reflection->SetString(msg.get(), field, settingsText.toStdString());
    // The database is binary; toStdString() keeps its length, so embedded NUL bytes survive.
    if (const auto *field = declaredField(*msg, preferencesDbField))
        reflection->SetString(msg.get(), field,
                              m_channelManager->getPreferencesDatabaseAsBytes().toStdString());
    writeMessageToFile(path.toLocalFile(), msg);
}

bool WorkspacePresenter::loadFromFile(QUrl path)
{
    auto msg = m_configurationPresenter->clientConfiguration();
    if (!msg)
        return false;
    // New() makes an empty message of the same concrete type, so the file is parsed against the
    // same fields.
    std::shared_ptr<google::protobuf::Message> scratch(msg->New());
    if (!readMessageFromFile(path.toLocalFile(), scratch)) {
        qCWarning(lcDeviceLink).noquote() << "Could not read workspace" << path.toLocalFile();
        return false;
    }
    msg->CopyFrom(*scratch);
    const auto *reflection = msg->GetReflection();
    if (const auto *field = declaredField(*msg, preferencesField))
        m_settings->importSettingsFromString(QString::fromStdString(reflection->GetString(*msg, field)));
    if (const auto *field = declaredField(*msg, preferencesDbField))
        m_channelManager->setPreferencesDatabaseFromBytes(
            QByteArray::fromStdString(reflection->GetString(*msg, field)));
    // The presenter receives a separate message object, not the one that was just overwritten.
    std::shared_ptr<google::protobuf::Message> mounted(msg->New());
    mounted->CopyFrom(*msg);
    m_configurationPresenter->setBinaryClientConfiguration(mounted);
    return true;
}
