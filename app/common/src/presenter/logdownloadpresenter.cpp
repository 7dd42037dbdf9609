/*
 * Fetches a device's log list over HTTP, downloads logs into a local folder and compares local
 * copies with the device's digests. A refresh fills the list model and then checkLocalFiles sets
 * each row's sync state. A download is known by an id that links its entry in m_activeDownloads,
 * its row and its signals; whichever of finish, cancel or destruction comes first takes the entry
 * out and disposes of the reply and file. Commands that change the device's logs are followed by a
 * new refresh.
 */
#include "logdownloadpresenter.h"
#include "logcategories.h"

#include "logdownloadlistmodel.h"
#include "propertyassign.h"
#include "safepath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QTimer>

#include <xxhash.h>

namespace {

constexpr int clearDownloadIdAfterMs = 2000;
constexpr int refreshAfterCommandMs = 500;
constexpr qint64 hashBlockBytes = 65536;
// When the digest cache reaches the limit, a group of entries is dropped at once, so eviction does
// not run on every insertion.
constexpr int hashCacheLimit = 1000;
constexpr int hashCacheEviction = 50;

QString makeDownloadId()
{
    // A random number in hex, a hyphen and the current time in milliseconds, so that two downloads
    // of one log get different ids.
    return QString::number(QRandomGenerator::global()->generate(), 16) + QLatin1Char('-') +
           QString::number(QDateTime::currentMSecsSinceEpoch());
}

// Large device figures are exact 64-bit integers, never read through a double.
qint64 jsonInteger(const QJsonObject &object, const QString &key)
{
    return object.value(key).toInteger(0);
}

QList<LogEntry> logsFromList(const QJsonObject &document)
{
    QList<LogEntry> logs;
    // A missing key or a value that is not an array reads as an empty array and gives no rows.
    for (const QJsonValue &value : document.value(QStringLiteral("fileInfo")).toArray()) {
        if (!value.isObject())
            continue;
        const QJsonObject info = value.toObject();
        LogEntry log;
        log.name = info.value(QStringLiteral("name")).toString();
        log.size = jsonInteger(info, QStringLiteral("size"));
        log.xxhash = info.value(QStringLiteral("xxhash")).toString();
        // A starting state only: checkLocalFiles overwrites it when a local folder is set and
        // exists.
        log.syncStatus = QStringLiteral("NotDownloaded");
        logs.append(log);
    }
    return logs;
}

// A new log is written in place. A log already on disk goes into a temporary
// file beside it, so that a download cancelled or failed, or a folder that
// takes no new file, never destroys the good copy.
QFileDevice *openDestination(const QString &destination)
{
    QFileDevice *file = nullptr;
    if (QFileInfo::exists(destination))
        file = new QSaveFile(destination);
    else
        file = new QFile(destination);
    // A null result means nothing was opened and there is nothing for the caller to delete.
    if (!file->open(QIODevice::WriteOnly)) {
        delete file;
        return nullptr;
    }
    return file;
}

// Ends the writing of a download. A replacement takes the existing file's place
// only on success and when every byte reached it; otherwise its temporary goes
// with the object and the existing file stays. A new log's file stays as
// written. False when a replacement could not be written whole.
bool finishWriting(QFileDevice *file, bool success, bool writtenWhole)
{
    auto *replacement = qobject_cast<QSaveFile *>(file);
    bool written = true;
    // A failed transfer counts as written, so that the caller keeps the network error instead of
    // replacing it with a write error. The tests run left to right: commit is reached only after a
    // whole write and a good flush.
    if (replacement)
        written = !success || (writtenWhole && replacement->flush() && replacement->commit());
    else if (file->isOpen()) {
        file->flush();
        file->close();
    }
    delete file;
    return written;
}

} // namespace

