/*
 * Feeds plots from a data logger and keeps the time window they draw. While new data is followed,
 * updateWindow derives the window from the logger's clock, except for pinned ends; otherwise it
 * copies the stored view, which setWindow, pan and zoom change. Pausing switches recording and
 * following off through the connections made in the constructor, and leaving follow mode stores
 * the current window as the view. The logger's signals come in through the same connections, and
 * updated tells the plots what kind of change happened.
 */
#include "dataloggerpresenter.h"
#include "logcategories.h"
#include "propertyassign.h"

#include "channelmanagercommon.h"
#include "datalogger.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Truncation toward zero, as every double time handed to an integer one; a
// time beyond the integer range is held at its end, NaN is 0.
TimestampMs toMs(double time)
{
    // The largest 64-bit integer has no exact double, so the test uses 2^63, which has one.
    // Converting a double outside the integer range is undefined, hence the checks before the
    // cast; 1999.7 gives 1999 and -1.5 gives -1.
    constexpr double beyond = 9223372036854775808.0; // 2^63
    if (std::isnan(time))
        return 0;
    if (time >= beyond)
        return std::numeric_limits<TimestampMs>::max();
    if (time <= -beyond)
        return std::numeric_limits<TimestampMs>::min();
    return TimestampMs(time);
}

// The length of a view, whatever its ends are (their difference may not fit).
double spanMs(TimestampMs start, TimestampMs end)
{
    return double(end) - double(start);
}

// The local file a URL names. One without a scheme is the path itself: Qt's
// own (non-native) save dialog gives a typed file name so.
QString localPath(const QUrl &url)
{
    return url.scheme().isEmpty() ? url.path(QUrl::FullyDecoded) : url.toLocalFile();
}

// Minus the window length as a log clock offset; lengths beyond the integer range are held at its end.
int windowOffset(double lengthMs)
{
    // The limit is the same on both sides, so the negated value still fits an int. A length of
    // 10000 gives -10000.
    constexpr double limit = std::numeric_limits<int>::max();
    return std::isnan(lengthMs) ? 0 : int(-std::clamp(lengthMs, -limit, limit));
}

} // namespace

DataLoggerPresenter::DataLoggerPresenter(DataLogger *dataLogger, ChannelManagerCommon *channelManager,
                                         QObject *parent)
    : PlotDataSource(parent), m_dataLogger(dataLogger), m_channelManager(channelManager)
{
    // Freezes what is on screen: the view takes over the last live window, so panning and zooming
    // start from there.
    connect(this, &DataLoggerPresenter::followNewDataChanged, this, [this](bool follow) {
        if (!follow) {
            m_viewStartTime = toMs(m_windowStartTimeMs);
            m_viewEndTime = toMs(m_windowEndTimeMs);
        }
    });
    // Resuming drops the opened log's name, as live data is shown again. Recording is switched
    // before following in both directions.
    connect(this, &DataLoggerPresenter::pausedChanged, this, [this](bool paused) {
        if (!paused)
            set_lastOpenedLogName(QString());
        set_recordNewData(!paused);
        set_followNewData(!paused);
    });
    connect(this, &DataLoggerPresenter::windowStartTimeMsChanged, this,
            [this] { emit updated(WindowMoved); });
    connect(this, &DataLoggerPresenter::windowEndTimeMsChanged, this, [this] { emit updated(WindowMoved); });
    // Direct connections run in the order they were made, so NewData is announced before
    // updateWindow moves the window and causes WindowMoved.
    connect(m_dataLogger, &DataLogger::newValuesLogged, this, [this] { emit updated(NewData); });
    connect(m_dataLogger, &DataLogger::newValuesLogged, this, &DataLoggerPresenter::updateWindow);
    connect(this, &DataLoggerPresenter::recordNewDataChanged, m_dataLogger, &DataLogger::set_recordNewData);
    // The logger also stops recording by itself (on a load): the two stay in step.
    connect(m_dataLogger, &DataLogger::recordNewDataChanged, this, &DataLoggerPresenter::set_recordNewData);
    connect(m_dataLogger, &DataLogger::oldestRecordedDataChanged, this,
            [this](TimestampMs time) { set_loggedStartTimeMs(double(time)); });
    connect(m_dataLogger, &DataLogger::newestRecordedDataChanged, this,
            [this](TimestampMs time) { set_loggedEndTimeMs(double(time)); });
    connect(this, &DataLoggerPresenter::loggedStartTimeMsChanged, this,
            &DataLoggerPresenter::updateLoggedTotal);
    connect(this, &DataLoggerPresenter::loggedEndTimeMsChanged, this,
            &DataLoggerPresenter::updateLoggedTotal);
    connect(m_dataLogger, &DataLogger::logFileOpened, this, &DataLoggerPresenter::onLogFileOpened);
    connect(m_dataLogger, &DataLogger::resumeTimeChanged, this,
            [this](TimestampMs time) { set_resumeTimeMs(double(time)); });
    // Moving the cursor makes the logger look up the values at that time; the double is brought
    // into the integer range first.
    connect(this, &PlotDataSource::cursorTimeMsChanged, m_dataLogger,
            [this](double time) { m_dataLogger->valuesAtTime(toMs(time)); });
    connect(m_dataLogger, &DataLogger::fileError, this, &DataLoggerPresenter::fileError);
    set_timePerDivisionMs(1000);
}

