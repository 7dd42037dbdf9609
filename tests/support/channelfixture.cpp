/*
 * Makes channel databases for tests and loads them into a ChannelManager. An SQL script is written
 * to a fresh SQLite file, and the manager is then given the paths of that file and of a
 * preferences file before it loads. Tests can use the small built-in script, a script of their own
 * or the database generated by the build. Failures while writing show as a warning and an empty
 * path.
 */
#include "channelfixture.h"

#include "channelmanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

namespace corvak::test {

// SQLite commits each statement by itself unless the script opens a transaction, so a script that
// fails halfway returns an empty text but leaves a file with the earlier statements in it.
QString writeSqlDatabase(const QString &path, const QString &sqlScript)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opening an existing file would keep its tables, and the script's CREATE TABLE would then
    // fail. That there is no such file is no error.
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        qWarning() << "cannot create" << path << sqlite3_errmsg(db);
        // SQLite hands out a handle even when opening fails; it holds the error text, so it is
        // closed only after the message is printed.
        sqlite3_close(db);
        return {};
    }
    char *error = nullptr;
    const int result = sqlite3_exec(db, sqlScript.toUtf8().constData(), nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        qWarning() << "fixture script failed:" << error;
        // The text was allocated by SQLite and must go back through its own free function, after
        // it has been printed.
        sqlite3_free(error);
        sqlite3_close(db);
        return {};
    }
    sqlite3_close(db);
    return path;
}

// The low 16 bits of a qualified_id are the base_id: 16777316 is 0x01000064, and 0x64 is 100.
// Lambda 1 and 2 share base 119 and differ in the byte above (0x01010077, 0x01020077). The text
// channel also has the bit 0x40000000 set and the events 0x20000000. Keep these in step when
// adding a row.
QString smallChannelDatabaseSql()
{
    // Channels with units_id 0 match no unit; the LEFT JOIN keeps them in the view and COALESCE
    // makes their unit an empty text instead of NULL. A conversion adds the first offset,
    // multiplies, then adds the second: 100 °C gives 100 * 1.8 + 32 = 212 °F, and (212 - 32) *
    // 0.5556 leads back to 100.
    return QStringLiteral(R"sql(
CREATE TABLE units (id INTEGER PRIMARY KEY, symbol TEXT NOT NULL);
INSERT INTO units VALUES (1, 'rpm'), (2, 'km/h'), (3, 'mph'), (5, '°C'), (6, '°F'), (8, 'bar'), (10, 'psi'),
    (12, '%'), (17, 'deg'), (41, 'λ');
CREATE TABLE unit_conversions_all (from_unit INTEGER, to_unit INTEGER, offset_pre_multiply REAL,
    multiplier REAL, offset_post_multiply REAL, precision_adjust INTEGER);
INSERT INTO unit_conversions_all VALUES
    (2, 3, 0, 0.621371, 0, 0), (3, 2, 0, 1.609344, 0, 0),
    (5, 6, 0, 1.8, 32, 0), (6, 5, -32, 0.5555555555555556, 0, 0),
    (8, 10, 0, 14.503774, 0, -1), (10, 8, 0, 0.0689476, 0, 1);
CREATE TABLE enums (id INTEGER PRIMARY KEY, name TEXT, definition TEXT);
INSERT INTO enums VALUES (3, 'EngineState', '0=Off;1=Cranking;2=Running'),
    (7, 'DRSStatus', '[{"value":0,"name":"Unavailable","shortName":"N/A"},{"value":2,"name":"Open","shortName":"OPEN"}]');
CREATE TABLE channels (qualified_id INTEGER, base_id INTEGER, name TEXT, abbreviation TEXT, units_id INTEGER,
    category TEXT, dec_places INTEGER, interpolate INTEGER, lowpass_frequency_hz REAL, is_event INTEGER,
    is_string INTEGER, is_runtime INTEGER, display_min REAL, display_max REAL, warning_min REAL,
    warning_max REAL, never_stale INTEGER, variable_name TEXT, enumeration_text TEXT, access_level INTEGER);
INSERT INTO channels VALUES
    (16777316, 100, 'Engine Speed', 'RPM', 1, 'Engine', 0, 1, 20, 0, 0, 1, 0, 12000, 0, 11500, 0, 'engine_speed', '', 0),
    (16777360, 144, 'Drive Speed', 'SPEED', 2, 'Vehicle', 1, 1, 10, 0, 0, 1, 0, 320, 0, 320, 0, 'drive_speed', '', 0),
    (16777321, 105, 'Coolant Temperature', 'ECT', 5, 'Engine', 0, 1, 1, 0, 0, 1, 0, 130, 60, 110, 0, 'coolant_temperature', '', 0),
    (16777329, 113, 'Oil Pressure', 'OILP', 8, 'Engine', 2, 1, 0, 0, 0, 1, 0, 10, 1.5, 9, 0, 'oil_pressure', '', 0),
    (16777328, 112, 'Gear', 'GEAR', 0, 'Transmission', 0, 0, 0, 0, 0, 1, 0, 8, 0, 8, 1, 'gear', '', 0),
    (16842871, 119, 'Lambda 1', 'LAM 1', 41, 'Fuel', 3, 1, 5, 0, 0, 1, 0.6, 1.4, 0.75, 1.15, 0, 'lambda_1', '', 0),
    (16908407, 119, 'Lambda 2', 'LAM 2', 41, 'Fuel', 3, 1, 5, 0, 0, 1, 0.6, 1.4, 0.75, 1.15, 0, 'lambda_2', '', 0),
    (16777355, 139, 'Engine State', 'ENG STATE', 0, 'Engine', 0, 0, 0, 0, 0, 1, 0, 4, 0, 4, 0, 'engine_state', '0=Off;1=Cranking;2=Running', 0),
    (16777325, 109, 'Ignition Timing', 'IGN', 17, 'Engine', 1, 1, 0, 0, 0, 1, -10, 50, -10, 50, 0, 'ignition_timing', '', 3),
    (1090520486, 1446, 'Date Time', 'DATE', 0, 'System', 0, 0, 0, 0, 1, 1, 0, 100, 0, 100, 1, 'date_time', '', 0),
    (553648130, 2, 'None', 'NONE', 0, 'System', 0, 0, 0, 1, 0, 1, 0, 100, 0, 100, 0, 'none', '', 0),
    (553648131, 3, 'Lap Completed', 'LAP', 0, 'Timing', 0, 0, 0, 1, 0, 1, 0, 100, 0, 100, 0, 'lap_completed', '', 0);
CREATE VIEW base AS SELECT c.*, COALESCE(u.symbol, '') AS units, '' AS quantity
    FROM channels c LEFT JOIN units u ON u.id = c.units_id;
)sql");
}

