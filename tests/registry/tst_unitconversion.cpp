/*
 * Checks unit lookups and conversions that are filled from two SQL tables. Each case has open()
 * write a script to a database file in a temporary directory and passes the opened connection to
 * load(), then queries the object. The second case loads three databases into one object in turn,
 * so the order of its loads matters.
 */
#include "testenvironment.h"

#include "channelfixture.h"
#include "unitconversion.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

// Loads the units and conversions of a real SQLite file.
class TestUnitConversion : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The name serves both as file name and as Qt connection name. Use a new one for each call,
    // because addDatabase() replaces a connection that already has the name.
    QSqlDatabase open(const QString &name, const QString &script)
    {
        const QString path = corvak::test::writeSqlDatabase(m_dir.filePath(name + ".db"), script);
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.open();
        return db;
    }

    // The rows are picked for their edge cases: "km" under two ids, an empty symbol, a pair listed
    // twice, a zero and a NULL multiplier, and a NULL precision.
    const QString tables = R"sql(
CREATE TABLE units (id INTEGER, symbol TEXT);
INSERT INTO units VALUES (1, '°C'), (2, '°F'), (3, 'km'), (4, 'bar'), (5, 'psi'), (6, 'km'), (7, '');
CREATE TABLE unit_conversions_all (from_unit INTEGER, to_unit INTEGER, offset_pre_multiply REAL, multiplier REAL,
    offset_post_multiply REAL, precision_adjust INTEGER);
INSERT INTO unit_conversions_all VALUES
    (1, 2, 0, 1.8, 32, 0),
    (4, 5, 0, 14.5, 0, 7), (4, 5, 0, 14.503774, 0, -1),
    (4, 1, 0, 0, 0, 0), (5, 1, 0, NULL, 0, 0),
    (2, 1, -32, 0.5555555555555556, 0, NULL);
)sql";

private slots:
    void conversions()
    {
        UnitConversion units;
        QVERIFY(units.load(open("conversions", tables)));

        // (100 + 0) * 1.8 + 32 = 212.
        QCOMPARE(units.convert(1, 2, 100), std::optional<double>(212.0));
        // The pre-multiply offset is added first: (212 - 32) * 0.5555555555555556. QCOMPARE
        // compares plain doubles approximately, which absorbs the rounding of the factor.
        QCOMPARE(*units.convert(2, 1, 212), 100.0);
        QVERIFY(!units.convert(3, 3, 1.0));       // no row (3, 3): nothing is assumed
        QCOMPARE(units.precisionAdjust(2, 1), 0); // NULL reads as 0
        QCOMPARE(units.precisionAdjust(3, 4), 0);

        // The later of two rows for one pair wins; the pair is listed once.
        QCOMPARE(units.precisionAdjust(4, 5), -1);
        QCOMPARE(units.findConversion(4, 5)->multiplier, 14.503774);
        QCOMPARE(units.conversionsFrom(4), QSet<int>{5});

        // A zero (or NULL) multiplier is no conversion at all.
        QVERIFY(!units.findConversion(4, 1));
        QVERIFY(!units.convert(5, 1, 2.0));
        QCOMPARE(units.precisionAdjust(4, 1), 0);
        QVERIFY(units.conversionsFrom(5).isEmpty());

        QCOMPARE(units.unitSymbol(1), QStringLiteral("°C"));
        QCOMPARE(units.unitSymbol(99), QString());
        QCOMPARE(units.unitIdForSymbol("bar"), 4);
        // Symbols are matched by case, and -1 means not found.
        QCOMPARE(units.unitIdForSymbol("Km"), -1);
        // Ids 3 and 6 share this symbol, so either is accepted.
        QVERIFY(QList<int>({3, 6}).contains(units.unitIdForSymbol("km")));
        QCOMPARE(units.unitIdForSymbol(""), 7);
        QCOMPARE(units.allUnits().size(), 7);
    }

    void failedLoadsKeepThePreviousTables()
    {
        UnitConversion units;
        QVERIFY(units.load(open("first", tables)));
        // Units load, conversions fail: the new units and the old conversions stay.
        QSqlDatabase second = open("second", "CREATE TABLE units (id INTEGER, symbol TEXT);"
                                             "INSERT INTO units VALUES (1, 'degC');");
        QVERIFY(!units.load(second));
        QCOMPARE(units.unitSymbol(1), QStringLiteral("degC"));
        // The second database has no conversion table, so this factor still comes from the first:
        // (0 + 0) * 1.8 + 32 = 32.
        QCOMPARE(*units.convert(1, 2, 0), 32.0);
        // No units table: nothing changes.
        QVERIFY(!units.load(open("third", "CREATE TABLE other (x);")));
        // "degC" instead of "°C" shows that the units are those of the second load.
        QCOMPARE(units.unitSymbol(1), QStringLiteral("degC"));
    }
};

CORVAK_TEST_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"
