/*
 * Captures and plays voice audio on the system's default devices and plays three short cue sounds.
 * Each start call returns the QIODevice to read from or write to, or null when the device gives
 * none; the matching stop call deletes the device behind that pointer, so it must not be used
 * afterwards.
 */
#pragma once

#include "voiceaudio.h"

#include <QObject>

#include <memory>

class QAudioSink;
class QAudioSource;
class QSoundEffect;

// The voice client's audio over Qt Multimedia: QAudioSource, QAudioSink and
// three QSoundEffect cues from the program's resources.
class QtVoiceAudio : public QObject, public VoiceAudio
{
    Q_OBJECT
public:
    static constexpr const char *startCueUrl = "qrc:/assets/speak-start.wav";
    static constexpr const char *stopCueUrl = "qrc:/assets/speak-stop.wav";
    static constexpr const char *connectedCueUrl = "qrc:/assets/speak-connected.wav";

    explicit QtVoiceAudio(QObject *parent = nullptr);
    ~QtVoiceAudio() override;

    QIODevice *startCapture(const QAudioFormat &format) override;
    void stopCapture() override;
    QIODevice *startPlayback(const QAudioFormat &format) override;
    void stopPlayback() override;
    void playCue(Cue cue) override;

private:
    // Null until a start succeeds and again after a stop; the format passed to a start counts only
    // when a new device is made.
    QAudioSource *audioSource = nullptr;
    QAudioSink *audioSink = nullptr;
    QSoundEffect *startSound = nullptr;
    QSoundEffect *stopSound = nullptr;
    QSoundEffect *connectedSound = nullptr;
};