QString writeSmallChannelDatabase(const QString &path)
{
    return writeSqlDatabase(path, smallChannelDatabaseSql());
}

QString generatedChannelDatabase()
{
    // The path is a string literal that the build passes in as a macro.
    return QStringLiteral(CORVAK_GENERATED_CHANNELS_DB);
}

// Without a preferences path, /a/channels.db goes with /a/channels-prefs.db, so registries made
// from the same folder share their preferences.
std::unique_ptr<ChannelManager> makeLoadedChannelManager(const QString &channelsDatabase,
                                                         const QString &preferencesDatabase)
{
    auto manager = std::make_unique<ChannelManager>(QString(), QStringLiteral("en"));
    manager->setChannelsDatabaseFilePath(channelsDatabase);
    manager->setPreferencesDatabaseFilePath(
        preferencesDatabase.isEmpty() ? QFileInfo(channelsDatabase).absolutePath() + "/channels-prefs.db"
                                      : preferencesDatabase);
    // Both paths must be set before this call. Its outcome is not checked here.
    manager->loadFixedChannelsFromDatabaseFile();
    return manager;
}

std::unique_ptr<ChannelManager> makeSmallRegistryInDataFolder()
{
    // The folder depends on the application's organisation and name, so these must be set before
    // the call.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    // The channel database is written anew on each call, but a preferences file already in the
    // folder is left as it is.
    return makeLoadedChannelManager(writeSmallChannelDatabase(folder + QStringLiteral("/channels.db")));
}

} // namespace corvak::test
