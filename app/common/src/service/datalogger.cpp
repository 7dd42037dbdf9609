/*
 * Keeps a history of channel values in rows, each with a timestamp and, for every channel, a
 * filtered and a raw value. Live batches enter through logValues, which fills a ring and drops the
 * oldest row when full; loading a recorded file or log22 log replaces the whole history through
 * startLoad and rebuildHistory. Plot and cursor queries read it by position, counted from the
 * oldest row. One read-write lock guards the rows; methods that take it must not be called with it
 * held, and signals are emitted after its release.
 */
#include "datalogger.h"
#include "logcategories.h"

#include "channelmanager.h"
#include "recordedlogreader.h"
#include "recordedlogwriter.h"
#include "unitconversionfactor.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QReadLocker>
#include <QTimer>
#include <QVarLengthArray>
#include <QWriteLocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

constexpr float floatNaN = std::numeric_limits<float>::quiet_NaN();
const QString log22PathName = QStringLiteral("Unnamed Log");

float toFloat(const QVariant &value)
{
    // A value that cannot be read as a number is recorded as 0, not as a gap.
    bool ok = false;
    const double x = value.toDouble(&ok);
    return ok ? float(x) : 0.0f;
}

// |a - b| without overflow, whatever the two times are.
quint64 distance(TimestampMs a, TimestampMs b)
{
    // Unsigned subtraction wraps, so the difference comes out right across zero: for 3 and -5 it
    // is 8.
    return a > b ? quint64(a) - quint64(b) : quint64(b) - quint64(a);
}

// Room for at least `entries`, with half as much again to spare: a plot asks
// for its window at every frame while the history grows by a row or two, and
// an exact reserve would move the buffer at every one of them.
void reserveWithHeadroom(PlotSeries &out, size_t entries)
{
    if (out.capacity() < entries)
        out.reserve(entries + entries / 2);
}

double applied(const std::optional<UnitConversionFactor> &factor, double value)
{
    return factor ? factor->apply(value) : value;
}

} // namespace

DataLogger::DataLogger(ChannelManager *channelManager, QObject *parent)
    : QObject(parent), m_timestamps(recordingRows, 0), m_channelManager(channelManager)
{
    qRegisterMetaType<TimestampMs>("TimestampMs");
    qRegisterMetaType<std::shared_ptr<log22::Log>>("std::shared_ptr<log22::Log>");
    connect(this, &DataLogger::recordNewDataChanged, this, &DataLogger::onRecordingSwitched);
    if (m_channelManager) {
        // The reload waits for the event loop, so it runs after the code that changed the filter
        // has returned.
        connect(m_channelManager, &ChannelManagerCommon::channelLowpassFilterChanged, this,
                [this] { QTimer::singleShot(0, this, &DataLogger::reloadLogIfOpen); });
    }
    m_clock = LiveClock::system();
    m_lastRowClockMs = m_clock->monotonicMs();
    clear();
}

DataLogger::~DataLogger() = default;

void DataLogger::setChannelLimit(int limit)
{
    QWriteLocker locker(&m_lock);
    // A negative limit counts as 0, which records no channel. Columns beyond a lowered limit stay
    // until the next batch, when allocateColumns cuts them.
    m_channelLimit = std::max(limit, 0);
    m_channelLimitLogged = false;
}

void DataLogger::setClock(LiveClock *clock)
{
    QWriteLocker locker(&m_lock);
    m_clock = clock ? clock : LiveClock::system();
    // Readings of two clocks cannot be compared, so the elapsed time restarts with the new one.
    m_lastRowClockMs = m_clock->monotonicMs();
}

bool DataLogger::set_recordNewData(bool recordNewData)
{
    if (m_recordNewData == recordNewData)
        return false;
    m_recordNewData = recordNewData;
    emit recordNewDataChanged(m_recordNewData);
    return true;
}

void DataLogger::setLastOpenedLogPath(const QString &path)
{
    if (m_lastOpenedLogPath == path)
        return;
    m_lastOpenedLogPath = path;
    emit lastOpenedLogPathChanged(m_lastOpenedLogPath);
}

// Runs without the lock, because a connected slot may call a method that takes it.
void DataLogger::emitPending(const PendingSignals &pending)
{
    if (pending.newest)
        emit newestRecordedDataChanged(m_newestRecordedData);
    if (pending.oldest)
        emit oldestRecordedDataChanged(m_oldestRecordedData);
}

