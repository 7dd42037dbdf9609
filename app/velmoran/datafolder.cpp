#include "datafolder.h"
#include "logcategories.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

#include <sqlite3.h>

namespace corvak {

namespace {

// True when the file is an SQLite database whose schema reads.
bool isDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArrayView("SQLite format 3\0", 16))
        return false;
    file.close();
    sqlite3 *db = nullptr;
    const bool readable =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return readable;
}

// Through a temporary file, so that an interrupted copy leaves no half database.
bool copyOver(const QString &from, const QString &to)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = source.readAll();
    return target.write(data) == data.size() && target.commit();
}

} // namespace

DataFolder::DataFolder()
    : m_path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)), m_dir(m_path)
{
    if (!m_dir.exists()) {
        qCInfo(lcShell) << "Making" << m_path;
        QDir().mkpath(m_path);
    }
}

QDir DataFolder::prepareDeviceFolder(const QString &programFolder) const
{
    QDir device(m_dir.filePath(QStringLiteral("device")));
    if (!device.exists()) {
        qCInfo(lcShell) << "Making" << device.absolutePath();
        device.mkpath(QStringLiteral("."));
    }
    seedChannelDatabase(QDir(programFolder).filePath(QStringLiteral("channels.db")),
                        device.filePath(QStringLiteral("channels.db")));
    return device;
}

void DataFolder::seedChannelDatabase(const QString &shipped, const QString &seeded)
{
    // A broken shipped file is never copied; a broken copy (from an older start) is
    // replaced, a good one never.
    if (!QFileInfo::exists(shipped))
        return;
    if (!isDatabase(shipped)) {
        qCWarning(lcShell) << "Shipped channel database is not a database, not copied:" << shipped;
        return;
    }
    if (QFileInfo::exists(seeded)) {
        if (isDatabase(seeded))
            return;
        qCWarning(lcShell) << "Replacing a channel database that is not a database:" << seeded;
    }
    if (!copyOver(shipped, seeded))
        qCWarning(lcShell) << "Could not copy the channel database to" << seeded;
}

} // namespace corvak
