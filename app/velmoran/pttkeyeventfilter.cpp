#include "pttkeyeventfilter.h"

#include "settingspresenter.h"
#include "voiceclient.h"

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

bool PttKeyEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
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
    voiceClient->setPushToTalkActive(type == QEvent::KeyPress);
    return true;
}
