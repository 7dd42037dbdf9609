#pragma once

#include "channelfilter.h"
#include "corvakid.h"
#include "liveclock.h"
#include "log22log.h"
#include "plotseries.h"
#include "timestampms.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <optional>
#include <vector>

class ChannelManager;
struct UnitConversionFactor;

// The in-memory history of the live channels: a ring of rows, one per recorded live
// value batch, each with the batch's time and a filtered and a raw value per channel.
// The GUI thread writes; the plots read through the queries from the render thread,
// so the history is guarded by a read-write lock. Signals are only ever emitted
// with the lock released, so their receivers may query the logger.
class DataLogger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool recordNewData READ recordNewData WRITE set_recordNewData NOTIFY recordNewDataChanged)
    Q_PROPERTY(TimestampMs oldestRecordedData READ oldestRecordedData NOTIFY oldestRecordedDataChanged)
    Q_PROPERTY(TimestampMs newestRecordedData READ newestRecordedData NOTIFY newestRecordedDataChanged)
    Q_PROPERTY(TimestampMs resumeTime READ resumeTime NOTIFY resumeTimeChanged)
    Q_PROPERTY(QString lastOpenedLogPath READ lastOpenedLogPath NOTIFY lastOpenedLogPathChanged)
public:
    static constexpr int recordingRows = 60000;
    // Each recorded channel costs two columns of recordingRows floats (about 480 KB).
    static constexpr int defaultChannelLimit = 1024;
    // Largest history (rows times channels) a log22 load builds: as many samples
    // as the recorded-file reader's traversal limit can carry.
    static constexpr qint64 maxLoadedSamples = 104857600;

    explicit DataLogger(ChannelManager *channelManager, QObject *parent = nullptr);
    ~DataLogger() override;

    bool recordNewData() const { return m_recordNewData; }
    TimestampMs oldestRecordedData() const { return m_oldestRecordedData; }
    TimestampMs newestRecordedData() const { return m_newestRecordedData; }
    TimestampMs resumeTime() const { return m_resumeTime; }
    QString lastOpenedLogPath() const { return m_lastOpenedLogPath; }

    // New channels beyond this many are not recorded (the known ones still are).
    int channelLimit() const { return m_channelLimit; }
    void setChannelLimit(int limit);
    // The clock of currentTime; the system clock unless a test sets one. Not owned.
    void setClock(LiveClock *clock);

    void logValues(qulonglong monotonicTimestampMs, LiveValueList values);
    void clear();

    TimestampMs currentTime(int offsetMs) const;
    PlotValueRange valueRange(CorvakId id) const;
    double latestValue(CorvakId id) const;
    double valueAtTime(CorvakId id, TimestampMs time) const;
    void getSeriesInRange(CorvakId id, TimestampMs start, TimestampMs end, TimestampMs marginMs,
                          PlotSeries &out, bool withTimes) const;
    void getSeriesBackFrom(CorvakId id, TimestampMs end, TimestampMs durationMs, PlotSeries &out,
                           bool withTimes) const;
    void valuesAtTime(TimestampMs time);

    // File operations: true on success; a failure also emits fileError.
    bool loadFromFile(const QString &path);
    bool saveToFile(const QString &path);
    bool saveRangeToFile(const QString &path, TimestampMs start, TimestampMs end);

public slots:
    bool set_recordNewData(bool recordNewData);
    void loadFromLog22(std::shared_ptr<log22::Log> log);
    void reloadLogIfOpen();

signals:
    void recordNewDataChanged(bool recordNewData);
    void oldestRecordedDataChanged(TimestampMs oldestRecordedData);
    void newestRecordedDataChanged(TimestampMs newestRecordedData);
    void resumeTimeChanged(TimestampMs resumeTime);
    void lastOpenedLogPathChanged(QString lastOpenedLogPath);
    void logFileOpened();
    void historicValuesChanged(TimestampMs monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> values);
    void newValuesLogged();
    // A save or load failed; a short English text for the user interface.
    void fileError(QString message);