DataLoggerPresenter::~DataLoggerPresenter() = default;

bool DataLoggerPresenter::set_followNewData(bool followNewData)
{
    return assignProperty(this, m_followNewData, followNewData, &DataLoggerPresenter::followNewDataChanged);
}

bool DataLoggerPresenter::set_recordNewData(bool recordNewData)
{
    return assignProperty(this, m_recordNewData, recordNewData, &DataLoggerPresenter::recordNewDataChanged);
}

bool DataLoggerPresenter::set_paused(bool paused)
{
    return assignProperty(this, m_paused, paused, &DataLoggerPresenter::pausedChanged);
}

bool DataLoggerPresenter::set_defaultRealTimeWindowMs(double defaultRealTimeWindowMs)
{
    return assignProperty(this, m_defaultRealTimeWindowMs, defaultRealTimeWindowMs,
                          &DataLoggerPresenter::defaultRealTimeWindowMsChanged);
}

bool DataLoggerPresenter::set_globalRenderDisable(bool globalRenderDisable)
{
    return assignProperty(this, m_globalRenderDisable, globalRenderDisable,
                          &DataLoggerPresenter::globalRenderDisableChanged);
}

bool DataLoggerPresenter::set_resumeTimeMs(double resumeTimeMs)
{
    return assignProperty(this, m_resumeTimeMs, resumeTimeMs, &DataLoggerPresenter::resumeTimeMsChanged);
}

bool DataLoggerPresenter::set_loggedStartTimeMs(double loggedStartTimeMs)
{
    return assignProperty(this, m_loggedStartTimeMs, loggedStartTimeMs,
                          &DataLoggerPresenter::loggedStartTimeMsChanged);
}

bool DataLoggerPresenter::set_loggedEndTimeMs(double loggedEndTimeMs)
{
    return assignProperty(this, m_loggedEndTimeMs, loggedEndTimeMs,
                          &DataLoggerPresenter::loggedEndTimeMsChanged);
}

bool DataLoggerPresenter::set_lastOpenedLogName(const QString &lastOpenedLogName)
{
    if (m_lastOpenedLogName == lastOpenedLogName)
        return false;
    m_lastOpenedLogName = lastOpenedLogName;
    emit lastOpenedLogNameChanged(m_lastOpenedLogName);
    return true;
}

bool DataLoggerPresenter::set_windowStartTimeMs(double windowStartTimeMs)
{
    return assignProperty(this, m_windowStartTimeMs, windowStartTimeMs,
                          &DataLoggerPresenter::windowStartTimeMsChanged);
}

bool DataLoggerPresenter::set_windowEndTimeMs(double windowEndTimeMs)
{
    return assignProperty(this, m_windowEndTimeMs, windowEndTimeMs,
                          &DataLoggerPresenter::windowEndTimeMsChanged);
}

bool DataLoggerPresenter::set_windowTotalTimeMs(double windowTotalTimeMs)
{
    return assignProperty(this, m_windowTotalTimeMs, windowTotalTimeMs,
                          &DataLoggerPresenter::windowTotalTimeMsChanged);
}

bool DataLoggerPresenter::set_loggedTotalTimeMs(double loggedTotalTimeMs)
{
    return assignProperty(this, m_loggedTotalTimeMs, loggedTotalTimeMs,
                          &DataLoggerPresenter::loggedTotalTimeMsChanged);
}