void DataLogger::updateRecordedLimits(PendingSignals &pending)
{
    // Newest and oldest go by position in the ring, not by comparing times. The caller holds the
    // write lock.
    const TimestampMs newest = m_timestamps[size_t(m_head)];
    const TimestampMs oldest = m_timestamps[size_t(m_tail)];
    if (newest != m_newestRecordedData) {
        m_newestRecordedData = newest;
        pending.newest = true;
    }
    if (oldest != m_oldestRecordedData) {
        m_oldestRecordedData = oldest;
        pending.oldest = true;
    }
}

void DataLogger::clear()
{
    {
        QWriteLocker locker(&m_lock);
        // Head and tail go to row 0, where advanceRing expects the first row. The channel list and
        // the last values are kept, so a channel stays in its column and its last value carries
        // over into new rows.
        m_length = 0;
        m_head = 0;
        m_tail = 0;
        m_timeDescents = 0;
        std::fill(m_timestamps.begin(), m_timestamps.end(), 0);
        m_data.clear();
        m_dataRaw.clear();
        m_timeOffset = 0;
        m_rebasePending = false;
        m_lastTimestamp = 0;
        m_valueRanges.clear();
        m_rangeRefreshIndex = 0;
        m_filter.clear();
        m_log22.reset();
    }
    setLastOpenedLogPath(QString());
}

void DataLogger::onRecordingSwitched(bool recordNewData)
{
    if (!recordNewData)
        return;
    bool dropLoaded = false;
    {
        QWriteLocker locker(&m_lock);
        // A loaded file leaves as many timestamps as it had rows; recording needs the full ring
        // again.
        m_timestamps.resize(recordingRows, 0);
        dropLoaded = m_loadedFromFile;
        m_loadedFromFile = false;
    }
    if (dropLoaded) {
        clear();
    } else {
        qCInfo(lcLogger, "Recording");
        QWriteLocker locker(&m_lock);
        // Makes the next batch continue at the last stored time, so a pause leaves no hole in the
        // history; storeTimestamp works out the offset.
        m_rebasePending = true;
        m_lastRowClockMs = m_clock->monotonicMs();
    }
    const TimestampMs now = currentTime(0);
    if (now != m_resumeTime) {
        m_resumeTime = now;
        emit resumeTimeChanged(m_resumeTime);
    }
}

int DataLogger::rowAt(int position) const
{
    // Positions run from 0, the oldest row, to m_length - 1. Wrapping at m_length works for a
    // partly filled ring too, because its tail is row 0. With 5 rows in a full ring and the tail
    // at 3, position 4 is row 7 - 5 = 2.
    const int row = m_tail + position;
    return row >= m_length ? row - m_length : row;
}

