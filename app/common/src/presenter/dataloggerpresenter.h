/*
 * Gives QML and the time plots one object to talk to, placed between them and the data logger and
 * channel manager. Its fourteen properties are read from cached members, so evaluating a binding
 * costs no query; five can be written from QML, while the other nine have private setters. Plots
 * come in through the PlotDataSource overrides instead, for series, value ranges, cursor values
 * and channel texts. Each property has its own change signal, which is what makes a binding read
 * the member again.
 */
#pragma once

#include "plotdatasource.h"
#include "timestampms.h"

#include <QString>
#include <QUrl>

// Only pointers to these two classes appear below, so forward declarations are enough and users of
// this header do not depend on their definitions.
class ChannelManagerCommon;
class DataLogger;

// The QML presenter of the recorded live data and the data source of the time plots:
// keeps the displayed time window (following the newest data or fixed by the user),
// the cursor and the pause state, pans and zooms, and forwards clearing, loading and
// saving to the data logger.
class DataLoggerPresenter : public PlotDataSource
{
    Q_OBJECT
    Q_PROPERTY(bool followNewData READ followNewData WRITE set_followNewData NOTIFY followNewDataChanged)
    Q_PROPERTY(bool recordNewData READ recordNewData WRITE set_recordNewData NOTIFY recordNewDataChanged)
    Q_PROPERTY(bool paused READ paused WRITE set_paused NOTIFY pausedChanged)
    Q_PROPERTY(double resumeTimeMs READ resumeTimeMs NOTIFY resumeTimeMsChanged)
    Q_PROPERTY(double defaultRealTimeWindowMs READ defaultRealTimeWindowMs WRITE set_defaultRealTimeWindowMs
                   NOTIFY defaultRealTimeWindowMsChanged)
    Q_PROPERTY(double loggedStartTimeMs READ loggedStartTimeMs NOTIFY loggedStartTimeMsChanged)
    Q_PROPERTY(double windowStartTimeMs READ windowStartTimeMs NOTIFY windowStartTimeMsChanged)
    Q_PROPERTY(double windowEndTimeMs READ windowEndTimeMs NOTIFY windowEndTimeMsChanged)
    Q_PROPERTY(double loggedEndTimeMs READ loggedEndTimeMs NOTIFY loggedEndTimeMsChanged)
    Q_PROPERTY(double loggedTotalTimeMs READ loggedTotalTimeMs NOTIFY loggedTotalTimeMsChanged)
    Q_PROPERTY(double windowTotalTimeMs READ windowTotalTimeMs NOTIFY windowTotalTimeMsChanged)
    Q_PROPERTY(double timePerDivisionMs READ timePerDivisionMs NOTIFY timePerDivisionMsChanged)
    Q_PROPERTY(bool globalRenderDisable READ globalRenderDisable WRITE set_globalRenderDisable NOTIFY
                   globalRenderDisableChanged)
    Q_PROPERTY(QString lastOpenedLogName READ lastOpenedLogName NOTIFY lastOpenedLogNameChanged)
public:
    // Both collaborators are held as raw pointers, which neither keep the objects alive nor turn
    // null when they are destroyed.
    DataLoggerPresenter(DataLogger *dataLogger, ChannelManagerCommon *channelManager,
                        QObject *parent = nullptr);
    ~DataLoggerPresenter() override;

    // The getters return the stored member and compute nothing. Assigning a member without
    // emitting its signal would therefore leave QML showing the old value.
    bool followNewData() const { return m_followNewData; }
    bool recordNewData() const { return m_recordNewData; }
    bool paused() const { return m_paused; }
    double resumeTimeMs() const { return m_resumeTimeMs; }
    double defaultRealTimeWindowMs() const { return m_defaultRealTimeWindowMs; }
    double loggedStartTimeMs() const { return m_loggedStartTimeMs; }
    double windowStartTimeMs() const { return m_windowStartTimeMs; }
    double windowEndTimeMs() const { return m_windowEndTimeMs; }
    double loggedEndTimeMs() const { return m_loggedEndTimeMs; }
    double loggedTotalTimeMs() const { return m_loggedTotalTimeMs; }
    double windowTotalTimeMs() const { return m_windowTotalTimeMs; }
    double timePerDivisionMs() const { return m_timePerDivisionMs; }
    bool globalRenderDisable() const { return m_globalRenderDisable; }
    QString lastOpenedLogName() const { return m_lastOpenedLogName; }

    void getTimeSeries(DataIndex index, CorvakId::Raw id, PlotSeriesPair &out) override;
    void getXYSeries(DataIndex index, CorvakId::Raw xId, CorvakId::Raw yId, PlotSeriesPair &out) override;
    PlotValueRange getValueRange(DataIndex index, CorvakId::Raw id) override;
    AvailableDataIndexes availableDataIndexes() override;

public slots:
    // An assignment from QML goes through the WRITE function and drops the bool it returns; a
    // caller that needs the result has to call the slot itself.
    bool set_followNewData(bool followNewData);
    bool set_recordNewData(bool recordNewData);
    bool set_paused(bool paused);
    bool set_defaultRealTimeWindowMs(double defaultRealTimeWindowMs);
    bool set_globalRenderDisable(bool globalRenderDisable);

