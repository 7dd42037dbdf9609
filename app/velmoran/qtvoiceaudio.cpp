#include "qtvoiceaudio.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

QSoundEffect *makeCue(const char *url, QObject *parent)
{
    auto *effect = new QSoundEffect(parent);
    effect->setSource(QUrl(QString::fromLatin1(url)));
    return effect;
}

} // namespace

QtVoiceAudio::QtVoiceAudio(QObject *parent)
    : QObject(parent), startSound(makeCue(startCueUrl, this)), stopSound(makeCue(stopCueUrl, this)),
      connectedSound(makeCue(connectedCueUrl, this))
{}

QtVoiceAudio::~QtVoiceAudio()
{
    stopCapture();
    stopPlayback();
}

QIODevice *QtVoiceAudio::startCapture(const QAudioFormat &format)
{
    if (!audioSource)
        audioSource = new QAudioSource(QMediaDevices::defaultAudioInput(), format, this);
    QIODevice *device = audioSource->start();
    // No device: the source goes, so that the next start (a device plugged in,
    // a reconnect) builds a fresh one instead of finding this one.
    if (!device)
        stopCapture();
    return device;
}

void QtVoiceAudio::stopCapture()
{
    if (!audioSource)
        return;
    audioSource->stop();
    delete audioSource;
    audioSource = nullptr;
}

QIODevice *QtVoiceAudio::startPlayback(const QAudioFormat &format)
{
    if (!audioSink)
        audioSink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    QIODevice *device = audioSink->start();
    if (!device)
        stopPlayback();
    return device;
}

void QtVoiceAudio::stopPlayback()
{
    if (!audioSink)
        return;
    audioSink->stop();
    delete audioSink;
    audioSink = nullptr;
}

void QtVoiceAudio::playCue(Cue cue)
{
    switch (cue) {
    case Cue::Start:
        startSound->play();
        break;
    case Cue::Stop:
        stopSound->play();
        break;
    case Cue::Connected:
        connectedSound->play();
        break;
    }
}
