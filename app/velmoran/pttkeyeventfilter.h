#pragma once

#include <QObject>

class VoiceClient;
namespace corvak {
class SettingsPresenter;
}

// The application-wide push-to-talk hook: presses and releases of the
// configured key (read from the settings at every event, 0 meaning F1) set the
// voice client's push-to-talk state and reach no other object. Acts only in
// push-to-talk mode and never on auto-repeats. A key press meant for a key
// listener passes untouched: an item that waits for the next key declares
// listenerProperty true while it has the focus.
class PttKeyEventFilter : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *listenerProperty = "pttKeyListener";

    PttKeyEventFilter(VoiceClient *voiceClient, corvak::SettingsPresenter *settings);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool focusWantsKeys(QObject *watched);

    VoiceClient *voiceClient;
    corvak::SettingsPresenter *settings;
    int passedKey = 0; // a push-to-talk key press that went to a listener
};