bool DataLoggerPresenter::set_timePerDivisionMs(double timePerDivisionMs)
{
    return assignProperty(this, m_timePerDivisionMs, timePerDivisionMs,
                          &DataLoggerPresenter::timePerDivisionMsChanged);
}

void DataLoggerPresenter::updateLoggedTotal()
{
    // Runs for a change of either end, so while both are being updated the total can briefly mix a
    // new end with an old one.
    set_loggedTotalTimeMs(m_loggedEndTimeMs - m_loggedStartTimeMs);
}

// Fills only out.second, since time is the horizontal axis; out.first stays as the caller passed
// it. Other data indexes leave both untouched.
void DataLoggerPresenter::getTimeSeries(DataIndex index, CorvakId::Raw id, PlotSeriesPair &out)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return;
    const TimestampMs start = toMs(m_windowStartTimeMs);
    const TimestampMs end = toMs(m_windowEndTimeMs);
    if (m_followNewData)
        m_dataLogger->getSeriesBackFrom(id, end, addMs(subMs(end, start), 1000), out.second, true);
    else
        m_dataLogger->getSeriesInRange(id, start, end, 1000, out.second, true);
}

void DataLoggerPresenter::getXYSeries(DataIndex index, CorvakId::Raw xId, CorvakId::Raw yId,
                                      PlotSeriesPair &out)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return;
    const TimestampMs start = toMs(m_windowStartTimeMs);
    const TimestampMs end = toMs(m_windowEndTimeMs);
    // Back-reading suits only a window that slides as a whole. With an end pinned the range is
    // taken literally, x values into out.first and y values into out.second.
    if (m_followNewData && !m_windowStartPinned && !m_windowEndPinned) {
        m_dataLogger->getSeriesBackFrom(xId, end, subMs(end, start), out.first, false);
        m_dataLogger->getSeriesBackFrom(yId, end, subMs(end, start), out.second, false);
    } else if (m_windowTotalTimeMs != 0) {
        m_dataLogger->getSeriesInRange(xId, start, end, 0, out.first, false);
        m_dataLogger->getSeriesInRange(yId, start, end, 0, out.second, false);
    }
}

PlotValueRange DataLoggerPresenter::getValueRange(DataIndex index, CorvakId::Raw id)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return {0, 0};
    return m_dataLogger->valueRange(id);
}

double DataLoggerPresenter::getValueAtTime(DataIndex index, CorvakId::Raw id, TimestampMs time)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return 0;
    return m_dataLogger->valueAtTime(id, time);
}

double DataLoggerPresenter::getValueAtValue(DataIndex index, CorvakId::Raw id, CorvakId::Raw, double)
{
    // The reference channel and its value are not used: while following the answer is the latest
    // value, otherwise 0.
    if (index != INDEX_REALTIME_FIXED_WINDOW || !m_followNewData)
        return 0;
    return m_dataLogger->latestValue(id);
}

double DataLoggerPresenter::getCursorValue(DataIndex index, CorvakId::Raw id)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return 0;
    // While following, the newest value stands in for the cursor's; the cursor time counts only
    // once following has stopped.
    if (m_followNewData)
        return m_dataLogger->latestValue(id);
    return m_dataLogger->valueAtTime(id, toMs(cursorTimeMs()));
}

PlotDataSource::AvailableDataIndexes DataLoggerPresenter::availableDataIndexes()
{
    AvailableDataIndexes flags{};
    flags[INDEX_REALTIME_FIXED_WINDOW] = true;
    return flags;
}

void DataLoggerPresenter::setCursorFromTimeValue(DataIndex, double time)
{
    // The cursor is placed before pausing. The pause then ends following through pausedChanged, so
    // new data no longer moves the window, and CursorMoved goes out when both are settled.
    set_cursorTimeMs(time);
    if (!m_paused)
        set_paused(true);
    emit updated(CursorMoved);
}

void DataLoggerPresenter::setCursorFromValue(DataIndex, CorvakId::Raw, double) {}

void DataLoggerPresenter::offsetCursorLogPosition(DataIndex, CorvakId::Raw, int) {}

QString DataLoggerPresenter::channelName(CorvakId::Raw id)
{
    // Without a channel manager the name and units are empty and the decimal places are 0, so
    // plots still work.
    return m_channelManager ? m_channelManager->name(id) : QString();
}

QString DataLoggerPresenter::channelUnits(CorvakId::Raw id)
{
    return m_channelManager ? m_channelManager->units(id) : QString();
}