LogDownloadPresenter::LogDownloadPresenter(QUrl baseUrl, QObject *parent)
    : QObject(parent), m_baseUrl(std::move(baseUrl))
{
    m_availableLogsModel = new LogDownloadListModel(this);
    emit availableLogsModelChanged(m_availableLogsModel);
    // Choosing another folder rechecks the rows already listed against it, without a new request
    // to the device.
    connect(this, &LogDownloadPresenter::localDownloadPathChanged, this,
            &LogDownloadPresenter::checkLocalFiles);
    // Scheme, host and port survive; path, query and fragment are cut and a single slash is added.
    m_webInterfaceLink =
        m_baseUrl.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString() +
        QLatin1Char('/');
    emit webInterfaceLinkChanged(m_webInterfaceLink);
}

LogDownloadPresenter::~LogDownloadPresenter()
{
    // The map is emptied before any reply is touched, so no handler can find an entry whose file
    // is being deleted.
    const auto downloads = std::exchange(m_activeDownloads, {});
    for (const ActiveDownload &download : downloads) {
        // abort emits finished at once, which would call back into this half-destroyed object if
        // still connected.
        download.reply->disconnect(this);
        download.reply->abort();
        download.reply->deleteLater();
        // A new log's partial file stays; a replacement's temporary goes.
        delete download.file;
    }
}

bool LogDownloadPresenter::set_localDownloadPath(QUrl localDownloadPath)
{
    return assignProperty(this, m_localDownloadPath, localDownloadPath,
                          &LogDownloadPresenter::localDownloadPathChanged);
}

QNetworkReply *LogDownloadPresenter::get(const QString &endpoint,
                                         const QList<std::pair<QString, QString>> &query)
{
    QUrl url = m_baseUrl;
    // The endpoint must arrive already percent-encoded, as startDownload passes it. The base path
    // is taken in encoded form too, so that both halves are parsed alike.
    url.setPath(m_baseUrl.path(QUrl::FullyEncoded) + endpoint, QUrl::TolerantMode);
    if (!query.isEmpty()) {
        // Encoded by hand: "+" and "&" inside a value must reach the device
        // as themselves, not as a space or a separator.
        QStringList items;
        for (const auto &[key, value] : query)
            items << key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
        url.setQuery(items.join(QLatin1Char('&')), QUrl::TolerantMode);
    }
    return m_networkManager.get(QNetworkRequest(url));
}

void LogDownloadPresenter::refreshAvailableLogs()
{
    set_refreshing(true);
    QNetworkReply *reply = get(QStringLiteral("/logs.json"));
    connect(reply, &QNetworkReply::finished, this, &LogDownloadPresenter::onListReplyFinished);
    // A failed request reaches endRefresh twice, once from here and once through the finished
    // signal.
    connect(reply, &QNetworkReply::errorOccurred, this, [this] { endRefresh(); });
}

void LogDownloadPresenter::onListReplyFinished()
{
    // sender() is set only while a signal is being delivered; a direct call gets null and merely
    // ends the refresh.
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        endRefresh();
        return;
    }
    reply->deleteLater();
    // On a network or parse error the model keeps the rows it had.
    if (reply->error() != QNetworkReply::NoError) {
        endRefresh();
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcDeviceLink) << "logdownload: failed to parse logs.json" << error.errorString();
        endRefresh();
        return;
    }
    QList<LogEntry> logs;
    // Valid JSON that is not an object leaves the byte figures as they were but still empties the
    // list below.
    if (document.isObject()) {
        const QJsonObject object = document.object();
        set_bytesUsed(jsonInteger(object, QStringLiteral("bytesUsed")));
        set_bytesTotal(jsonInteger(object, QStringLiteral("bytesTotal")));
        logs = logsFromList(object);
    }
    m_availableLogsModel->setLogs(std::move(logs));
    // Runs after setLogs, whose new rows all say NotDownloaded, and before endRefresh, so the
    // refresh also covers the hashing of local files.
    checkLocalFiles();
    endRefresh();
}

QString LogDownloadPresenter::safeDestination(const QString &logName) const
{
    // A name the device gives may only name a file directly inside the folder.
    if (!isPlainFileName(logName))
        return {};
    const QDir folder(m_localDownloadPath.toLocalFile());
    const QString destination = folder.filePath(logName);
    const QFileInfo info(destination);
    // Canonical paths resolve links and dot segments on both sides before comparing. They need an
    // existing folder, which is why startDownload creates it before calling this.
    if (info.isSymLink() || info.absoluteDir().canonicalPath() != folder.canonicalPath())
        return {};
    return destination;
}

