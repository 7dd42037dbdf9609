/*
 * Exercises per-channel preferences (units, decimal places, low-pass filters and export flags)
 * from the manager's calls down to rows in a SQLite file. A test loads a manager on its own pair
 * of files, changes a preference, then compares the manager's answers, its signals and the stored
 * row. Reloading, or loading a second manager on the same files, shows what persists. Units,
 * places and filters are keyed by base id and so reach every instance of a channel, while export
 * flags are keyed by the full id. The last test drives the same operations through the presenter
 * and its list model.
 */
#include "testenvironment.h"

#include "channelfixture.h"
#include "channellistmodel.h"
#include "channelmanager.h"
#include "channelonlyfilter.h"
#include "channelpreferenceslistmodel.h"
#include "channelpreferencespresenter.h"
#include "channelroles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>

namespace {

// The low 16 bits hold the base id and the next byte the instance: 0x64 is base 100, 0x90 is 144
// and 0x69 is 105. The two lambda channels share base 119 (0x77) and differ in instance, which
// lets tests tell per-base from per-channel preferences.
constexpr CorvakId::Raw engineSpeed = 0x01000064;
constexpr CorvakId::Raw driveSpeed = 0x01000090;
constexpr CorvakId::Raw coolant = 0x01000069;
constexpr CorvakId::Raw lambda1 = 0x01010077;
constexpr CorvakId::Raw lambda2 = 0x01020077;

// Lists the channel each emission was about, in emission order, so repeated and missing signals
// both show up in a comparison.
QList<uint> signalledIds(const QSignalSpy &spy)
{
    QList<uint> ids;
    for (const QList<QVariant> &arguments : spy)
        ids.append(arguments.at(0).value<CorvakId>().raw());
    return ids;
}

} // namespace

// Preferences stored in a real preferences database, mirrored in the records.
class TestChannelPreferences : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both paths are set anew by init(). The preferences file does not exist at that point, so a
    // test starts without stored overrides.
    QString m_channels;
    QString m_prefs;

    // Gives a new manager on the test's channel file. An empty argument selects the test's own
    // preferences file, so calling it twice imitates a restart with the same preferences.
    std::unique_ptr<ChannelManager> load(const QString &prefs = QString())
    {
        return corvak::test::makeLoadedChannelManager(m_channels, prefs.isEmpty() ? m_prefs : prefs);
    }

    // Reads the preferences file on a connection of its own.
    QVariant stored(const QString &statement, const QString &prefs = QString())
    {
        QVariant result;
        {
            // The inner block ends the life of the query and the database handle before
            // removeDatabase(), which Qt requires: a connection still referenced there gives a
            // warning and leaves queries unusable.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
            db.setDatabaseName(prefs.isEmpty() ? m_prefs : prefs);
            db.open();
            QSqlQuery query(db);
            if (query.exec(statement) && query.next())
                result = query.value(0);
        }
        QSqlDatabase::removeDatabase("inspect");
        return result;
    }

