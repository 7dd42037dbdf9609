/*
 * Bundles plain pointers so that a window can receive them in one argument; copying the struct
 * copies the pointers, not the objects.
 */
#pragma once

// Forward declarations are enough for pointer members and keep this header free of other includes.
class AccessPresenter;
class ChannelManager;
class ChannelPreferencesPresenter;
class ConfigurationPresenter;
class CursorPositionProvider;
class DataLoggerPresenter;
class HelpPresenter;
class LiveDataListModel;
class LiveEventListModel;
class ProcessPresenter;
class RealtimeChannelData;
class RealtimeChannelValuesModel;
class TelemetryClient;
class TextClient;
class VoiceClient;

namespace corvak {

// Declared inside the namespace because the class is defined there; a global declaration would
// name a different type.
class SettingsPresenter;

// The long-lived objects every window hands to its QML, owned by the
// composition.
struct SharedObjects
{
    // Every member starts null, so one left unset can be detected.
    HelpPresenter *help = nullptr;
    RealtimeChannelData *realtimeChannelData = nullptr;
    RealtimeChannelValuesModel *realtimeChannelValues = nullptr;
    ConfigurationPresenter *configuration = nullptr;
    LiveDataListModel *liveDataList = nullptr;
    LiveEventListModel *liveEventList = nullptr;
    ChannelManager *channelManager = nullptr;
    ProcessPresenter *process = nullptr;
    SettingsPresenter *settings = nullptr;
    VoiceClient *voiceClient = nullptr;
    TextClient *textClient = nullptr;
    DataLoggerPresenter *dataLoggerPresenter = nullptr;
    AccessPresenter *access = nullptr;
    TelemetryClient *telemetryClient = nullptr;
    ChannelPreferencesPresenter *channelPreferences = nullptr;
    CursorPositionProvider *cursorPosition = nullptr;
};

} // namespace corvak