// The map is keyed by download id, so finding a log name takes a walk over the running downloads.
bool LogDownloadPresenter::downloadRunningFor(const QString &logName) const
{
    for (const ActiveDownload &download : m_activeDownloads) {
        if (download.logName == logName)
            return true;
    }
    return false;
}

// Returns the new download's id, or an empty string when it could not start. Each refusal also
// emits downloadFinished with success false; the first two checks come before an id exists and
// send an empty one.
QString LogDownloadPresenter::startDownload(QString logName)
{
    if (m_localDownloadPath.isEmpty()) {
        emit downloadFinished(QString(), QUrl(), false, QStringLiteral("Local download path not set"));
        return {};
    }
    // Two transfers of one log would write one file: the second is refused.
    if (downloadRunningFor(logName)) {
        emit downloadFinished(QString(), QUrl(), false, QStringLiteral("Download already in progress"));
        return {};
    }
    const QString downloadId = makeDownloadId();
    // The row carries the id from here on, so each failure below has to clear it again before
    // returning.
    m_availableLogsModel->setDownloadId(logName, downloadId);

    // The destination is prepared and checked before anything is requested.
    const QString folder = m_localDownloadPath.toLocalFile();
    if (!QDir().mkpath(folder)) {
        m_availableLogsModel->clearDownloadId(downloadId);
        emit downloadFinished(downloadId, QUrl(), false,
                              QStringLiteral("Cannot create destination directory"));
        return {};
    }
    const QString destination = safeDestination(logName);
    // An empty destination means that the name was refused, and then no file is touched.
    QFileDevice *file = destination.isEmpty() ? nullptr : openDestination(destination);
    if (!file) {
        m_availableLogsModel->clearDownloadId(downloadId);
        const QUrl destUrl = destination.isEmpty() ? QUrl() : QUrl::fromLocalFile(destination);
        emit downloadFinished(downloadId, destUrl, false, QStringLiteral("Unable to open destination file"));
        return {};
    }

    // The name is encoded so that a space, "#" or "?" in it stays part of the path.
    QNetworkReply *reply =
        get(QStringLiteral("/logs/") + QString::fromLatin1(QUrl::toPercentEncoding(logName)));
    // From here the map entry holds the reply and the file. The handlers below capture only the id
    // and look the entry up, so a signal arriving after a cancel finds nothing and does no harm to
    // a deleted file.
    m_activeDownloads.insert(downloadId, {reply, file, QUrl::fromLocalFile(destination), logName});
    connect(reply, &QNetworkReply::downloadProgress, this, [this, downloadId](qint64 received, qint64 total) {
        m_availableLogsModel->setProgress(downloadId, received, total);
        emit downloadProgress(downloadId, received, total);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, downloadId] {
        const auto it = m_activeDownloads.find(downloadId);
        if (it != m_activeDownloads.end())
            writeReceived(*it);
    });
    connect(reply, &QNetworkReply::finished, this, [this, downloadId] { onDownloadFinished(downloadId); });
    return downloadId;
}

// A full disk can take part of a chunk and report no error: the count tells.
void LogDownloadPresenter::writeReceived(ActiveDownload &download)
{
    // The flag is only ever lowered here, so one short write marks the whole download, even if
    // later chunks are written in full.
    const QByteArray bytes = download.reply->readAll();
    if (download.file->write(bytes) != bytes.size())
        download.writtenWhole = false;
}

