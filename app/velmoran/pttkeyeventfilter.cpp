#include "pttkeyeventfilter.h"

#include "settingspresenter.h"
#include "voiceclient.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

PttKeyEventFilter::PttKeyEventFilter(VoiceClient *voiceClient, corvak::SettingsPresenter *settings)
    : voiceClient(voiceClient), settings(settings)
{}

bool PttKeyEventFilter::focusWantsKeys(QObject *watched)
{
    // Key events reach a window first and then its focus item; either may be watched.
    QQuickItem *item = qobject_cast<QQuickItem *>(watched);
    if (auto *window = qobject_cast<QQuickWindow *>(watched))
        item = window->activeFocusItem();
    for (; item; item = item->parentItem()) {
        if (item->property(listenerProperty).toBool())
            return true;
    }
    return false;
}

QWindow *PttKeyEventFilter::windowOf(QObject *watched)
{
    if (auto *item = qobject_cast<QQuickItem *>(watched))
        return item->window();
    return qobject_cast<QWindow *>(watched);
}

bool PttKeyEventFilter::endsTalking(QObject *watched, QEvent *event) const
{
    switch (event->type()) {
    case QEvent::ApplicationStateChange:
        return static_cast<QApplicationStateChangeEvent *>(event)->applicationState() !=
               Qt::ApplicationActive;
    case QEvent::FocusOut:
        return watched == talkingWindow;
    default:
        // A window closed while the key is held takes its focus along unannounced.
        return talkingWindow.isNull();
    }
}

void PttKeyEventFilter::setTalking(bool talking, QObject *watched)
{
    this->talking = talking;
    talkingWindow = talking ? windowOf(watched) : nullptr;
    voiceClient->setPushToTalkActive(talking);
}

bool PttKeyEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        if (talking && endsTalking(watched, event))
            setTalking(false, watched);
        return QObject::eventFilter(watched, event);
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->isAutoRepeat() || !voiceClient || !settings || !voiceClient->pushToTalkMode())
        return QObject::eventFilter(watched, event);
    const int pttKey = settings->voicePttKeyCode() == 0 ? int(Qt::Key_F1) : settings->voicePttKeyCode();
    if (key->key() != pttKey)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::KeyPress && focusWantsKeys(watched)) {
        passedKey = pttKey;
        return QObject::eventFilter(watched, event);
    }
    // The release of a press the listener took ends nothing: the key never
    // started talking.
    if (type == QEvent::KeyRelease && passedKey == pttKey) {
        passedKey = 0;
        return true;
    }
    // A release after talking already ended (or without a press) ends nothing.
    if (type == QEvent::KeyPress || talking)
        setTalking(type == QEvent::KeyPress, watched);
    return true;
}
