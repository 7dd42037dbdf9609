#pragma once

#include <QDir>
#include <QString>

namespace corvak {

// The per-user data folder (organisation and application names decide where),
// created with its parents when it is missing.
class DataFolder
{
public:
    DataFolder();

    QString path() const { return m_path; }
    const QDir &dir() const { return m_dir; }

    // The folder "device" for the device's channel database, created when
    // missing, seeded with "channels.db" from programFolder when that is a
    // database. An existing database is never replaced; a file there that is
    // none is.
    QDir prepareDeviceFolder(const QString &programFolder) const;

private:
    static void seedChannelDatabase(const QString &shipped, const QString &seeded);

    QString m_path;
    QDir m_dir;
};

} // namespace corvak
