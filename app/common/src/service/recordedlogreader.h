#pragma once

#include "corvakid.h"
#include "timestampms.h"

#include <QList>
#include <QString>

#include <vector>

// Reads one recorded data log file (a packed message) whole into memory.
class RecordedLogReader
{
public:
    enum class Result
    {
        Ok,
        OpenFailed, // the file could not be opened
        Invalid     // opened, but malformed, truncated or inconsistent
    };

    // Limit on message words read: 400 MiB of message data.
    static constexpr quint64 traversalLimitWords = 52428800;
    static constexpr int nestingLimit = 64;

    // Read from the file; `samples` holds one vector per channel, each as long as `timestamps`.
    struct Content
    {
        std::vector<TimestampMs> timestamps;
        QList<CorvakId> channels;
        std::vector<std::vector<float>> samples;
    };

    // On anything but Ok, `content` is empty and *error (when given) says why.
    static Result read(const QString &path, Content &content, QString *error = nullptr);
};