int DataLoggerPresenter::decPlaces(CorvakId::Raw id)
{
    return m_channelManager ? m_channelManager->decPlaces(id) : 0;
}

// Starts a window of zero length at the current log time. In follow mode updateWindow then keeps
// this start while an unpinned end moves on with the clock.
void DataLoggerPresenter::pinWindowStartToNow()
{
    m_windowStartPinned = true;
    const double now = double(m_dataLogger->currentTime(0));
    set_windowStartTimeMs(now);
    set_windowEndTimeMs(now);
    set_windowTotalTimeMs(0);
}

void DataLoggerPresenter::pinWindowEndToNow()
{
    // Later calls of updateWindow in follow mode reuse this end instead of the clock. The total is
    // computed from the stored ends, after the new end is set.
    m_windowEndPinned = true;
    set_windowEndTimeMs(double(m_dataLogger->currentTime(0)));
    set_windowTotalTimeMs(m_windowEndTimeMs - m_windowStartTimeMs);
}

void DataLoggerPresenter::unpinWindow()
{
    m_windowStartPinned = false;
    m_windowEndPinned = false;
    // Recomputes at once, so the window does not wait for the next logged values to return to the
    // live range, or to the stored view when not following.
    updateWindow();
}

// Stores the view in either mode, but the window takes it over only when new data is not followed.
// In follow mode updateWindow reads the clock instead.
void DataLoggerPresenter::setWindow(TimestampMs startTime, TimestampMs endTime)
{
    m_viewStartTime = startTime;
    m_viewEndTime = endTime;
    m_windowStartPinned = false;
    updateTimePerDivision();
    updateWindow();
}

void DataLoggerPresenter::updateWindow()
{
    TimestampMs start;
    TimestampMs end;
    // With a default window of 10000 and both ends unpinned, the start is the log clock at offset
    // -10000 and the end is the clock at offset 0. A pinned end keeps its present value.
    if (m_followNewData) {
        start = m_windowStartPinned ? toMs(m_windowStartTimeMs)
                                    : m_dataLogger->currentTime(windowOffset(m_defaultRealTimeWindowMs));
        end = m_windowEndPinned ? toMs(m_windowEndTimeMs) : m_dataLogger->currentTime(0);
    } else {
        start = m_viewStartTime;
        end = m_viewEndTime;
    }
    // Each setter that changes an end triggers WindowMoved at once, so a listener on the first may
    // see the new start beside the old end. The total comes last.
    set_windowStartTimeMs(double(start));
    set_windowEndTimeMs(double(end));
    set_windowTotalTimeMs(spanMs(start, end));
}

// Cuts the view to the logged range. With a log from 1000 to 9000, a view of 500 to 9500 becomes
// 1000 to 9000.
void DataLoggerPresenter::clampView()
{
    if (m_loggedStartTimeMs > double(m_viewStartTime))
        m_viewStartTime = toMs(m_loggedStartTimeMs);
    if (double(m_viewEndTime) > m_loggedEndTimeMs)
        m_viewEndTime = toMs(m_loggedEndTimeMs);
    // Crossed ends mean the view lay wholly outside the log, and it falls back to the whole log.
    // For a log from 1000 to 9000, a view of 12000 to 15000 is first cut to 12000 to 9000, then
    // its start becomes 1000; a view of 0 to 500 gets its end replaced as well.
    if (m_viewStartTime > m_viewEndTime) {
        m_viewStartTime = toMs(m_loggedStartTimeMs);
        if (m_viewEndTime < m_viewStartTime)
            m_viewEndTime = toMs(m_loggedEndTimeMs);
    }
}

// Any view that does not follow new data (paused, or an opened log) is divided
// by its own span.
void DataLoggerPresenter::updateTimePerDivision()
{
    // The bounds below are exclusive: a span of 799 gives 10, 800 gives 100, 10000 gives 1000, and
    // 15000 or more keeps 2000.
    const double span = m_followNewData ? m_defaultRealTimeWindowMs : spanMs(m_viewStartTime, m_viewEndTime);
    double perDivision = 2000;
    if (span < 800)
        perDivision = 10;
    else if (span < 2000)
        perDivision = 100;
    else if (span < 4000)
        perDivision = 200;
    else if (span < 7000)
        perDivision = 500;
    else if (span < 15000)
        perDivision = 1000;
    set_timePerDivisionMs(perDivision);
}

