#include "asynccrashsender.h"

#include "crashreporter.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMutex>

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

constexpr long connectTimeoutSeconds = 10;
constexpr long lowSpeedBytesPerSecond = 1;
constexpr long lowSpeedSeconds = 30;

std::atomic<qint64> transferTimeoutMs{AsyncCrashSender::defaultTransferTimeout.count()};
std::atomic<qint64> maxArchiveBytes{AsyncCrashSender::defaultMaxArchiveBytes};

QMutex &runLock()
{
    static QMutex lock;
    return lock;
}

void report(const char *text)
{
    qCInfo(displayToUser) << QCoreApplication::translate("AsyncCrashSender", text);
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// The options both transfers share: the URL comes from outside, so only
// http and https, no redirect, and no waiting for ever on a dead peer.
void restrictTransfer(CURL *curl)
{
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds);
    // A device that drips bytes passes the low-speed check; this ends it.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(transferTimeoutMs.load()));
}

// CR, LF or NUL would end the header line and let the value add headers.
bool isSafeHeaderValue(const QByteArray &value)
{
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

// The service's answer is not needed (and must not reach standard output).
size_t discardChunk(char *, size_t size, size_t count, void *)
{
    return size * count;
}

struct Archive
{
    FILE *file = nullptr;
    qint64 written = 0;
    qint64 cap = 0;
};

// A chunk beyond the cap is refused, which ends the transfer as failed: the
// announced size is checked up front, but a device need not announce one. So
// is a chunk the file does not take whole (a full disk): a truncated archive
// must not be uploaded as the report.
size_t writeChunk(char *data, size_t size, size_t count, void *target)
{
    auto *archive = static_cast<Archive *>(target);
    const size_t bytes = size * count;
    if (archive->written + qint64(bytes) > archive->cap)
        return 0;
    if (std::fwrite(data, 1, bytes, archive->file) != bytes)
        return 0;
    archive->written += qint64(bytes);
    return bytes;
}

} // namespace

AsyncCrashSender::AsyncCrashSender(QString downloadUrl, QString zipPath, QString userName)
    : downloadUrl(std::move(downloadUrl)), zipPath(std::move(zipPath)), userName(std::move(userName))
{}

void AsyncCrashSender::run()
{
    QMutexLocker lock(&runLock());
    report(QT_TRANSLATE_NOOP("AsyncCrashSender", "Downloading Crash Report from Device"));
    if (!downloadCrashReport(downloadUrl, zipPath)) {
        report(QT_TRANSLATE_NOOP("AsyncCrashSender", "Download Failed"));
        return;
    }
    report(QT_TRANSLATE_NOOP("AsyncCrashSender", "Uploading Crash Report to Server"));
    if (uploadCrashReport(zipPath, userName))
        report(QT_TRANSLATE_NOOP("AsyncCrashSender", "Complete"));
    else
        report(QT_TRANSLATE_NOOP("AsyncCrashSender", "Upload Failed"));
}

bool AsyncCrashSender::downloadCrashReport(const QString &url, const QString &zipPath)
{
    EasyHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return false;
    const QByteArray urlBytes = url.toUtf8();
    curl_easy_setopt(curl.get(), CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, writeChunk);
    restrictTransfer(curl.get());
    std::unique_ptr<FILE, decltype(&std::fclose)> file(
        std::fopen(QFile::encodeName(zipPath).constData(), "wb"), &std::fclose);
    if (!file)
        return false;
    Archive archive{file.get(), 0, maxArchiveBytes.load()};
    curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(archive.cap));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &archive);
    // An error page from the device counts as downloaded, as the device
    // answers it; only the transfer itself, or writing it down, can fail here.
    const bool transferred = curl_easy_perform(curl.get()) == CURLE_OK;
    // The last buffered bytes are written on closing, where a full disk may
    // show only now.
    const bool closed = std::fclose(file.release()) == 0;
    return transferred && closed;
}

bool AsyncCrashSender::uploadCrashReport(const QString &zipPath, const QString &userName)
{
    const QByteArray token = CrashReporter::uploadAccessToken();
    const QByteArray userValue = userName.isEmpty() ? qgetenv("USERNAME") : userName.toUtf8();
    if (!isSafeHeaderValue(token) || !isSafeHeaderValue(userValue)) {
        qCWarning(lcDeviceLink) << "Crash report upload refused: the user name or the access token holds "
                                   "a line break or NUL character";
        return false;
    }
    EasyHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return false;
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(curl_mime_init(curl.get()), &curl_mime_free);
    curl_mimepart *part = curl_mime_addpart(form.get());
    curl_mime_name(part, "file");
    const QByteArray filePath = QFile::encodeName(zipPath);
    curl_mime_filedata(part, filePath.constData());

    const QByteArray endpoint = CrashReporter::uploadEndpoint().toUtf8();
    curl_easy_setopt(curl.get(), CURLOPT_URL, endpoint.constData());
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, form.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discardChunk);
    restrictTransfer(curl.get());

    const QByteArray authorization = "Authorization: " + token;
    // "User;" is how libcurl sends a header with an empty value; "User: "
    // would drop the header altogether.
    const QByteArray user = userValue.isEmpty() ? QByteArray("User;") : "User: " + userValue;
    curl_slist *headers = curl_slist_append(nullptr, authorization.constData());
    headers = curl_slist_append(headers, user.constData());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headerList.get());

    if (curl_easy_perform(curl.get()) != CURLE_OK)
        return false;
    // Only a 2xx answer took the report: a refusal, or a redirect (not
    // followed), is a failed upload, not a completed one.
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
}

void AsyncCrashSender::setTransferLimits(std::chrono::milliseconds timeout, qint64 maxArchive)
{
    transferTimeoutMs = timeout.count();
    maxArchiveBytes = maxArchive;
}
