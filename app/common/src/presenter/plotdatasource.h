#pragma once

#include "corvakid.h"
#include "plotseries.h"
#include "timestampms.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

// The face through which every plot reads what it draws. The plot items call the
// read operations from the scene graph's synchronize step on the render thread
// while the GUI thread waits: implementations must not emit signals from them.
class PlotDataSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double cursorTimeMs READ cursorTimeMs NOTIFY cursorTimeMsChanged)
public:
    enum DataIndex
    {
        INDEX_REALTIME_FIXED_WINDOW = 0,
        INDEX_REFERENCE = 1,
        INDEX_ADDITIONAL_REFERENCE_FIRST = 2,
        INDEX_ADDITIONAL_REFERENCE_0 = 2,
        INDEX_ADDITIONAL_REFERENCE_1,
        INDEX_ADDITIONAL_REFERENCE_2,
        INDEX_ADDITIONAL_REFERENCE_3,
        INDEX_ADDITIONAL_REFERENCE_4,
        INDEX_ADDITIONAL_REFERENCE_5,
        INDEX_ADDITIONAL_REFERENCE_6,
        INDEX_ADDITIONAL_REFERENCE_7,
        INDEX_ADDITIONAL_REFERENCE_8,
        INDEX_ADDITIONAL_REFERENCE_9,
        INDEX_ADDITIONAL_REFERENCE_10,
        INDEX_ADDITIONAL_REFERENCE_11,
        INDEX_ADDITIONAL_REFERENCE_12,
        INDEX_ADDITIONAL_REFERENCE_LAST = 14,
        INDEX_ADDITIONAL_REFERENCE_BEST = 15,
        INDEX_UNKNOWN = 16,
        INDEX_COUNT = 17,
        INDEX_ADDITIONAL_REFERENCE_COUNT = 13
    };
    Q_ENUM(DataIndex)

    enum PlotUpdateReason
    {
        DataCleared = 0,
        CursorMoved = 1,
        SeriesChanged = 4,
        WindowMoved = 5,
        NewData = 6,
        ViewChanged = 8
    };
    Q_ENUM(PlotUpdateReason)

    // One flag per data index: true where the source holds data for it.
    using AvailableDataIndexes = std::array<bool, INDEX_COUNT>;

    explicit PlotDataSource(QObject *parent = nullptr);
    ~PlotDataSource() override;

    double cursorTimeMs() const { return m_cursorTimeMs; }

    virtual void getTimeSeries(DataIndex index, CorvakId::Raw id, PlotSeriesPair &out) = 0;
    virtual void getXYSeries(DataIndex index, CorvakId::Raw xId, CorvakId::Raw yId, PlotSeriesPair &out) = 0;
    virtual PlotValueRange getValueRange(DataIndex index, CorvakId::Raw id) = 0;
    virtual double getValueAtTime(DataIndex index, CorvakId::Raw id, TimestampMs time) = 0;
    virtual double getValueAtValue(DataIndex index, CorvakId::Raw id, CorvakId::Raw valueId,
                                   double value) = 0;
    virtual double getCursorValue(DataIndex index, CorvakId::Raw id) = 0;
    virtual AvailableDataIndexes availableDataIndexes() = 0;
    virtual std::optional<DataIndexColors> dataIndexColors(DataIndex index);
    virtual void setCursorFromTimeValue(DataIndex index, double time) = 0;
    virtual void setCursorFromValue(DataIndex index, CorvakId::Raw id, double value) = 0;
    virtual void offsetCursorLogPosition(DataIndex index, CorvakId::Raw id, int offset) = 0;
    virtual QString channelName(CorvakId::Raw id) = 0;
    virtual QString channelUnits(CorvakId::Raw id) = 0;
    virtual int decPlaces(CorvakId::Raw id) = 0;

signals:
    void cursorTimeMsChanged(double cursorTimeMs);
    void updated(PlotDataSource::PlotUpdateReason reason);

protected:
    // For implementations: assigns and signals when the value differs (NaN always differs).
    bool set_cursorTimeMs(double cursorTimeMs);

private:
    double m_cursorTimeMs = 0.0;
};

// The lowest data index that the source holds data for, or INDEX_UNKNOWN when none.
PlotDataSource::DataIndex firstNonZeroIndex(PlotDataSource &source);
