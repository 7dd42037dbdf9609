#pragma once

#include "corvakid.h"
#include "timestampms.h"

#include <QList>
#include <QString>

#include <memory>

// Builds one recorded data log message in memory and writes it, packed, to a file.
class RecordedLogWriter
{
public:
    RecordedLogWriter(qsizetype rowCount, const QList<CorvakId> &channels);
    ~RecordedLogWriter();
    RecordedLogWriter(const RecordedLogWriter &) = delete;
    RecordedLogWriter &operator=(const RecordedLogWriter &) = delete;

    void setTimestamp(qsizetype row, TimestampMs time);
    void setSample(qsizetype channel, qsizetype row, float value);

    // Writes through a temporary file renamed into place, so a failure never
    // destroys an older file of that name. On failure *error (when given) says why.
    bool save(const QString &path, QString *error = nullptr);

private:
    struct Message;
    std::unique_ptr<Message> m_message;
};
