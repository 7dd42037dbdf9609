/*
 * Checks the three ways an AccessPresenter gets its level: the environment variable at
 * construction, a forced level, and a code that begins with the day's prefix. The role flags and
 * hasAccess follow from the level, each role being granted once the level reaches it. Change
 * signals are expected only when a value really changes. Codes are tested against a fixed date, so
 * the results do not depend on the day of the run.
 */
#include "testenvironment.h"

#include "accesspresenter.h"

#include <QSignalSpy>

#include <type_traits>

namespace {
const char *const variable = "Velmoran Access Level";

// The defaulted comparison lets one check cover all four flags. Values are given by position, so
// the member order must match the lists in the tests.
struct Flags
{
    bool dealer, oem, developer, internal;
    bool operator==(const Flags &) const = default;
};

Flags flags(const AccessPresenter &a)
{
    return {a.dealer(), a.oem(), a.developer(), a.internal()};
}

const QDate today(2026, 3, 14);
// The second argument stands in for the clock, so the presenter accepts the prefix of this one
// date. The caller owns the returned object.
AccessPresenter *onFixedDay()
{
    return new AccessPresenter({}, [] { return today; });
}
} // namespace

class TestAccessPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Velmoran")); }
    // Runs after each test and each data row, so a level set in one row cannot leak into
    // presenters made later.
    void cleanup() { qunsetenv(variable); }

    void environment_data()
    {
        QTest::addColumn<QByteArray>("value"); // null: not set
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("dealer");
        QTest::addColumn<bool>("oem");
        QTest::addColumn<bool>("developer");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<QString>("log");
        // A null array leaves the variable unset; level 0 is still reported as forced.
        QTest::newRow("unset") << QByteArray() << 0 << false << false << false << false
                               << "Forcing access level to AccessLevel::All";
        QTest::newRow("3") << QByteArray("3") << 3 << true << true << true << false
                           << "Forcing access level to AccessLevel::Developer";
        // Kept as 9, not cut down to the highest named level, and therefore grants every role.
        QTest::newRow("9") << QByteArray("9") << 9 << true << true << true << true
                           << "Forcing access level to 9";
        // Accepted as a number and below every named level, so hasAccess refuses even
        // AccessLevel::All.
        QTest::newRow("-1") << QByteArray("-1") << -1 << false << false << false << false
                            << "Forcing access level to -1";
        // Text that is no number gives level 0, with no message expected.
        QTest::newRow("not a number")
            << QByteArray("admin") << 0 << false << false << false << false << QString();
    }

    void environment()
    {
        // Levels beyond the named ones are kept as they are: the enumeration
        // must be able to hold every int, or the conversion is undefined.
        static_assert(std::is_same_v<std::underlying_type_t<AccessLevel::Level>, int>);
        QFETCH(QByteArray, value);
        QFETCH(int, level);
        QFETCH(bool, dealer);
        QFETCH(bool, oem);
        QFETCH(bool, developer);
        QFETCH(bool, internal);
        QFETCH(QString, log);
        if (!value.isNull())
            qputenv(variable, value);
        if (!log.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, qPrintable(log));
        else
            QTest::failOnWarning(QRegularExpression("Forcing"));
        // The level is read and logged during construction, so the variable and the expected
        // message have to be in place by now.
        AccessPresenter access;
        QCOMPARE(access.level(), level);
        QCOMPARE(flags(access), (Flags{dealer, oem, developer, internal}));
        for (int l = AccessLevel::All; l <= AccessLevel::Internal; ++l)
            QCOMPARE(access.hasAccess(AccessLevel::Level(l)), level >= l);
    }

    void forcingSignalsOnlyChanges()
    {
        AccessPresenter access;
        QSignalSpy level(&access, &AccessPresenter::levelChanged);
        QSignalSpy developer(&access, &AccessPresenter::developerChanged);
        QSignalSpy dealer(&access, &AccessPresenter::dealerChanged);
        access.forceAccessLevel(AccessLevel::Developer);
        QCOMPARE(level.count(), 1);
        QCOMPARE(developer.count(), 1);
        access.forceAccessLevel(AccessLevel::Developer);
        // Forcing the level already held sends nothing.
        QCOMPARE(level.count(), 1);

        access.forceAccessLevel(AccessLevel::OEM);
        QCOMPARE(level.count(), 2);
        QCOMPARE(level.last().first().toInt(), 2);
        // Going from 3 to 2 turns the developer flag off, which is its second change. The dealer
        // flag is on at both levels, so its count stays at 1.
        QCOMPARE(developer.count(), 2);
        QCOMPARE(developer.last().first().toBool(), false);
        QCOMPARE(dealer.count(), 1);
        QCOMPARE(flags(access), (Flags{true, true, false, false}));
    }

    void beta()
    {
        AccessPresenter access;
        QSignalSpy beta(&access, &AccessPresenter::betaChanged);
        access.setBetaMode(true);
        access.setBetaMode(true);
        QCOMPARE(beta.count(), 1);
        access.forceAccessLevel(AccessLevel::Internal);
        access.clearAccessLevel();
        // Clearing the level also ends beta mode, which accounts for the second signal; the
        // repeated setBetaMode(true) sent none.
        QCOMPARE(beta.count(), 2);
        QVERIFY(!access.beta());
        QCOMPARE(access.level(), 0);
        QCOMPARE(flags(access), (Flags{false, false, false, false}));
    }

    void codes_data()
    {
        const QString prefix = AccessPresenter::defaultDayPrefix(today);
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("level");
        QTest::newRow("oem") << prefix + "oem" << 2;
        QTest::newRow("developer, words anywhere") << prefix + "xx-devel-yy" << 3;
        QTest::newRow("dealer") << prefix + "dealer" << 1;
        // The code holds two role words and yields 1, so the outcome is not simply the highest
        // role named.
        QTest::newRow("last word tested decides") << prefix + "develdealer" << 1;
        QTest::newRow("oem then developer") << prefix + "oem devel" << 3;
        QTest::newRow("no role word") << prefix + "nothing" << 0;
        QTest::newRow("prefix alone") << prefix << 0;
        // Role words match in lower case only; the right prefix alone does not help.
        QTest::newRow("case matters") << prefix + "OEM" << 0;
        QTest::newRow("wrong prefix") << "0000oem" << 0;
        QTest::newRow("yesterday's prefix")
            << AccessPresenter::defaultDayPrefix(today.addDays(-1)) + "oem" << 0;
    }

    void codes()
    {
        QFETCH(QString, code);
        QFETCH(int, level);
        std::unique_ptr<AccessPresenter> access(onFixedDay());
        // If both days had the same prefix, the row with yesterday's code would prove nothing.
        QVERIFY(AccessPresenter::defaultDayPrefix(today) !=
                AccessPresenter::defaultDayPrefix(today.addDays(-1)));
        QCOMPARE(AccessPresenter::defaultDayPrefix(today).size(), 4);
        // The report is expected only for a wrong prefix. A right prefix without a role word just
        // leaves level 0, and announcing a message that never comes would fail the test.
        if (!code.startsWith(AccessPresenter::defaultDayPrefix(today)) && code.size() > 4)
            QTest::ignoreMessage(QtInfoMsg, "Access code incorrect");
        access->changeAccessLevel(code);
        QCOMPARE(access->level(), level);
    }

    // The word "internal" after a valid prefix grants nothing, although forceAccessLevel accepts
    // that level.
    void internalOnlyByForce()
    {
        std::unique_ptr<AccessPresenter> access(onFixedDay());
        access->changeAccessLevel(AccessPresenter::defaultDayPrefix(today) + "internal");
        QCOMPARE(access->level(), 0);
    }
};

CORVAK_TEST_MAIN(TestAccessPresenter)
#include "tst_accesspresenter.moc"