void DataLoggerPresenter::pan(double factor)
{
    // A factor of 100 moves the view by half its length: 0 to 10000 shifts by 5000. A negative
    // factor moves it back in time.
    const double shift = spanMs(m_viewStartTime, m_viewEndTime) * factor / 200;
    m_viewStartTime = toMs(double(m_viewStartTime) + shift);
    m_viewEndTime = toMs(double(m_viewEndTime) + shift);
    // Clamping comes before updateWindow, so the published window does not leave the logged range
    // when the stored view is in use.
    clampView();
    updateWindow();
    emit updated(ViewChanged);
}

void DataLoggerPresenter::panCursor(double factor)
{
    // Uses the same scale as pan, then holds the cursor inside the view: in a view of 0 to 10000,
    // a cursor at 9000 with factor 40 would reach 11000 and stops at 10000.
    double t = spanMs(m_viewStartTime, m_viewEndTime) * factor / 200 + cursorTimeMs();
    if (double(m_viewStartTime) > t)
        t = double(m_viewStartTime);
    else
        t = std::min(double(m_viewEndTime), t);
    setCursorFromTimeValue(INDEX_REALTIME_FIXED_WINDOW, t);
}

// A positive factor zooms in and a negative one out. The amount x is split between the ends by d,
// the cursor's share of the view, or 0.5 when the cursor is not inside. For 0 to 10000 and factor
// 20, x is 2000 and the centred result is 1000 to 9000.
void DataLoggerPresenter::zoom(double factor)
{
    const double span = spanMs(m_viewStartTime, m_viewEndTime);
    const double x = span * factor / 100;
    double d = 0.5;
    const double cursor = cursorTimeMs();
    // The zero test protects the division, and the strict comparisons keep d between 0 and 1.
    if (span != 0 && cursor > double(m_viewStartTime) && cursor < double(m_viewEndTime))
        d = (cursor - double(m_viewStartTime)) / span;
    bool change = true;
    // Zooming in also draws an off-centre cursor toward the middle. With the cursor at 3000 of 0
    // to 10000 and factor 20, d drops from 0.3 to 0.05 and the view becomes 100 to 8100, so the
    // cursor moves from 30% to about 36%.
    if (x > 0) {
        if (d < 0.45)
            d = d - 0.25;
        if (d > 0.55)
            d = d + 0.25;
        // Stops zooming in near the smallest span: with factor 20 a span of 16 gives 16 - 6.4 =
        // 9.6, so the view stays. A factor of 50 or more changes nothing either.
        change = span - 2 * x > 10;
    }
    if (change) {
        m_viewStartTime = toMs(double(m_viewStartTime) + d * x);
        m_viewEndTime = toMs(double(m_viewEndTime) - (1 - d) * x);
    }
    // d can lie below 0 or above 1 after the shift, which pushes one end outward; clamping brings
    // it back into the log before the division and the window are derived from the view.
    clampView();
    updateTimePerDivision();
    updateWindow();
    emit updated(ViewChanged);
}

void DataLoggerPresenter::clearDataLogger()
{
    qCInfo(lcLogger, "Clearing data log");
    m_dataLogger->clear();
    // Sent after the clear, so plots that read again on this signal do so from the cleared logger.
    emit updated(DataCleared);
}

bool DataLoggerPresenter::loadFromFile(QUrl filepath)
{
    // Decoded for display, so "run%201" in the URL is shown as "run 1".
    set_lastOpenedLogName(filepath.fileName(QUrl::FullyDecoded));
    const bool ok = m_dataLogger->loadFromFile(localPath(filepath));
    clampView();
    return ok;
}

bool DataLoggerPresenter::saveToFile(QUrl filepath)
{
    return m_dataLogger->saveToFile(localPath(filepath));
}

bool DataLoggerPresenter::saveVisibleWindowToFile(QUrl filepath)
{
    // Saves the window rather than the stored view, so the range on screen is written in follow
    // mode too.
    return m_dataLogger->saveRangeToFile(localPath(filepath), toMs(m_windowStartTimeMs),
                                         toMs(m_windowEndTimeMs));
}

void DataLoggerPresenter::onLogFileOpened()
{
    // Following must end first: switching it off overwrites the stored view with the old window,
    // and updateWindow would ignore the view while it is on. Only then can setWindow show the
    // whole opened log.
    if (m_followNewData)
        set_followNewData(false);
    setWindow(m_dataLogger->oldestRecordedData(), m_dataLogger->newestRecordedData());
}
