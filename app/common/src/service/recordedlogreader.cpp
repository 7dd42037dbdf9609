#include "recordedlogreader.h"

#include "recordedlog.capnp.h"

#include <QFile>

#include <capnp/serialize-packed.h>
#include <kj/exception.h>

#include <algorithm>

namespace {

// A packed byte can stand for at most 128 zero words (a zero tag and its run count
// make up to 256 words from two bytes), so no file expands beyond this.
quint64 maximumWordsFor(qint64 fileSize)
{
    return quint64(std::max<qint64>(fileSize, 1)) * 128u;
}

} // namespace

RecordedLogReader::Result RecordedLogReader::read(const QString &path, Content &content, QString *error)
{
    content = Content();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return Result::OpenFailed;
    }

    auto fail = [&](const QString &why) {
        content = Content();
        if (error)
            *error = why;
        return Result::Invalid;
    };

    try {
        capnp::ReaderOptions options;
        // Nothing is allocated beyond what the file can expand to, and never beyond the fixed limit.
        options.traversalLimitInWords = std::min(traversalLimitWords, maximumWordsFor(file.size()));
        options.nestingLimit = nestingLimit;
        capnp::PackedFdMessageReader message(file.handle(), options);
        const auto root = message.getRoot<datalog::RecordedLog>();

        const auto timestamps = root.getTimestamps();
        const size_t rows = timestamps.size();
        content.timestamps.resize(rows);
        for (size_t k = 0; k < rows; ++k)
            content.timestamps[k] = TimestampMs(timestamps[uint(k)]);

        const auto channels = root.getChannels();
        content.channels.reserve(channels.size());
        content.samples.resize(channels.size());
        for (uint i = 0; i < channels.size(); ++i) {
            const auto channel = channels[i];
            const auto samples = channel.getSamples();
            if (samples.size() != rows) {
                return fail(QStringLiteral("channel %1 has %2 samples for %3 rows")
                                .arg(channel.getId())
                                .arg(samples.size())
                                .arg(rows));
            }
            content.channels.append(CorvakId(channel.getId()));
            std::vector<float> &column = content.samples[i];
            column.resize(rows);
            for (size_t k = 0; k < rows; ++k)
                column[k] = samples[uint(k)];
        }
    } catch (const kj::Exception &e) {
        return fail(QString::fromUtf8(e.getDescription().cStr()));
    }
    return Result::Ok;
}