int DataLogger::firstPositionAtOrAfter(TimestampMs time, int count) const
{
    // Bisection, valid while m_timeDescents is 0. Equal times give the first of them, and count is
    // returned when all are earlier: for times 10, 20, 20, 30 a search for 20 gives 1.
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (m_timestamps[size_t(rowAt(mid))] < time)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int DataLogger::columnOf(CorvakId id) const
{
    return m_columnIndex.value(id, -1);
}

void DataLogger::setChannelAllocations(const QList<CorvakId> &channels)
{
    m_channelAllocations = channels;
    m_columnIndex.clear();
    // Backwards, so a repeated id keeps its first column.
    for (qsizetype i = channels.size() - 1; i >= 0; --i)
        m_columnIndex[channels[i]] = int(i);
}

void DataLogger::appendChannelAllocation(CorvakId id)
{
    // The index is the size before the append, so this line has to come first.
    m_columnIndex.insert(id, int(m_channelAllocations.size()));
    m_channelAllocations.append(id);
}

void DataLogger::countDescents()
{
    // A descent is a row earlier than the row before it; equal times do not count. Times 10, 20,
    // 15, 30, 25 have two. At zero the rows are sorted and the searches may bisect, so each change
    // to the rows has to keep this number exact.
    m_timeDescents = 0;
    for (int p = 1; p < m_length; ++p) {
        if (m_timestamps[size_t(rowAt(p))] < m_timestamps[size_t(rowAt(p - 1))])
            ++m_timeDescents;
    }
}

// Returns the position, not the row, of the value closest in time among the positions starting at
// from, or -1 when they hold nothing but gaps. The caller holds the lock.
int DataLogger::nearestPosition(const std::vector<float> &data, TimestampMs time, int from) const
{
    auto timeAt = [this](int p) { return m_timestamps[size_t(rowAt(p))]; };
    auto valueAt = [&](int p) { return data[size_t(rowAt(p))]; };
    // With falling times the nearest row can be anywhere, so each one is compared; the strict <
    // below keeps the oldest of equally near rows.
    if (m_timeDescents > 0) {
        int best = -1;
        quint64 bestDistance = 0;
        for (int p = from; p < m_length; ++p) {
            if (std::isnan(valueAt(p)))
                continue;
            const quint64 d = distance(timeAt(p), time);
            if (best < 0 || d < bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
        return best;
    }
    // Times rise with the position: the nearest rows are the last one before time and
    // the first one at or after it.
    int lo = from;
    int hi = m_length;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (timeAt(mid) < time)
            lo = mid + 1;
        else
            hi = mid;
    }
    int after = lo;
    while (after < m_length && std::isnan(valueAt(after)))
        ++after;
    int before = lo - 1;
    while (before >= from && std::isnan(valueAt(before)))
        --before;
    if (before >= from) {
        // Of rows at the same time the oldest wins.
        const TimestampMs t = timeAt(before);
        for (int p = before - 1; p >= from && timeAt(p) == t; --p) {
            if (!std::isnan(valueAt(p)))
                before = p;
        }
    }
    if (after >= m_length)
        return before >= from ? before : -1;
    if (before < from)
        return after;
    // A tie goes to the older side: for time 15 between rows at 10 and 20, both are 5 away and 10
    // wins.
    return distance(timeAt(before), time) <= distance(timeAt(after), time) ? before : after;
}

double DataLogger::timeConstantOf(CorvakId id) const
{
    return m_channelManager ? m_channelManager->lowpassTimeConstant(id) : 0.0;
}

std::optional<UnitConversionFactor> DataLogger::conversionOf(CorvakId id) const
{
    if (!m_channelManager)
        return std::nullopt;
    return m_channelManager->unitConversionFactor(id);
}

void DataLogger::logValues(qulonglong monotonicTimestampMs, LiveValueList values)
{
    PendingSignals pending;
    {
        QWriteLocker locker(&m_lock);
        if (values.isEmpty() || !m_recordNewData)
            return;
        m_lastRowClockMs = m_clock->monotonicMs();
        const QVarLengthArray<int, 64> columns = allocateColumns(values);
        fitColumnStorage();
        // Has to be read before advanceRing moves the head, as storeTimestamp compares the new
        // time with it.
        const TimestampMs previousNewest = m_timestamps[size_t(m_head)];
        const bool first = advanceRing();
        const TimestampMs stored = storeTimestamp(monotonicTimestampMs, first, previousNewest);
        updateRecordedLimits(pending);
        holdLastValues();
        storeValues(values, columns, stored);
        refreshNextRange();
    }
    emitPending(pending);
    // Queued, so listeners run later from the event loop of this object's thread, with the lock
    // released, and the logging thread does not wait for them.
    QMetaObject::invokeMethod(this, &DataLogger::newValuesLogged, Qt::QueuedConnection);
}

QVarLengthArray<int, 64> DataLogger::allocateColumns(const LiveValueList &values)
{
    // A file may have brought more channels than recording allows.
    if (m_channelAllocations.size() > m_channelLimit)
        setChannelAllocations(m_channelAllocations.first(m_channelLimit));
    // One entry per value in the batch, in the same order, with -1 for a channel that is not
    // recorded. At a limit of 2 with two channels known, a batch of the second and a new one gives
    // 1 and -1.
    QVarLengthArray<int, 64> columns;
    columns.reserve(values.size());
    for (const auto &[id, value] : values) {
        int column = columnOf(id);
        if (column < 0) {
            if (m_channelAllocations.size() < m_channelLimit) {
                column = int(m_channelAllocations.size());
                appendChannelAllocation(id);
            } else if (!m_channelLimitLogged) {
                m_channelLimitLogged = true;
                qCWarning(lcLogger) << "Data log holds its limit of" << m_channelLimit
                                    << "channels; not recording new channel" << id << "nor any other new one";
            }
        }
        columns.append(column);
    }
    return columns;
}

void DataLogger::fitColumnStorage()
{
    const size_t rows = m_timestamps.size();
    const size_t channelCount = size_t(m_channelAllocations.size());
    if (m_data.size() != channelCount || m_dataRaw.size() != channelCount) {
        m_data.resize(channelCount, std::vector<float>(rows, 0.0f));
        m_dataRaw.resize(channelCount, std::vector<float>(rows, 0.0f));
    }
}

bool DataLogger::advanceRing()
{
    const int n = int(m_timestamps.size());
    if (m_length == 0) {
        m_length = 1;
        return true;
    }
    ++m_head;
    if (m_length < n) {
        ++m_length;
        m_tail = 0;
        return false;
    }
    if (m_head >= n)
        m_head = 0;
    // In a full ring the head now stands on the oldest row, which is about to be overwritten, and
    // the tail moves to the one after it. The comparison below reads the dropped row's old time at
    // the head, so it must come before storeTimestamp writes the new one.
    if (++m_tail >= n)
        m_tail = 0;
    // The oldest row leaves, and with it its step to the next one.
    if (m_timestamps[size_t(m_tail)] < m_timestamps[size_t(m_head)])
        --m_timeDescents;
    return false;
}

TimestampMs DataLogger::storeTimestamp(qulonglong monotonicTimestampMs, bool first,
                                       TimestampMs previousNewest)
{
    // A time beyond the signed range is held at its end.
    const qint64 t = monotonicTimestampMs > quint64(std::numeric_limits<qint64>::max())
                         ? std::numeric_limits<qint64>::max()
                         : qint64(monotonicTimestampMs);
    // The first batch after a resume gets the time of the last row. With the last row at 5000 and
    // a batch at 90000 the offset becomes 85000, so this batch is stored at 5000 and one 100 ms
    // later at 5100.
    if (m_rebasePending) {
        m_rebasePending = false;
        m_timeOffset = subMs(t, m_lastTimestamp);
    }
    const TimestampMs stored = subMs(t, m_timeOffset);
    m_timestamps[size_t(m_head)] = stored;
    m_lastTimestamp = stored;
    // The first row has no predecessor; the slot read as previousNewest holds no row then.
    if (!first && stored < previousNewest)
        ++m_timeDescents;
    return stored;
}

void DataLogger::holdLastValues()
{
    // Every channel first holds its last value; the batch's own values follow.
    const size_t head = size_t(m_head);
    for (size_t c = 0; c < m_data.size(); ++c) {
        const auto held = m_lastValues.constFind(m_channelAllocations[qsizetype(c)]);
        const float v = held != m_lastValues.constEnd() ? float(*held) : floatNaN;
        m_data[c][head] = v;
        m_dataRaw[c][head] = v;
    }
}

void DataLogger::storeValues(const LiveValueList &values, const QVarLengthArray<int, 64> &columns,
                             TimestampMs stored)
{
    const size_t head = size_t(m_head);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const int column = columns[i];
        if (column < 0)
            continue;
        const CorvakId id = values[i].first;
        const float x = toFloat(values[i].second);
        if (std::isfinite(x)) {
            // The filter sees the stored time, not the incoming one, so a pause removed by the
            // offset does not look like a long step to it. Filter output and last value stay
            // doubles; the column holds a float.
            const double y = m_filter.filter(id, qulonglong(stored), double(x), timeConstantOf(id));
            updateRange(id, y, y);
            m_data[size_t(column)][head] = float(y);
            m_lastValues[id] = y;
        } else {
            // A gap changes neither the filter nor the last value, so the next row holds the last
            // finite value again; the raw column keeps the value as it came.
            m_data[size_t(column)][head] = floatNaN;
        }
        m_dataRaw[size_t(column)][head] = x;
    }
}

void DataLogger::refreshNextRange()
{
    // One channel's range per row, in turn.
    const int channelCount = int(m_channelAllocations.size());
    // updateRange can widen a range but not narrow it. Scanning one column per row lets a range
    // shrink after an extreme has left the ring, at a steady cost; with 50 channels each is
    // rescanned every 50 rows.
    if (++m_rangeRefreshIndex >= channelCount)
        m_rangeRefreshIndex = 0;
    if (channelCount > 0)
        refreshRange(m_rangeRefreshIndex);
}

void DataLogger::updateRange(CorvakId id, double lo, double hi)
{
    auto it = m_valueRanges.find(id);
    if (it == m_valueRanges.end()) {
        if (std::isnan(lo) || std::isnan(hi))
            return;
        m_valueRanges.insert(id, PlotValueRange{lo, hi});
        return;
    }
    // Both ends are tested, with no else, because one value may set both: an inverted start range
    // becomes 5 to 5 at a first value of 5.
    if (lo < it->min)
        it->min = lo;
    if (hi > it->max)
        it->max = hi;
}

void DataLogger::refreshRange(int column)
{
    if (m_length < 1 || column < 0 || size_t(column) >= m_data.size())
        return;
    // The rows in use are always rows 0 to m_length - 1 (the ring is full, or its tail
    // is row 0), so the scan runs straight through. NaN fails both comparisons.
    const float *data = m_data[size_t(column)].data();
    constexpr int lanes = 8;
    constexpr float inf = std::numeric_limits<float>::infinity();
    float lo[lanes], hi[lanes];
    std::fill(lo, lo + lanes, inf);
    std::fill(hi, hi + lanes, -inf);
    int row = 0;
    // Eight separate minima and maxima do not depend on each other, so the compiler can use vector
    // instructions. With 20 rows, two blocks cover rows 0 to 15, the next loop puts rows 16 to 19
    // into lane 0, and the last one merges the lanes.
    for (; row + lanes <= m_length; row += lanes) {
        for (int k = 0; k < lanes; ++k) {
            const float v = data[row + k];
            lo[k] = v < lo[k] ? v : lo[k];
            hi[k] = v > hi[k] ? v : hi[k];
        }
    }
    for (; row < m_length; ++row) {
        const float v = data[row];
        lo[0] = v < lo[0] ? v : lo[0];
        hi[0] = v > hi[0] ? v : hi[0];
    }
    float low = inf;
    float high = -inf;
    for (int k = 0; k < lanes; ++k) {
        low = lo[k] < low ? lo[k] : low;
        high = hi[k] > high ? hi[k] : high;
    }
    if (low > high)
        return; // no value
    // The scan starts from the largest and the lowest finite double, which an infinite
    // value never passes.
    double min = low == inf ? std::numeric_limits<double>::max() : double(low);
    double max = high == -inf ? std::numeric_limits<double>::lowest() : double(high);
    // A flat line gets a range of nonzero height that includes 0: 5 becomes 0 to 5, 0 becomes 0 to
    // 1, and -5 becomes -5 to 1.
    if (min == max) {
        const double v = min;
        if (v > 0) {
            min = 0;
            max = v;
        } else if (v == 0) {
            min = 0;
            max = 1;
        } else {
            min = v;
            max = 1;
        }
    }
    m_valueRanges.insert(m_channelAllocations[column], PlotValueRange{min, max});
}

TimestampMs DataLogger::currentTime(int offsetMs) const
{
    QReadLocker locker(&m_lock);
    // The last row's time plus the time passed on the clock since it arrived, so it moves on
    // between batches. A last row at 5000 that came 300 ms ago and an offset of -1000 give 4300.
    return addMs(addMs(m_lastTimestamp, subMs(m_clock->monotonicMs(), m_lastRowClockMs)), offsetMs);
}

PlotValueRange DataLogger::valueRange(CorvakId id) const
{
    PlotValueRange range{0, 100};
    {
        QReadLocker locker(&m_lock);
        const auto it = m_valueRanges.constFind(id);
        if (it != m_valueRanges.constEnd()) {
            // Adds 5% of the span at each end, so 10 to 30 becomes 9 to 31. A channel without a
            // range keeps 0 to 100.
            const double pad = (it->max - it->min) * 0.05;
            range = {it->min - pad, it->max + pad};
        }
    }
    if (m_channelManager)
        range = {m_channelManager->value(id, range.min), m_channelManager->value(id, range.max)};
    return range;
}

double DataLogger::latestValue(CorvakId id) const
{
    QReadLocker locker(&m_lock);
    const auto it = m_lastValues.constFind(id);
    return it == m_lastValues.constEnd() ? 0.0 : applied(conversionOf(id), *it);
}

double DataLogger::valueAtTime(CorvakId id, TimestampMs time) const
{
    QReadLocker locker(&m_lock);
    const int column = columnOf(id);
    // After clear the channel is still listed while its column does not exist yet, so both are
    // checked.
    if (column < 0 || size_t(column) >= m_data.size())
        return 0.0;
    const std::vector<float> &data = m_data[size_t(column)];
    const int best = nearestPosition(data, time, 0);
    return best < 0 ? 0.0 : applied(conversionOf(id), data[size_t(rowAt(best))]);
}

void DataLogger::getSeriesInRange(CorvakId id, TimestampMs start, TimestampMs end, TimestampMs marginMs,
                                  PlotSeries &out, bool withTimes) const
{
    out.clear();
    QReadLocker locker(&m_lock);
    const int column = columnOf(id);
    if (column < 0 || size_t(column) >= m_data.size())
        return;
    const auto factor = conversionOf(id);
    const std::vector<float> &data = m_data[size_t(column)];
    const TimestampMs from = subMs(start, marginMs);
    const TimestampMs to = addMs(end, marginMs);
    // The newest row is not visited. With rising times the rows in range are one
    // run: bisect to its first row and stop after its last.
    const int last = m_length - 1;
    const bool sorted = m_timeDescents == 0;
    int p = sorted ? firstPositionAtOrAfter(from, last) : 0;
    reserveWithHeadroom(out, (withTimes ? 2 : 1) * size_t(std::max(0, last - p)));
    for (; p < last; ++p) {
        const int row = rowAt(p);
        const TimestampMs s = m_timestamps[size_t(row)];
        if (sorted && s > to)
            break;
        const float v = data[size_t(row)];
        if (std::isnan(v) || s < from || s > to)
            continue;
        // With times, the series is pairs of time and value, the time relative to end, so points
        // before it are negative.
        if (withTimes)
            out.push_back(float(subMs(s, end)));
        out.push_back(float(applied(factor, v)));
    }
    // Moves the last point onto the right edge, so the curve does not stop short: pairs (-200, 1)
    // and (-15, 2) end as (0, 2).
    if (withTimes && out.size() >= 4 && out[out.size() - 2] < 0)
        out[out.size() - 2] = 0;
    // Too few entries for a line become a flat one at the last value, or at 0 without one. For
    // start 1000, end 5000 and a last value of 7 with no unit conversion, the result is -4000, 7,
    // 0, 7.
    if (out.size() <= 2) {
        out.assign({float(subMs(start, end)), 0.0f, 0.0f, 0.0f});
        const auto held = m_lastValues.constFind(id);
        if (held != m_lastValues.constEnd())
            out[1] = out[3] = float(applied(factor, *held));
    }
}

void DataLogger::getSeriesBackFrom(CorvakId id, TimestampMs end, TimestampMs durationMs, PlotSeries &out,
                                   bool withTimes) const
{
    out.clear();
    QReadLocker locker(&m_lock);
    const int column = columnOf(id);
    if (column < 0 || size_t(column) >= m_data.size() || m_length < 2)
        return;
    const auto factor = conversionOf(id);
    const std::vector<float> &data = m_data[size_t(column)];
    const TimestampMs from = subMs(end, durationMs);
    // With rising times only the rows from the first at or after `from` can be taken.
    const int oldest = m_timeDescents == 0 ? std::max(1, firstPositionAtOrAfter(from, m_length)) : 1;
    reserveWithHeadroom(out, (withTimes ? 2 : 1) * size_t(std::max(0, m_length - oldest)));
    // Runs from the newest row backwards and stops short of the oldest one, which is why position
    // 0 is excluded from the reserve above.
    for (int j = 0; j < m_length - 1; ++j) {
        int row = m_head - j;
        if (row < 0)
            row += m_length;
        const TimestampMs s = m_timestamps[size_t(row)];
        // With rising times every older row is outside too.
        if (s < from)
            break;
        const float v = data[size_t(row)];
        if (std::isnan(v))
            continue;
        if (withTimes)
            out.push_back(float(subMs(s, end)));
        out.push_back(float(applied(factor, v)));
    }
}

void DataLogger::valuesAtTime(TimestampMs time)
{
    LiveValueList values;
    {
        QReadLocker locker(&m_lock);
        // Each channel's search begins five positions before the row matched for the one before.
        int start = 0;
        for (qsizetype c = 0; c < m_channelAllocations.size() && size_t(c) < m_data.size(); ++c) {
            const std::vector<float> &data = m_data[size_t(c)];
            const int best = nearestPosition(data, time, start);
            if (best < 0)
                continue;
            // Channels share the rows, so the next match is expected near this one; after a match
            // at 100 the search starts at 95 and older rows are not considered.
            start = std::max(0, best - 5);
            values.append({m_channelAllocations[c], QVariant::fromValue(data[size_t(rowAt(best))])});
        }
    }
    emit historicValuesChanged(time, values);
}

void DataLogger::reportFileError(const QString &message)
{
    qCInfo(lcLogger).noquote() << message;
    emit fileError(message);
}

bool DataLogger::writeRows(const QString &path, int firstPosition, int count, QString *error) const
{
    RecordedLogWriter writer(count, m_channelAllocations);
    // Looked up once and reused for each channel. The raw values are written, and rebuildHistory
    // filters them when the file is loaded.
    std::vector<size_t> rows(size_t(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
        rows[size_t(k)] = size_t(rowAt(firstPosition + k));
        writer.setTimestamp(k, m_timestamps[rows[size_t(k)]]);
    }
    for (qsizetype j = 0; j < m_channelAllocations.size(); ++j) {
        const bool hasColumn = size_t(j) < m_dataRaw.size();
        for (int k = 0; k < count; ++k)
            writer.setSample(j, k, hasColumn ? m_dataRaw[size_t(j)][rows[size_t(k)]] : floatNaN);
    }
    return writer.save(path, error);
}

bool DataLogger::saveToFile(const QString &path)
{
    QString error;
    bool ok;
    {
        QReadLocker locker(&m_lock);
        ok = writeRows(path, 0, m_length, &error);
    }
    if (!ok)
        reportFileError(tr("Unable to save log file %1: %2").arg(QFileInfo(path).fileName(), error));
    return ok;
}

bool DataLogger::saveRangeToFile(const QString &path, TimestampMs start, TimestampMs end)
{
    QString error;
    bool ok;
    {
        QReadLocker locker(&m_lock);
        int first = -1;
        int stop = m_length;
        for (int p = 0; p < m_length; ++p) {
            const TimestampMs s = m_timestamps[size_t(rowAt(p))];
            // For times 10, 20, 30, 40 and the range 15 to 30, first is 1 and stop is 3, so two
            // rows are saved. The scan ends at the first row past end.
            if (first < 0 && s >= start)
                first = p;
            if (s > end) {
                stop = p;
                break;
            }
        }
        const int count = first < 0 ? 0 : stop - first;
        ok = writeRows(path, std::max(first, 0), count, &error);
    }
    if (!ok)
        reportFileError(tr("Unable to save log file %1: %2").arg(QFileInfo(path).fileName(), error));
    return ok;
}

void DataLogger::startLoad(const QString &path)
{
    set_recordNewData(false);
    clear();
    setLastOpenedLogPath(path);
    QWriteLocker locker(&m_lock);
    m_filter.clear();
    // Tells onRecordingSwitched to discard this history when recording starts, instead of adding
    // to it.
    m_loadedFromFile = true;
}

// Replaces the history with rows already read. filterSamples is handed a function to call with
// column, row and value; it runs under the write lock and must give each channel's samples in row
// order, because the filter builds on the ones before. timestamps must not be empty.
template <typename FilterSamples>
void DataLogger::rebuildHistory(std::vector<TimestampMs> timestamps, const QList<CorvakId> &channels,
                                std::vector<std::vector<float>> raw, FilterSamples filterSamples)
{
    PendingSignals pending;
    {
        QWriteLocker locker(&m_lock);
        const size_t rows = timestamps.size();
        m_timestamps = std::move(timestamps);
        m_lastTimestamp = m_timestamps.back();
        setChannelAllocations(channels);
        m_dataRaw = std::move(raw);
        m_data.assign(m_dataRaw.size(), std::vector<float>(rows, floatNaN));
        std::vector<double> timeConstants;
        timeConstants.reserve(m_dataRaw.size());
        for (CorvakId id : std::as_const(m_channelAllocations))
            timeConstants.push_back(timeConstantOf(id));
        // A sample that is no finite float is a gap, as when it was recorded:
        // not filtered, no change to the range. Ranges follow the raw values.
        filterSamples([&](size_t column, size_t row, double value) {
            if (!std::isfinite(float(value)))
                return;
            const CorvakId id = m_channelAllocations[qsizetype(column)];
            m_data[column][row] =
                float(m_filter.filter(id, qulonglong(m_timestamps[row]), value, timeConstants[column]));
            updateRange(id, value, value);
        });
        m_lastValues.clear();
        // The loaded rows form a full ring with the oldest at row 0. countDescents goes through
        // these positions, so it comes after them.
        m_length = int(rows);
        m_head = m_length - 1;
        m_tail = 0;
        countDescents();
        updateRecordedLimits(pending);
    }
    emitPending(pending);
    emit logFileOpened();
}

bool DataLogger::loadFromFile(const QString &path)
{
    // The file is parsed before anything changes, so the lock is held only for the rebuild.
    RecordedLogReader::Content content;
    QString error;
    const RecordedLogReader::Result result = RecordedLogReader::read(path, content, &error);
    const QString name = QFileInfo(path).fileName();
    // A file that cannot be opened leaves the present history untouched; once startLoad has run, a
    // later failure leaves it empty.
    if (result == RecordedLogReader::Result::OpenFailed) {
        reportFileError(tr("Unable to open log file %1: %2").arg(name, error));
        return false;
    }
    // A readable file without rows counts as a failure, as rebuildHistory needs a last timestamp.
    if (result == RecordedLogReader::Result::Ok && content.timestamps.empty())
        error = QStringLiteral("it holds no rows");

    startLoad(path);
    if (result != RecordedLogReader::Result::Ok || content.timestamps.empty()) {
        reportFileError(tr("Unable to load log file %1: %2").arg(name, error));
        return false;
    }
    // The file's samples are floats; each channel is filtered in turn.
    rebuildHistory(std::move(content.timestamps), content.channels, std::move(content.samples),
                   [this](const auto &filterSample) {
                       for (size_t c = 0; c < m_dataRaw.size(); ++c) {
                           const std::vector<float> &raw = m_dataRaw[c];
                           for (size_t k = 0; k < raw.size(); ++k)
                               filterSample(c, k, double(raw[k]));
                       }
                   });
    return true;
}

void DataLogger::reloadLogIfOpen()
{
    // A log22 history names no file: it is rebuilt from the log it came from.
    if (m_log22) {
        // Passed by value, so the log stays alive when clear resets m_log22 on the way.
        loadFromLog22(m_log22);
        return;
    }
    if (!m_lastOpenedLogPath.isEmpty())
        loadFromFile(m_lastOpenedLogPath);
}

void DataLogger::loadFromLog22(std::shared_ptr<log22::Log> log)
{
    qCInfo(lcLogger, "Loading log22 file");
    startLoad(log22PathName);
    if (!log)
        return;
    m_log22 = log;

    // First pass: the channels, in ascending order, and the number of records.
    std::set<uint32_t> idSet;
    qint64 records = 0;
    log->seek(0);
    while (const log22::Record *record = log->readNextRecord()) {
        ++records;
        for (const auto &pair : record->values)
            idSet.insert(pair.first);
    }
    if (records == 0)
        return;
    // m_length is an int, so the record count has to fit one; testing that first also keeps the
    // product below within 64 bits.
    if (records > std::numeric_limits<int>::max() ||
        records * qint64(std::max<size_t>(idSet.size(), 1)) > maxLoadedSamples) {
        reportFileError(tr("Unable to load log22 file: %1 records of %2 channels are too many")
                            .arg(records)
                            .arg(idSet.size()));
        return;
    }
    // The set iterates in ascending order, so the copy can be bisected and an id's place in it is
    // its column. With ids 3, 7 and 9, 7 is column 1; for 8 the bisection stops at 9, which
    // differs, and nothing is returned.
    const std::vector<uint32_t> ids(idSet.begin(), idSet.end());
    const auto columnOfId = [&ids](uint32_t id) -> std::optional<size_t> {
        const auto it = std::lower_bound(ids.begin(), ids.end(), id);
        if (it == ids.end() || *it != id)
            return std::nullopt;
        return size_t(it - ids.begin());
    };

    // Second pass: a row per record; a channel absent from a record reads NaN there.
    QList<CorvakId> channels;
    for (uint32_t id : ids)
        channels.append(CorvakId(id));
    std::vector<TimestampMs> timestamps;
    timestamps.reserve(size_t(records));
    std::vector<std::vector<float>> raw(ids.size(), std::vector<float>(size_t(records), floatNaN));
    log->seek(0);
    while (const log22::Record *record = log->readNextRecord()) {
        const size_t row = timestamps.size();
        timestamps.push_back(TimestampMs(record->timeMs));
        for (const auto &[id, v] : record->values) {
            if (const auto column = columnOfId(id))
                raw[*column][row] = float(v);
        }
    }

    // The values are filtered at full double precision, record by record, and
    // the ranges start at the largest and the lowest finite float.
    rebuildHistory(std::move(timestamps), channels, std::move(raw), [&](const auto &filterSample) {
        // Starting inverted, the range takes both ends from the first finite value.
        const double largest = std::numeric_limits<float>::max();
        for (CorvakId id : std::as_const(channels))
            m_valueRanges.insert(id, PlotValueRange{largest, -largest});
        log->seek(0);
        for (size_t row = 0; const log22::Record *record = log->readNextRecord(); ++row) {
            for (const auto &[id, v] : record->values) {
                if (const auto column = columnOfId(id))
                    filterSample(*column, row, v);
            }
        }
    });
}
