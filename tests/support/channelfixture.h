#pragma once

#include <QString>

#include <memory>

class ChannelManager;

namespace corvak::test {

// Writes a SQLite database file at path from an SQL script (any number of
// statements). An existing file at path is replaced. Returns path, or an empty
// text (with a warning) when the script fails.
QString writeSqlDatabase(const QString &path, const QString &sqlScript);

// A small channel database in the device's format: units and conversions,
// enums in both text forms, and the view "base" over these channels:
//   Engine Speed 0x01000064 (rpm, 0 places, low-pass 20 Hz),
//   Drive Speed 0x01000090 (km/h, 1 place, 10 Hz; converts to mph),
//   Coolant Temperature 0x01000069 (°C, 0 places, 1 Hz; converts to °F),
//   Oil Pressure 0x01000071 (bar, 2 places; converts to psi, one place less),
//   Gear 0x01000070 (never stale), Lambda 1 and 2 0x01010077/0x01020077 (3 places, 5 Hz),
//   Engine State 0x0100008B (list-form enumeration 0=Off;1=Cranking;2=Running),
//   Ignition Timing 0x0100006D (access level Developer), Date Time 0x410005A6 (text),
//   events None 0x21000002 and Lap Completed 0x21000003.
QString smallChannelDatabaseSql();

// smallChannelDatabaseSql() written to path.
QString writeSmallChannelDatabase(const QString &path);

// The channel database that the build generates and ships beside the program.
QString generatedChannelDatabase();

// A registry that has loaded channelsDatabase, with its preferences in
// preferencesDatabase (beside the channel database when empty). Check ready().
std::unique_ptr<ChannelManager> makeLoadedChannelManager(const QString &channelsDatabase,
                                                         const QString &preferencesDatabase = QString());

// The small channel database written into the application data folder, loaded.
// For tests that make their registry once the application exists.
std::unique_ptr<ChannelManager> makeSmallRegistryInDataFolder();

} // namespace corvak::test
