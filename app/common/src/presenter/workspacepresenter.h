#pragma once

#include <QObject>
#include <QUrl>

class ConfigurationPresenter;
class ChannelManagerCommon;
namespace corvak {
class SettingsInterface;
}

// Saves and loads a workspace: the client configuration message as one file,
// plus the settings and the channel preferences database when the message's
// type declares fields for them ("preferences", "channelPreferencesDb",
// found by name). The client configuration type of this program declares
// neither, so those branches are dormant here; where a type does declare
// "preferences", note that the settings text would carry the service
// passwords only if the settings export included them (it does not).
class WorkspacePresenter : public QObject
{
    Q_OBJECT
public:
    WorkspacePresenter(ConfigurationPresenter *configurationPresenter, corvak::SettingsInterface *settings,
                       ChannelManagerCommon *channelManager);

public slots:
    void saveToFile(QUrl path);
    // A file that cannot be read or parsed changes nothing: it is read into a
    // scratch message first, never over the mounted configuration.
    bool loadFromFile(QUrl path);

private:
    ConfigurationPresenter *m_configurationPresenter;
    corvak::SettingsInterface *m_settings;
    ChannelManagerCommon *m_channelManager;
};
