/*
 * Writes log lines to one file shared by the whole process, with a mutex around its state. Until
 * open is first called, append holds lines in memory; open then rotates, opens the file, logs the
 * start line and writes the held lines behind it. From then on lines go straight to disk. After a
 * failed open or a close, append drops them.
 */
#include "logfile.h"
#include "logcategories.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

#include <memory>

namespace corvak {

namespace {
// The earliest 1000 lines are held; further ones are dropped.
constexpr int maxPendingLines = 1000;

QMutex g_mutex;
std::unique_ptr<QFile> g_file;
QList<QByteArray> g_pending;
bool g_openTried = false;
} // namespace

bool LogFile::open(QDir dataFolder)
{
    {
        QMutexLocker lock(&g_mutex);
        g_openTried = true;
        g_file.reset();
        auto file = std::make_unique<QFile>(dataFolder.filePath(QStringLiteral("app.log")));
        // Opened for reading just to learn the size; a missing file fails here and skips rotation.
        if (file->open(QIODevice::ReadOnly)) {
            const qint64 size = file->size();
            file->close();
            if (size > rotationThreshold) {
                // Failures here leave the old log in place, which is then appended to.
                dataFolder.remove(QStringLiteral("app.log.old"));
                // QDir::rename does not overwrite, hence the removal first. One earlier log is
                // kept.
                dataFolder.rename(QStringLiteral("app.log"), QStringLiteral("app.log.old"));
            }
        }
        if (file->open(QIODevice::WriteOnly | QIODevice::Append))
            g_file = std::move(file);
    }
    // Logged with the mutex released: the message handler calls append, which locks the same
    // non-recursive mutex and would deadlock.
    qCInfo(lcShell, "\n\n=== App Start ===\n");

    QMutexLocker lock(&g_mutex);
    // Emptied even when opening failed, so the held lines do not stay in memory.
    const QList<QByteArray> pending = std::exchange(g_pending, {});
    if (g_file) {
        for (const QByteArray &line : pending)
            g_file->write(line);
        g_file->flush();
    }
    return g_file != nullptr;
}

void LogFile::close()
{
    QMutexLocker lock(&g_mutex);
    if (g_file)
        g_file->close();
    g_file.reset();
}

bool LogFile::isOpen()
{
    QMutexLocker lock(&g_mutex);
    return g_file != nullptr;
}

QString LogFile::fileName()
{
    QMutexLocker lock(&g_mutex);
    return g_file ? g_file->fileName() : QString();
}

void LogFile::append(const QByteArray &line)
{
    QMutexLocker lock(&g_mutex);
    if (g_file) {
        g_file->write(line);
        // Flushed per line so that a crash keeps everything logged before it.
        g_file->flush();
    } else if (!g_openTried && g_pending.size() < maxPendingLines) {
        g_pending.append(line);
    }
}

} // namespace corvak
