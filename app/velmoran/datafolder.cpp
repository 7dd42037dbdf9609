#include "datafolder.h"

#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

namespace corvak {

DataFolder::DataFolder()
    : m_path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)), m_dir(m_path)
{
    if (!m_dir.exists()) {
        qInfo() << "Making" << m_path;
        QDir().mkpath(m_path);
    }
}

QDir DataFolder::prepareDeviceFolder(const QString &programFolder) const
{
    QDir device(m_dir.filePath(QStringLiteral("device")));
    if (!device.exists()) {
        qInfo() << "Making" << device.absolutePath();
        device.mkpath(QStringLiteral("."));
    }
    // QFile::copy never overwrites an existing file.
    QFile::copy(QDir(programFolder).filePath(QStringLiteral("channels.db")),
                device.filePath(QStringLiteral("channels.db")));
    return device;
}

} // namespace corvak
