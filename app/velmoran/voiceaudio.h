#pragma once

class QAudioFormat;
class QIODevice;

// The audio devices of the voice client: one capture source, one playback sink
// and the three sound cues. The program uses the Qt Multimedia form; tests put
// a fake in its place and feed the capture device themselves.
class VoiceAudio
{
public:
    enum class Cue
    {
        Start,     // push-to-talk key pressed
        Stop,      // key released, or the link closed
        Connected, // link up
    };

    virtual ~VoiceAudio() = default;

    // Starts capture from the default input in pull mode. Returns the device
    // to read, or null when no input could start; capture then is not running
    // and a later call tries again.
    virtual QIODevice *startCapture(const QAudioFormat &format) = 0;
    virtual void stopCapture() = 0;
    // Starts playback on the default output in push mode; null when it could not start.
    virtual QIODevice *startPlayback(const QAudioFormat &format) = 0;
    virtual void stopPlayback() = 0;
    virtual void playCue(Cue cue) = 0;
};
