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

template <typename Device> void stopDevice(Device *&device)
{
    if (!device)
        return;
    device->stop();
    delete device;
    device = nullptr;
}

// Starts the source or sink, made first when there is none. When it returns
// no device it goes, so that the next start (a device plugged in, a
// reconnect) builds a fresh one instead of finding this one.
template <typename Device, typename Make> QIODevice *startDevice(Device *&device, Make make)
{
    if (!device)
        device = make();
    QIODevice *io = device->start();
    if (!io)
        stopDevice(device);
    return io;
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
    return startDevice(audioSource,
                       [&] { return new QAudioSource(QMediaDevices::defaultAudioInput(), format, this); });
}

void QtVoiceAudio::stopCapture()
{
    stopDevice(audioSource);
}

QIODevice *QtVoiceAudio::startPlayback(const QAudioFormat &format)
{
    return startDevice(audioSink,
                       [&] { return new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this); });
}

void QtVoiceAudio::stopPlayback()
{
    stopDevice(audioSink);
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