private:
    // Property changes gathered under the lock and emitted after it is released.
    struct PendingSignals
    {
        bool oldest = false;
        bool newest = false;
    };

    void onRecordingSwitched(bool recordNewData);
    void setLastOpenedLogPath(const QString &path);
    void emitPending(const PendingSignals &pending);
    // Under the write lock: publish the ring's oldest and newest times.
    void updateRecordedLimits(PendingSignals &pending);
    // The steps of logValues, under the write lock: a column per value (-1
    // beyond the channel limit), storage for every column, one row further in
    // the ring (true for the first row), the row's time, the held values, the
    // batch's values, one channel's range.
    QVarLengthArray<int, 64> allocateColumns(const LiveValueList &values);
    void fitColumnStorage();
    bool advanceRing();
    TimestampMs storeTimestamp(qulonglong monotonicTimestampMs, bool first, TimestampMs previousNewest);
    void holdLastValues();
    void storeValues(const LiveValueList &values, const QVarLengthArray<int, 64> &columns,
                     TimestampMs stored);
    void refreshNextRange();
    int rowAt(int position) const;
    // With rising times: the first position below count whose time is at or after time.
    int firstPositionAtOrAfter(TimestampMs time, int count) const;
    int columnOf(CorvakId id) const;
    void setChannelAllocations(const QList<CorvakId> &channels);
    void appendChannelAllocation(CorvakId id);
    // The position (from the oldest) of the row nearest to time, at or after `from`, whose
    // filtered value is not NaN; of equal distances the older row. -1 when none.
    int nearestPosition(const std::vector<float> &data, TimestampMs time, int from) const;
    void noteAppendedTime(TimestampMs previousNewest, TimestampMs stored);
    void countDescents();
    double timeConstantOf(CorvakId id) const;
    std::optional<UnitConversionFactor> conversionOf(CorvakId id) const;
    void updateRange(CorvakId id, double lo, double hi);
    void refreshRange(int column);
    bool writeRows(const QString &path, int firstPosition, int count, QString *error) const;
    // The steps that every load shares. startLoad: recording stops, the history
    // empties, path is shown and the filter starts afresh.
    void startLoad(const QString &path);
    // Once a load's source is parsed: its rows' times, one channel per column
    // and the raw samples become the history, a full ring, oldest first.
    // filterSamples(filterSample) hands filterSample(column, row, value) every
    // sample in its source's order and precision; then the new limits and
    // logFileOpened are announced.
    template <typename FilterSamples>
    void rebuildHistory(std::vector<TimestampMs> timestamps, const QList<CorvakId> &channels,
                        std::vector<std::vector<float>> raw, FilterSamples filterSamples);
    void reportFileError(const QString &message);

    bool m_recordNewData = true;
    TimestampMs m_oldestRecordedData = 0;
    TimestampMs m_newestRecordedData = 0;
    TimestampMs m_resumeTime = 0;
    QString m_lastOpenedLogPath;
    TimestampMs m_lastTimestamp = 0;
    qint64 m_timeOffset = 0;
    bool m_rebasePending = false;
    QList<CorvakId> m_channelAllocations;
    QHash<CorvakId, int> m_columnIndex; // first column of each allocated channel
    std::vector<std::vector<float>> m_data;
    std::vector<std::vector<float>> m_dataRaw;
    std::vector<TimestampMs> m_timestamps;
    QHash<CorvakId, double> m_lastValues;
    QHash<CorvakId, PlotValueRange> m_valueRanges;
    int m_rangeRefreshIndex = 0;
    int m_length = 0;
    int m_head = 0;
    int m_tail = 0;
    // Adjacent rows (by position) whose time goes back; 0 lets the time lookups bisect.
    int m_timeDescents = 0;
    bool m_loadedFromFile = false;
    LiveClock *m_clock = nullptr;
    qint64 m_lastRowClockMs = 0;
    mutable QReadWriteLock m_lock;
    ChannelManager *m_channelManager = nullptr;
    ChannelFilter m_filter;
    int m_channelLimit = defaultChannelLimit;
    bool m_channelLimitLogged = false;
    // The log22 source of the history, kept so a filter change can rebuild it.
    std::shared_ptr<log22::Log> m_log22;
};
