/*
 * Presents a device's logs as rows and derives prefix, start time, date and duration from the file
 * name whenever a view asks, storing none of them. setLogs replaces the rows; the other setters
 * find a row by log name, download id or position, change it and announce the roles concerned. A
 * download id ties a row to a transfer from setDownloadId through setProgress to clearDownloadId.
 */
#include "logdownloadlistmodel.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

const QRegularExpression &logNamePattern()
{
    // The first group is greedy, so a prefix may hold hyphens: a name beginning "trip-a-90s-" and
    // ending in a valid stamp gives "trip-a" and "90". The third group is the 15-character start
    // stamp.
    static const QRegularExpression pattern(QStringLiteral("^(.+)-(\\d+)s-(\\d{8}-\\d{6})\\.vxl$"));
    return pattern;
}

// The log's start as local time; invalid when the name does not match or its
// date part is impossible. The name holds UTC, read as UTC from the start: a
// wall-clock time that the local clock skips (a spring change) is still valid.
QDateTime logStart(const QRegularExpressionMatch &match)
{
    if (!match.hasMatch())
        return {};
    const QString start = match.captured(3);
    // Characters 0 to 7 are the date, 8 is the hyphen, and the time starts at 9.
    const QDate date = QDate::fromString(start.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(start.mid(9), QStringLiteral("HHmmss"));
    // The pattern only checks for digits, so a month 13 or an hour 25 gets this far and is turned
    // away here.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, QTimeZone::utc()).toLocalTime();
}

} // namespace

LogDownloadListModel::LogDownloadListModel(QObject *parent) : QAbstractListModel(parent) {}

int LogDownloadListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_logs.size());
}

QVariant LogDownloadListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_logs.size())
        return {};
    const LogEntry &log = m_logs[index.row()];
    switch (role) {
    case NameRole:
        return log.name;
    case SizeRole:
        return log.size;
    case SyncStatusRole:
        return log.syncStatus;
    case DownloadIdRole:
        return log.downloadId;
    case ProgressRole:
        return log.progress;
    case ReceivedRole:
        return log.received;
    case TotalRole:
        return log.total;
    default:
        break;
    }
    // The roles taken from the name are contiguous in the enum, and this range test relies on it.
    // Other roles never pay for the regular expression.
    if (role < ExtraLogInfoAvailableRole || role > LogDurationRole)
        return {};
    const auto match = logNamePattern().match(log.name);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    switch (role) {
    case ExtraLogInfoAvailableRole:
        return match.hasMatch();
    case LogPrefixRole:
        return match.hasMatch() ? match.captured(1) : QString();
    case LogTimeRole: {
        const QDateTime start = logStart(match);
        return start.isValid() ? english.toString(start.time(), QStringLiteral("h:mmAP")) : QString();
    }
    case LogDateRole: {
        const QDateTime start = logStart(match);
        if (!start.isValid())
            return QString();
        // The suffix sits in quotes so that its letters are not read as format fields: day 22
        // gives the format "ddd d'nd' MMMM yyyy" and the text "22nd".
        const QString format = QStringLiteral("ddd d'%1' MMMM yyyy").arg(ordinalSuffix(start.date().day()));
        return english.toString(start.date(), format);
    }
    case LogDurationRole: {
        bool ok = false;
        // A digit run too large for an int fails to convert and gives 0, the same as a name that
        // does not match.
        const int seconds = match.hasMatch() ? match.captured(2).toInt(&ok) : 0;
        return ok ? seconds : 0;
    }
    }
    return {};
}

QHash<int, QByteArray> LogDownloadListModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {SizeRole, "size"},
        {SyncStatusRole, "syncStatus"},
        {ExtraLogInfoAvailableRole, "extraLogInfoAvailable"},
        {LogPrefixRole, "logPrefix"},
        {LogTimeRole, "logTime"},
        {LogDateRole, "logDate"},
        {LogDurationRole, "logDuration"},
        {DownloadIdRole, "downloadId"},
        {ProgressRole, "progress"},
        {ReceivedRole, "received"},
        {TotalRole, "total"},
    };
}

// Rows are replaced whole, so download ids and progress held in the old rows go with them.
void LogDownloadListModel::setLogs(QList<LogEntry> logs)
{
    beginResetModel();
    m_logs = std::move(logs);
    endResetModel();
}

void LogDownloadListModel::setSyncStatus(const QString &logName, const QString &status)
{
    const int row = rowNamed(logName);
    if (row >= 0)
        setSyncStatusAt(row, status);
}

// Takes a row directly, which spares a caller that walks the whole list a name search per row. A
// row out of range is ignored.
void LogDownloadListModel::setSyncStatusAt(int row, const QString &status)
{
    if (row < 0 || row >= m_logs.size())
        return;
    m_logs[row].syncStatus = status;
    announce(row, {SyncStatusRole});
}

void LogDownloadListModel::setDownloadId(const QString &logName, const QString &downloadId)
{
    const int row = rowNamed(logName);
    if (row < 0)
        return;
    LogEntry &log = m_logs[row];
    log.downloadId = downloadId;
    // The figures of an earlier download of the same log are cleared, so the new one starts from
    // zero.
    log.received = 0;
    log.total = 0;
    log.progress = 0;
    announce(row, {DownloadIdRole, ProgressRole, ReceivedRole, TotalRole});
}

void LogDownloadListModel::setProgress(const QString &downloadId, qint64 received, qint64 total)
{
    const int row = rowWithDownload(downloadId);
    if (row < 0)
        return;
    LogEntry &log = m_logs[row];
    log.received = received;
    log.total = total;
    // The total can be -1 while the size is unknown; progress then stays 0 instead of dividing. 50
    // of 200 bytes give 0.25.
    log.progress = total > 0 ? double(received) / double(total) : 0;
    announce(row, {ProgressRole, ReceivedRole, TotalRole});
}

void LogDownloadListModel::clearDownloadId(const QString &downloadId)
{
    const int row = rowWithDownload(downloadId);
    if (row < 0)
        return;
    // Only the identifier goes. The progress figures stay on the row until the next setDownloadId.
    m_logs[row].downloadId.clear();
    announce(row, {DownloadIdRole});
}

QString LogDownloadListModel::ordinalSuffix(int day)
{
    // Tested before the last digit, which would otherwise turn 11, 12 and 13 into 11st, 12nd and
    // 13rd.
    if (day >= 11 && day <= 13)
        return QStringLiteral("th");
    switch (day % 10) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

int LogDownloadListModel::rowNamed(const QString &logName) const
{
    // The first match wins, so of two rows with one name only the upper one is updated.
    for (int i = 0; i < m_logs.size(); ++i) {
        if (m_logs[i].name == logName)
            return i;
    }
    return -1;
}

int LogDownloadListModel::rowWithDownload(const QString &downloadId) const
{
    // An empty identifier names no download, though idle rows carry it.
    if (downloadId.isEmpty())
        return -1;
    for (int i = 0; i < m_logs.size(); ++i) {
        if (m_logs[i].downloadId == downloadId)
            return i;
    }
    return -1;
}

void LogDownloadListModel::announce(int row, const QList<int> &roles)
{
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at, roles);
}