void LogDownloadPresenter::onDownloadFinished(const QString &downloadId)
{
    const auto it = m_activeDownloads.find(downloadId);
    // A cancelled download has already left the map; its finished signal ends here.
    if (it == m_activeDownloads.end())
        return;
    // Copied and erased before any signal goes out, so a slot on downloadFinished can start the
    // same log again without being refused as already running.
    ActiveDownload download = *it;
    m_activeDownloads.erase(it);
    bool success = download.reply->error() == QNetworkReply::NoError;
    QString errorString = success ? QString() : download.reply->errorString();
    // Bytes that arrived since the last readyRead are still in the reply and must reach the file
    // before it is closed.
    if (download.file->isOpen())
        writeReceived(download);
    download.reply->deleteLater();
    // finishWriting deletes the file object, so download.file must not be used after this call.
    if (!finishWriting(download.file, success, download.writtenWhole)) {
        success = false;
        errorString = QStringLiteral("Unable to write destination file");
    }

    if (success) {
        QString deviceDigest;
        // The digest is read from the list as it stands now, which a refresh may have replaced
        // during the transfer. If the log is gone from it, the digest stays empty.
        for (const LogEntry &log : m_availableLogsModel->logs()) {
            if (log.name == download.logName) {
                deviceDigest = log.xxhash;
                break;
            }
        }
        // Hashed only after finishWriting, because a replacement is not at its final path before
        // the commit.
        const QString localDigest = hashLocalFile(download.destPath.toLocalFile());
        m_availableLogsModel->setSyncStatus(download.logName, localDigest == deviceDigest
                                                                  ? QStringLiteral("Synced")
                                                                  : QStringLiteral("NotSynced"));
    }
    emit downloadFinished(downloadId, download.destPath, success, errorString);
    // Rechecks all rows, not just this one. Files whose size and modification time are unchanged
    // are answered from the digest cache.
    checkLocalFiles();
    // The id stays on the row for two seconds after the end. Clearing goes by id, so a newer
    // download of the same log, with an id of its own, is not affected.
    QTimer::singleShot(clearDownloadIdAfterMs, this,
                       [this, downloadId] { m_availableLogsModel->clearDownloadId(downloadId); });
}

void LogDownloadPresenter::cancelDownload(QString downloadId)
{
    const auto it = m_activeDownloads.find(downloadId);
    if (it == m_activeDownloads.end())
        return;
    const ActiveDownload download = *it;
    // Must come before abort, which emits finished at once: onDownloadFinished then finds no entry
    // and returns, and the listener gets one downloadFinished, the one below.
    m_activeDownloads.erase(it);
    download.reply->abort();
    download.reply->deleteLater();
    if (qobject_cast<QSaveFile *>(download.file)) {
        delete download.file; // takes its temporary along; the existing log stays
    } else if (download.file) {
        // Closed before removal, since some platforms refuse to delete an open file.
        download.file->close();
        // The destination was checked to lie inside the folder when it opened.
        QFile::remove(download.file->fileName());
        delete download.file;
    }
    m_availableLogsModel->clearDownloadId(downloadId);
    emit downloadFinished(downloadId, download.destPath, false, QStringLiteral("Cancelled"));
}

void LogDownloadPresenter::deleteLog(QString logName)
{
    // The file parameter is the only thing that sets this request apart from the one in
    // deleteAllLogs.
    sendThenRefresh(get(QStringLiteral("/logs-clear"), {{QStringLiteral("file"), logName}}), nullptr);
}

void LogDownloadPresenter::deleteAllLogs()
{
    sendThenRefresh(get(QStringLiteral("/logs-clear")), nullptr);
}

void LogDownloadPresenter::finishCurrentLog()
{
    sendThenRefresh(
        get(QStringLiteral("/log-control"), {{QStringLiteral("action"), QStringLiteral("finish")}}),
        "logdownload: network error sending start command");
}

// Takes over the reply and deletes it when finished. On success the list is fetched again after
// 500 ms; on failure it is left alone, and a null warning means no message. The text is kept as a
// bare pointer until the reply ends, so pass a string literal.
void LogDownloadPresenter::sendThenRefresh(QNetworkReply *reply, const char *failureWarning)
{
    connect(reply, &QNetworkReply::finished, this, [this, reply, failureWarning] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError) {
            QTimer::singleShot(refreshAfterCommandMs, this, &LogDownloadPresenter::refreshAvailableLogs);
            return;
        }
        if (failureWarning)
            qCWarning(lcDeviceLink) << failureWarning << reply->errorString();
    });
}

