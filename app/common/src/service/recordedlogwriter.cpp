/*
 * Lays out a whole recorded log in memory at construction: one timestamp list, plus an equally
 * long sample list for each channel. The setters then fill cells in any order through list
 * builders that point into the message, and save packs the result into a file.
 */
#include "recordedlogwriter.h"

#include "recordedlog.capnp.h"

#include <QSaveFile>

#include <capnp/message.h>
#include <capnp/serialize-packed.h>
#include <kj/exception.h>

#include <vector>

struct RecordedLogWriter::Message
{
    capnp::MallocMessageBuilder builder{1024, capnp::AllocationStrategy::GROW_HEURISTICALLY};
    capnp::List<uint64_t>::Builder timestamps{nullptr};
    std::vector<capnp::List<float>::Builder> samples;
};

RecordedLogWriter::RecordedLogWriter(qsizetype rowCount, const QList<CorvakId> &channels)
    : m_message(std::make_unique<Message>())
{
    auto root = m_message->builder.initRoot<datalog::RecordedLog>();
    // List lengths are fixed here and the elements start at zero, so a row that is never set is
    // saved as 0.
    m_message->timestamps = root.initTimestamps(uint(rowCount));
    auto list = root.initChannels(uint(channels.size()));
    m_message->samples.reserve(size_t(channels.size()));
    for (qsizetype i = 0; i < channels.size(); ++i) {
        auto channel = list[uint(i)];
        channel.setId(channels[i].raw());
        m_message->samples.push_back(channel.initSamples(uint(rowCount)));
    }
}

// Defined here because unique_ptr can delete Message only where the type is complete.
RecordedLogWriter::~RecordedLogWriter() = default;

void RecordedLogWriter::setTimestamp(qsizetype row, TimestampMs time)
{
    // A negative time wraps, -1 to 2^64 - 1, and RecordedLogReader's conversion to a signed value
    // brings it back.
    m_message->timestamps.set(uint(row), uint64_t(time));
}

void RecordedLogWriter::setSample(qsizetype channel, qsizetype row, float value)
{
    m_message->samples[size_t(channel)].set(uint(row), value);
}

bool RecordedLogWriter::save(const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    try {
        // Writes to the descriptor directly, past QSaveFile's own write calls, so a write error
        // arrives as an exception.
        capnp::writePackedMessageToFd(file.handle(), m_message->builder);
    } catch (const kj::Exception &e) {
        file.cancelWriting();
        if (error)
            *error = QString::fromUtf8(e.getDescription().cStr());
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