private slots:
    // Puts the files in a subdirectory per test function, so stored preferences do not carry over
    // from one test to the next.
    void init()
    {
        const QString tag = QString::fromLatin1(QTest::currentTestFunction());
        m_channels = corvak::test::writeSmallChannelDatabase(m_dir.filePath(tag + "/channels.db"));
        m_prefs = m_dir.filePath(tag + "/prefs.db");
    }

    // Runs a unit override through acceptance, refusal, bulk change, restart and removal. The
    // signal spy is the measure throughout: refused requests must add no entry.
    void unitOverrides()
    {
        auto m = load();
        QSignalSpy units(m.get(), &ChannelManager::channelUnitsChanged);
        QSignalSpy rows(m->fixedChannelsAndEvents(), &QAbstractItemModel::dataChanged);
        m->overrideChannelUnits(144, "mph");
        QCOMPARE(signalledIds(units), QList<uint>{driveSpeed});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(0).toModelIndex().data(ChannelIdRole).toUInt(), uint(driveSpeed));
        QCOMPARE(m->units(driveSpeed), QStringLiteral("mph"));
        // The table holds the unit's id, here 3 for "mph", under the base id 144, not the symbol.
        QCOMPARE(stored("SELECT units_id FROM units_override WHERE channel_base_id = 144"), QVariant(3));

        // A symbol the units table lacks stores nothing and keeps the override.
        m->overrideChannelUnits(144, "furlong/fortnight");
        QCOMPARE(m->units(driveSpeed), QStringLiteral("mph"));
        // A unit that the value cannot be converted to is refused: no relabelled raw values.
        m->overrideChannelUnits(144, "°C");
        QCOMPARE(m->units(driveSpeed), QStringLiteral("mph"));
        // The raw value stays in km/h and is converted for display: 100 km/h is 62.1 mph at one
        // decimal place.
        QCOMPARE(m->displayValue(driveSpeed, 100.0), QStringLiteral("62.1"));
        QCOMPARE(units.size(), 1);

        // Changes the channels that show the first unit, here coolant. An unknown source unit such
        // as "parsec" matches nothing and emits nothing.
        m->overrideUnitForAll("°C", "°F");
        m->overrideUnitForAll("parsec", "mph");
        QCOMPARE(signalledIds(units), QList<uint>({driveSpeed, coolant}));

        // The overrides survive a reload; the base unit clears one.
        auto reloaded = load();
        QCOMPARE(reloaded->units(driveSpeed), QStringLiteral("mph"));
        QCOMPARE(reloaded->units(coolant), QStringLiteral("°F"));
        reloaded->overrideChannelUnits(144, "km/h");
        QCOMPARE(reloaded->units(driveSpeed), QStringLiteral("km/h"));
        // With the base unit chosen there is nothing to convert, so no factor is returned.
        QVERIFY(!reloaded->unitConversionFactor(CorvakId(driveSpeed)));
    }

    void storedOverrideWithoutConversionIsNotApplied()
    {
        // A preferences file from elsewhere may name a unit the channel cannot show.
        auto m = load();
        // Releases the manager before its preferences file is written from outside.
        m.reset();
        // Unit 5 has no conversion from the km/h of base 144, so that row is passed over and 50
        // stays "50.0". Unit 6 suits base 105, so coolant switches to °F. One unusable row does
        // not block the others.
        corvak::test::writeSqlDatabase(m_prefs,
                                       "CREATE TABLE units_override (channel_base_id INTEGER PRIMARY KEY "
                                       "NOT NULL, units_id INTEGER NOT NULL);"
                                       "INSERT INTO units_override VALUES (144, 5), (105, 6);");
        m = load();
        QCOMPARE(m->units(driveSpeed), QStringLiteral("km/h"));
        QCOMPARE(m->displayValue(driveSpeed, 50.0), QStringLiteral("50.0"));
        QCOMPARE(m->units(coolant), QStringLiteral("°F"));
    }

    // An override names the number of places wanted, but the file keeps the difference from the
    // channel's own setting: 5 wanted with 3 built in is stored as 2.
    void decimalPlacesAcrossInstances()
    {
        auto m = load();
        QSignalSpy places(m.get(), &ChannelManager::channelDecimalPlacesChanged);
        m->overrideDecimalPlaces(119, 5);
        QCOMPARE(signalledIds(places), QList<uint>({lambda1, lambda2}));
        QCOMPARE(m->decPlaces(lambda1), 5);
        QCOMPARE(m->decPlaces(lambda2), 5);
        QCOMPARE(stored("SELECT dec_places_offset FROM decimal_places_override WHERE channel_base_id = 119"),
                 QVariant(2));
        m->loadFixedChannelsFromDatabaseFile();
        QCOMPARE(m->decPlaces(lambda2), 5);

        m->clearDecimalPlacesOverride(119);
        // Two signals came from the override and two from the clearing, one per lambda instance.
        // The reload between them added none.
        QCOMPARE(places.size(), 4);
        QCOMPARE(m->decPlaces(lambda1), 3);

        // Clearing what is not there still refreshes every row and changes nothing.
        QSignalSpy rows(m->fixedChannelsAndEvents(), &QAbstractItemModel::dataChanged);
        m->clearDecimalPlacesOverride(119);
        QCOMPARE(rows.size(), 12);
        QCOMPARE(places.size(), 4);

        // No channel has base 999, so there is no built-in setting to subtract and the offset is
        // stored as 4.
        m->overrideDecimalPlaces(999, 4);
        QCOMPARE(stored("SELECT dec_places_offset FROM decimal_places_override WHERE channel_base_id = 999"),
                 QVariant(4));
    }

    // Follows the filter frequency and the time constant derived from it, 1 / (2π · f). For 5 Hz
    // that is about 0.032 s.
    void lowpassOverrides()
    {
        auto m = load();
        QSignalSpy lowpass(m.get(), &ChannelManager::channelLowpassFilterChanged);
        m->overrideLowpassFilterHz(100, 5);
        QCOMPARE(m->lowpassFilterHz(CorvakId(engineSpeed)), 5.0);
        QCOMPARE(m->lowpassTimeConstant(CorvakId(engineSpeed)), 1.0 / (5 * 6.283185307179586));
        // A stored 0 applies as "no filter" now, and as "no override" at the next load.
        m->overrideLowpassFilterHz(100, 0);
        QCOMPARE(m->lowpassTimeConstant(CorvakId(engineSpeed)), 0.0);
        m->loadFixedChannelsFromDatabaseFile();
        QCOMPARE(m->lowpassFilterHz(CorvakId(engineSpeed)), 20.0);
        m->overrideLowpassFilterHz(144, 7);
        QCOMPARE(signalledIds(lowpass), QList<uint>({engineSpeed, engineSpeed, driveSpeed}));

        lowpass.clear();
        m->resetAllLowpassFilters();
        // The stored 0 for engineSpeed stopped counting as an override at the reload, so the reset
        // has driveSpeed alone to announce.
        QCOMPARE(signalledIds(lowpass), QList<uint>{driveSpeed});
        QCOMPARE(m->lowpassFilterHz(CorvakId(engineSpeed)), 20.0);
        QCOMPARE(m->lowpassFilterHz(CorvakId(driveSpeed)), 10.0);

        m->overrideLowpassFilterHz(144, 2);
        // Clears a single base id, in contrast to the reset above, and returns the channel to its
        // own 10 Hz.
        m->clearLowpassFilterOverride(144);
        QCOMPARE(m->lowpassFilterHz(CorvakId(driveSpeed)), 10.0);
    }

    // Setting a flag that is already set still emits both signals but leaves one row in the table.
    // The flag belongs to one id: enabling lambda2 leaves lambda1 off although they share a base.
    void exportSet()
    {
        auto m = load();
        QSignalSpy exported(m.get(), &ChannelManager::channelExportedChanged);
        QSignalSpy properties(m.get(), &ChannelManager::channelPropertiesChanged);
        m->setExportEnabled(lambda2, true);
        m->setExportEnabled(lambda2, true);
        QCOMPARE(exported.size(), 2);
        QCOMPARE(properties.size(), 2);
        QCOMPARE(stored("SELECT count(*) FROM export_enabled"), QVariant(1));
        QVERIFY(m->exportEnabled(lambda2));
        QVERIFY(!m->exportEnabled(lambda1));
        m->loadFixedChannelsFromDatabaseFile();
        QVERIFY(m->exportEnabled(lambda2));
        m->setExportEnabled(lambda2, false);
        QVERIFY(!m->exportEnabled(lambda2));
    }

    // Moves preferences between two managers with separate files, first as bytes and then through
    // a file. One preference of each kind is set, so a table lost on the way would show.
    void preferencesExchangedAsBytes()
    {
        auto source = load();
        source->overrideChannelUnits(144, "mph");
        source->overrideDecimalPlaces(119, 4);
        source->overrideLowpassFilterHz(100, 3);
        source->setExportEnabled(engineSpeed, true);
        const QByteArray bytes = source->getPreferencesDatabaseAsBytes();
        QVERIFY(bytes.startsWith("SQLite format 3"));

        const QString otherPrefs = m_dir.filePath("other-prefs.db");
        auto target = load(otherPrefs);
        QSignalSpy ready(target.get(), &ChannelManager::readyChanged);
        target->setPreferencesDatabaseFromBytes(bytes);
        // The two signals are the manager leaving the ready state and entering it again while the
        // file is replaced.
        QCOMPARE(ready.size(), 2);
        QCOMPARE(target->units(driveSpeed), QStringLiteral("mph"));
        QCOMPARE(target->decPlaces(lambda1), 4);
        QCOMPARE(target->lowpassFilterHz(CorvakId(engineSpeed)), 3.0);
        QVERIFY(target->exportEnabled(engineSpeed));

        // Empty bytes give a fresh preferences database with its four tables.
        target->setPreferencesDatabaseFromBytes(QByteArray());
        QVERIFY(target->ready());
        QCOMPARE(target->units(driveSpeed), QStringLiteral("km/h"));
        QVERIFY(!target->exportEnabled(engineSpeed));
        QCOMPARE(stored("SELECT count(*) FROM sqlite_master WHERE type = 'table'", otherPrefs), QVariant(4));

        // Bytes that are no database keep the preferences; a stale journal of the old file goes.
        target->setPreferencesDatabaseFromBytes(bytes);
        target->setPreferencesDatabaseFromBytes(QByteArray("PK\x03\x04 a zip, not a database"));
        QCOMPARE(target->units(driveSpeed), QStringLiteral("mph"));
        // SQLite looks for a rollback journal under this name next to the database. One left from
        // the old file could be applied to the new one, so it must go with the replacement.
        QFile journal(otherPrefs + "-journal");
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("stale");
        journal.close();
        target->setPreferencesDatabaseFromBytes(QByteArray());
        QVERIFY(!journal.exists());
        QCOMPARE(target->units(driveSpeed), QStringLiteral("km/h"));

        // Through files named by URL.
        const QUrl file = QUrl::fromLocalFile(m_dir.filePath("exported-prefs.db"));
        source->writePreferencesToFile(file);
        target->readPreferencesFromFile(file);
        QCOMPARE(target->units(driveSpeed), QStringLiteral("mph"));
        // A missing file behaves like unusable bytes: the current preferences stay.
        target->readPreferencesFromFile(QUrl::fromLocalFile(m_dir.filePath("missing.db")));
        QCOMPARE(target->units(driveSpeed), QStringLiteral("mph"));
    }

    // The path may be set from QML: a file that is no database is neither
    // written over nor are its neighbours removed.
    void bytesNeverReplaceAFileThatIsNoDatabase()
    {
        auto m = load();
        const QByteArray bytes = m->getPreferencesDatabaseAsBytes();
        const QString text = m_dir.filePath("notes.txt");
        // The three suffixes are the companion files SQLite keeps beside a database. They hold
        // text here too, so deleting one by way of clearing up would be noticed.
        const QStringList files{text, text + "-journal", text + "-wal", text + "-shm"};
        for (const QString &path : files) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        // Both byte arrays are taken before the paths change, while they still name real
        // databases.
        const QByteArray channels = m->getChannelsDatabaseAsBytes();
        m->setPreferencesDatabaseFilePath(text);
        m->setPreferencesDatabaseFromBytes(bytes);
        m->setPreferencesDatabaseFromBytes(QByteArray());
        m->setChannelsDatabaseFilePath(text);
        m->loadFixedChannelsFromDatabaseData(channels);
        for (const QString &path : files) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QCOMPARE(file.readAll(), QByteArray("keep me"));
        }
    }

    // Destroying a second registry leaves the first one's connections open.
    void aSecondRegistryLeavesTheFirstsConnection()
    {
        auto m = load();
        {
            // Works on the same channel file and runs a query before it goes out of scope, so its
            // destruction happens while the first manager has its own connections in use.
            ChannelManager other(QString(), "en");
            other.setChannelsDatabaseFilePath(m_channels);
            other.sqlQuery("SELECT 1");
        }
        m->sqlQuery("SELECT name FROM base WHERE base_id = 100");
        QCOMPARE(m->sqlError(), QStringLiteral("OK"));
        QCOMPARE(m->queryResult()->index(0, 0).data().toString(), QStringLiteral("Engine Speed"));
        // The query above tested the channel connection. This override needs the preferences
        // connection as well, and its offset 5 - 3 = 2 is read back from the file.
        m->overrideDecimalPlaces(119, 5);
        QCOMPARE(m->decPlaces(lambda1), 5);
        QCOMPARE(stored("SELECT dec_places_offset FROM decimal_places_override WHERE channel_base_id = 119"),
                 QVariant(2));
    }

    // Sets a preferences path but loads nothing. The calls must neither change state nor create
    // the file, which a mere attempt to open it for writing would do.
    void operationsBeforeALoadChangeNothing()
    {
        ChannelManager m(QString(), "en");
        m.setPreferencesDatabaseFilePath(m_prefs);
        m.overrideChannelUnits(144, "mph");
        m.overrideDecimalPlaces(144, 2);
        m.overrideLowpassFilterHz(144, 2);
        m.setExportEnabled(driveSpeed, true);
        QVERIFY(!m.exportEnabled(driveSpeed));
        QVERIFY(!QFileInfo::exists(m_prefs));
    }

    // The presenter's list holds channels without events and adds roles for the values in effect,
    // next to the roles taken over from the channel records.
    void presenter()
    {
        auto m = load();
        ChannelPreferencesPresenter presenter(m.get());
        QAbstractItemModel *channels = presenter.channels();
        QAbstractItemModelTester tester(channels, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(channels->rowCount(), m->fixedChannels()->rowCount());
        QCOMPARE(channels->roleNames().value(286), QByteArray("decimalPlaces"));
        QCOMPARE(channels->roleNames().value(256), QByteArray("channelId"));
        int lambda2Row = -1;
        for (int row = 0; row < channels->rowCount(); ++row) {
            QVERIFY(!channels->index(row, 0).data(IsEventRole).toBool());
            if (channels->index(row, 0).data(ChannelIdRole).toUInt() == lambda2)
                lambda2Row = row;
        }
        // Row 0 is the placeholder, so a real channel must come later. This also catches the -1 of
        // an unsuccessful search.
        QVERIFY(lambda2Row > 0);
        const QModelIndex lambda = channels->index(lambda2Row, 0);

        // Instance bits are dropped for the per-base preferences, kept for export.
        presenter.overrideDecimalPlaces(lambda2, 6);
        QCOMPARE(m->decPlaces(lambda1), 6);
        // The two roles differ on purpose: the first gives the places in effect, 6, and the second
        // the channel's own setting, still 3.
        QCOMPARE(lambda.data(ChannelPreferencesListModel::DecimalPlacesRole).toInt(), 6);
        QCOMPARE(lambda.data(DecPlacesRole).toInt(), 3);
        presenter.overrideLowpassFilterHz(lambda2, 2.5);
        QCOMPARE(lambda.data(ChannelPreferencesListModel::LowpassFilterHzRole).toDouble(), 2.5);
        QCOMPARE(m->lowpassFilterHz(CorvakId(lambda1)), 2.5);
        presenter.clearLowpassFilterHz(lambda2);
        QCOMPARE(m->lowpassFilterHz(CorvakId(lambda1)), 5.0);
        presenter.resetDecimalPlaces(lambda2);
        QCOMPARE(m->decPlaces(lambda1), 3);
        presenter.setExportEnabled(lambda2, true);
        QVERIFY(m->exportEnabled(lambda2));
        QVERIFY(!m->exportEnabled(lambda1));
        QVERIFY(lambda.data(ChannelPreferencesListModel::ExportEnabledRole).toBool());

        // Instance 5 is dropped from this id, leaving base 0x90 = 144, so the override reaches
        // driveSpeed, whose instance is 0.
        presenter.overrideChannelUnit(0x01050090, "mph");
        QCOMPARE(m->units(driveSpeed), QStringLiteral("mph"));
        // The match is on the unit now shown. driveSpeed shows "mph" just because of the previous
        // override, and is still found.
        presenter.overrideUnit("mph", "km/h");
        QCOMPARE(m->units(driveSpeed), QStringLiteral("km/h"));
        presenter.overrideLowpassFilterHz(engineSpeed, 1);
        presenter.resetAllFilters();
        QCOMPARE(m->lowpassFilterHz(CorvakId(engineSpeed)), 20.0);

        // The result leaves out the unit asked about. A unit without conversions and an unknown
        // unit both give an empty list.
        QCOMPARE(presenter.conversionsForUnitName("°C"), QStringList{"°F"});
        QCOMPARE(presenter.conversionsForUnitName("rpm"), QStringList());
        QCOMPARE(presenter.conversionsForUnitName("furlong"), QStringList());
        for (int row = 0; row < channels->rowCount(); ++row) {
            // The row's list of available units agrees with the presenter's answer for °C.
            if (channels->index(row, 0).data(ChannelIdRole).toUInt() == coolant)
                QCOMPARE(channels->index(row, 0)
                             .data(ChannelPreferencesListModel::AvailableUnitsRole)
                             .toStringList(),
                         QStringList{"°F"});
        }
    }
};

CORVAK_TEST_MAIN(TestChannelPreferences)
#include "tst_channelpreferences.moc"
