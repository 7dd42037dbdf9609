#pragma once

#include <QObject>
#include <QPointer>

class QWindow;

class VoiceClient;
namespace corvak {
class SettingsPresenter;
}

// The application-wide push-to-talk hook: presses and releases of the
// configured key (read from the settings at every event, 0 meaning F1) set the
// voice client's push-to-talk state and reach no other object. Acts only in
// push-to-talk mode and never on auto-repeats. A key press meant for a key
// listener passes untouched: an item that waits for the next key declares
// listenerProperty true while it has the focus. Talking ends without the
// release too when the application becomes inactive or the window that got
// the press loses the focus: that release goes to another program or window,
// and the microphone would stay open; the release that may follow ends nothing.
class PttKeyEventFilter : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *listenerProperty = "pttKeyListener";

    PttKeyEventFilter(VoiceClient *voiceClient, corvak::SettingsPresenter *settings);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool focusWantsKeys(QObject *watched);
    static QWindow *windowOf(QObject *watched);
    bool endsTalking(QObject *watched, QEvent *event) const;
    void setTalking(bool talking, QObject *watched);

    VoiceClient *voiceClient;
    corvak::SettingsPresenter *settings;
    int passedKey = 0; // a push-to-talk key press that went to a listener
    bool talking = false;
    QPointer<QWindow> talkingWindow; // the window the press went to
};