// Sets every row's sync state from the folder's contents. Without a folder, or with one that does
// not exist, the rows keep the state they have.
void LogDownloadPresenter::checkLocalFiles()
{
    if (m_localDownloadPath.isEmpty())
        return;
    const QDir folder(m_localDownloadPath.toLocalFile());
    if (!folder.exists())
        return;
    // A set of the names and a state set by row: a device with tens of
    // thousands of logs beside a full folder is one pass, not a product.
    const QStringList fileList = folder.entryList(QDir::Files, QDir::NoSort);
    const QSet<QString> files(fileList.cbegin(), fileList.cend());
    const int rows = int(m_availableLogsModel->logs().size());
    for (int row = 0; row < rows; ++row) {
        const LogEntry &log = m_availableLogsModel->logs().at(row);
        QString status = QStringLiteral("NotDownloaded");
        if (files.contains(log.name)) {
            const QString digest = hashLocalFile(folder.filePath(log.name));
            // An empty digest means that the file is there but could not be read or hashed, which
            // is kept apart from a mismatch.
            status = digest.isEmpty()       ? QStringLiteral("Error")
                     : digest == log.xxhash ? QStringLiteral("Synced")
                                            : QStringLiteral("NotSynced");
        }
        m_availableLogsModel->setSyncStatusAt(row, status);
    }
}

// Returns the file's XXH64 digest with seed 0 as hex text, or an empty string on any failure.
// Results are cached by path and hold as long as size and modification time stay the same;
// failures are not cached.
QString LogDownloadPresenter::hashLocalFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return {};
    // Taken before the contents are read: a file that grows or changes during hashing then no
    // longer matches the stored stamp and is hashed again next time.
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    const auto cached = m_hashCache.constFind(path);
    if (cached != m_hashCache.constEnd() && cached->modified == modified && cached->size == size)
        return cached->digest;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The deleter frees the state on each early return below.
    std::unique_ptr<XXH64_state_t, decltype(&XXH64_freeState)> state(XXH64_createState(), &XXH64_freeState);
    if (!state || XXH64_reset(state.get(), 0) == XXH_ERROR)
        return {};
    // Reading in blocks of a fixed size keeps memory use the same however large the log is.
    QByteArray block(hashBlockBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), hashBlockBytes);
        // A negative count is a read error, and the partial digest is thrown away; zero is the end
        // of the file.
        if (n < 0)
            return {};
        if (n == 0)
            break;
        if (XXH64_update(state.get(), block.constData(), size_t(n)) == XXH_ERROR)
            return {};
    }
    file.close();
    // Padded to 16 lower-case digits, because digests are compared as text: a value of 255 becomes
    // 00000000000000ff.
    const QString digest =
        QStringLiteral("%1").arg(quint64(XXH64_digest(state.get())), 16, 16, QLatin1Char('0'));

    // At 1000 entries the first 50 in the container's order go, whatever their age, which leaves
    // 950 before the insertion. A dropped file is simply hashed again when next needed.
    if (m_hashCache.size() >= hashCacheLimit) {
        for (int i = 0; i < hashCacheEviction && !m_hashCache.isEmpty(); ++i)
            m_hashCache.erase(m_hashCache.begin());
    }
    m_hashCache.insert(path, {digest, modified, size});
    return digest;
}

// Fed from the device's list on each successful refresh; a figure missing from the document
// arrives as 0.
void LogDownloadPresenter::set_bytesUsed(qlonglong bytesUsed)
{
    assignProperty(this, m_bytesUsed, bytesUsed, &LogDownloadPresenter::bytesUsedChanged);
}

void LogDownloadPresenter::set_bytesTotal(qlonglong bytesTotal)
{
    assignProperty(this, m_bytesTotal, bytesTotal, &LogDownloadPresenter::bytesTotalChanged);
}

// refreshAvailableLogs raises this before its request goes out.
void LogDownloadPresenter::set_refreshing(bool refreshing)
{
    assignProperty(this, m_refreshing, refreshing, &LogDownloadPresenter::refreshingChanged);
}
