/*
 * Queues incoming batches and merges them into one when an output is due. The timer raises
 * outputDue, and the next inputValues call then runs outputTick; a tick that finds the flag still
 * up and batches waiting runs it itself. outputTick lowers the flag and walks the batches from
 * newest to oldest, with SeenSet letting in the first, and so newest, pair of a channel. The
 * queue, flag and set have no lock, so calls must come on the object's own thread.
 */
#include "livedatathrottle.h"
#include "logcategories.h"

#include <QDebug>

namespace {

int intervalForRate(int rateHz)
{
    // Whole milliseconds, rounded down: 25 Hz gives 40, 60 Hz gives 16. The rate must not be 0,
    // which set_outputRateHz ensures.
    return 1000 / rateHz;
}

bool sameIds(const LiveValueList &a, const LiveValueList &b)
{
    if (a.size() != b.size())
        return false;
    // Compares position by position: the same channels in another order count as different, which
    // costs a full merge but does not change its result.
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first)
            return false;
    }
    return true;
}

} // namespace

void LiveDataThrottle::SeenSet::reset(qsizetype expected)
{
    // A power of two, so that the mask can replace a modulo, and at least twice the expected ids,
    // so that probing always meets a free slot. For 100 ids it doubles from 16 to 256.
    size_t capacity = 16;
    while (capacity < size_t(expected) * 2)
        capacity *= 2;
    // Raising the generation makes all slots stale at once. When the table is too small or the
    // counter wraps to 0, the stamp of unused slots, the table is rebuilt and counting restarts at
    // 1. It never shrinks.
    if (capacity > table.size() || ++generation == 0) {
        table.assign(std::max(capacity, table.size()), Slot{});
        generation = 1;
    }
    mask = table.size() - 1;
}

bool LiveDataThrottle::SeenSet::insert(CorvakId::Raw id)
{
    // Fibonacci hashing spreads ids that differ only in high bits (instances, devices).
    size_t i = size_t((quint64(id) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (true) {
        Slot &slot = table[i];
        // A stale slot is as good as empty: it ends the search and takes the id. Ids are not
        // removed within a generation, so no probe chain gets a gap.
        if (slot.generation != generation) {
            slot = Slot{id, generation};
            return true;
        }
        if (slot.id == id)
            return false;
        i = (i + 1) & mask;
    }
}

LiveDataThrottle::LiveDataThrottle(QObject *parent) : QObject(parent), outputTimer(new QTimer(this))
{
    connect(outputTimer, &QTimer::timeout, this, &LiveDataThrottle::timerTick);
    connect(this, &LiveDataThrottle::outputRateHzChanged, this,
            [this](int rate) { outputTimer->setInterval(intervalForRate(rate)); });
    outputTimer->setInterval(intervalForRate(m_outputRateHz));
    outputTimer->setSingleShot(false);
    outputTimer->start();
}

LiveDataThrottle::~LiveDataThrottle() = default;

bool LiveDataThrottle::set_outputRateHz(int outputRateHz)
{
    if (outputRateHz <= 0) {
        qCWarning(lcTelemetry) << "LiveDataThrottle: output rate must be positive, refused" << outputRateHz;
        return false;
    }
    if (m_outputRateHz == outputRateHz)
        return false;
    m_outputRateHz = outputRateHz;
    emit outputRateHzChanged(m_outputRateHz);
    return true;
}

void LiveDataThrottle::inputValues(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> data)
{
    pendingBatches.append(LiveValueBatch{monotonicTimestampMs, std::move(data)});
    // The batch is queued first, so an output that is due includes it.
    if (outputDue)
        outputTick();
}

void LiveDataThrottle::timerTick()
{
    // A second tick without a batch: the stream has stopped or is sparse.
    if (outputDue && !pendingBatches.isEmpty())
        outputTick();
    else
        outputDue = true;
}

void LiveDataThrottle::outputTick()
{
    if (pendingBatches.isEmpty())
        return;
    // Lowered on direct calls too, so the next batch waits for another tick.
    outputDue = false;

    const LiveValueBatch &newest = pendingBatches.constLast();
    const qulonglong timestamp = newest.monotonicTimestampMs;
    LiveValueList output = newest.data;

    if (pendingBatches.size() > 1) {
        qsizetype total = 0;
        for (const LiveValueBatch &b : std::as_const(pendingBatches))
            total += b.data.size();
        seen.reset(total);
        for (const auto &pair : newest.data)
            seen.insert(pair.first);
        // Example, oldest first: {A1, B1}, {A2}, {A3}. The output starts as A3, the middle batch
        // has the same ids and is skipped, and the oldest adds only B1, giving A3, B1.
        for (qsizetype i = pendingBatches.size() - 2; i >= 0; --i) {
            const LiveValueList &data = pendingBatches.at(i).data;
            // A batch with the same channels as the one after it adds nothing:
            // those channels are in already. Telemetry usually repeats its set.
            if (sameIds(data, pendingBatches.at(i + 1).data))
                continue;
            for (const auto &pair : data) {
                if (seen.insert(pair.first))
                    output.append(pair);
            }
        }
    }

    // Cleared before the signal, so a batch that a receiver feeds back in joins a new queue and is
    // not wiped. The reference to the newest batch ends here; the timestamp and data were copied
    // for that.
    pendingBatches.clear();
    emit outputValues(timestamp, output);
}