    // Slot parameters spell out PlotDataSource::DataIndex because moc records type names as
    // written, and string-based connections compare that text. The overrides above are no slots
    // and can use the short name.
    double getValueAtTime(PlotDataSource::DataIndex index, CorvakId::Raw id, TimestampMs time) override;
    double getValueAtValue(PlotDataSource::DataIndex index, CorvakId::Raw id, CorvakId::Raw valueId,
                           double value) override;
    double getCursorValue(PlotDataSource::DataIndex index, CorvakId::Raw id) override;
    void setCursorFromTimeValue(PlotDataSource::DataIndex index, double time) override;
    void setCursorFromValue(PlotDataSource::DataIndex index, CorvakId::Raw id, double value) override;
    void offsetCursorLogPosition(PlotDataSource::DataIndex index, CorvakId::Raw id, int offset) override;
    QString channelName(CorvakId::Raw id) override;
    QString channelUnits(CorvakId::Raw id) override;
    int decPlaces(CorvakId::Raw id) override;

    void pinWindowStartToNow();
    void pinWindowEndToNow();
    void unpinWindow();
    void setWindow(TimestampMs startTime, TimestampMs endTime);
    void pan(double factor);
    void panCursor(double factor);
    void zoom(double factor);
    void clearDataLogger();
    // The path arrives as a QUrl, the type QML uses for file locations, and has to be turned into
    // a local path before a file can be opened.
    bool loadFromFile(QUrl filepath);
    bool saveToFile(QUrl filepath);
    bool saveVisibleWindowToFile(QUrl filepath);

signals:
    // Qt lets a NOTIFY signal carry at most one argument, the new value in the property's own
    // type.
    void followNewDataChanged(bool followNewData);
    void recordNewDataChanged(bool recordNewData);
    void pausedChanged(bool paused);
    void resumeTimeMsChanged(double resumeTimeMs);
    void defaultRealTimeWindowMsChanged(double defaultRealTimeWindowMs);
    void loggedStartTimeMsChanged(double loggedStartTimeMs);
    void windowStartTimeMsChanged(double windowStartTimeMs);
    void windowEndTimeMsChanged(double windowEndTimeMs);
    void loggedEndTimeMsChanged(double loggedEndTimeMs);
    void loggedTotalTimeMsChanged(double loggedTotalTimeMs);
    void windowTotalTimeMsChanged(double windowTotalTimeMs);
    void timePerDivisionMsChanged(double timePerDivisionMs);
    void globalRenderDisableChanged(bool globalRenderDisable);
    void lastOpenedLogNameChanged(QString lastOpenedLogName);
    // A load or save failed; a short English text for the user interface.
    void fileError(QString message);

private slots:
    void onLogFileOpened();

private:
    // These setters belong to properties without a WRITE function, so QML can watch the values but
    // not assign them.
    bool set_resumeTimeMs(double resumeTimeMs);
    bool set_loggedStartTimeMs(double loggedStartTimeMs);
    bool set_loggedEndTimeMs(double loggedEndTimeMs);
    bool set_lastOpenedLogName(const QString &lastOpenedLogName);
    bool set_windowStartTimeMs(double windowStartTimeMs);
    bool set_windowEndTimeMs(double windowEndTimeMs);
    bool set_windowTotalTimeMs(double windowTotalTimeMs);
    bool set_loggedTotalTimeMs(double loggedTotalTimeMs);
    bool set_timePerDivisionMs(double timePerDivisionMs);
    void updateLoggedTotal();
    void updateWindow();
    void clampView();
    void updateTimePerDivision();

    bool m_followNewData = true;
    bool m_recordNewData = true;
    bool m_paused = false;
    double m_resumeTimeMs = 0;
    // In milliseconds: 10000 is a window of ten seconds.
    double m_defaultRealTimeWindowMs = 10000;
    double m_loggedStartTimeMs = 0;
    // Both ends start at 0, so the window is empty at first and anything that divides by its
    // length has to allow for 0.
    double m_windowStartTimeMs = 0;
    double m_windowEndTimeMs = 0;
    double m_loggedEndTimeMs = 0;
    // The totals are stored, not derived in their getters: moving a start or end alone leaves the
    // old total in place.
    double m_loggedTotalTimeMs = 0;
    double m_windowTotalTimeMs = 0;
    double m_timePerDivisionMs = 0;
    bool m_globalRenderDisable = false;
    QString m_lastOpenedLogName;
    DataLogger *m_dataLogger = nullptr;
    ChannelManagerCommon *m_channelManager = nullptr;
    // A second pair of window ends, in TimestampMs where the properties use double. QML numbers
    // are doubles, which hold whole milliseconds exactly up to 2^53. Nothing in the types keeps
    // the two pairs equal.
    TimestampMs m_viewStartTime = 0;
    TimestampMs m_viewEndTime = 0;
    // The two pins are separate flags, so either end can be pinned without the other; neither is
    // at the start.
    bool m_windowStartPinned = false;
    bool m_windowEndPinned = false;
};
