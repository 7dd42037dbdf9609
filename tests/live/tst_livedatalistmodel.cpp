/*
 * Checks the list model of live channels: row order, roles, ageing, and which signals it sends for
 * which change. Batches go in through updateValues, and the tests read rows back by role number
 * and watch reset and data-change signals with spies. A manual clock sets the age of the values
 * where it matters. The last test puts the access-level filter on top of the model. The tests
 * share one registry, so a change made to it has to be undone by the test that made it.
 */
#include "accesslevelfilter.h"
#include "accesspresenter.h"
#include "batchrecorder.h"
#include "channelmanager.h"
#include "livedatalistmodel.h"
#include "liveregistry.h"
#include "manualclock.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTimer>

namespace {
// Low 16 bits 144, 112 and 109: the rows come out as ignitionTiming, gear, driveSpeed in the tests
// below.
constexpr CorvakId::Raw driveSpeed = 16777360;     // km/h, 1 place
constexpr CorvakId::Raw gear = 16777328;           // never stale
constexpr CorvakId::Raw ignitionTiming = 16777325; // Developer
constexpr int valueRole = 257, statusRole = 261;

// Reads the whole id through role 259 of the abstract interface, so it works on the model and on
// the filter above it alike.
QList<CorvakId::Raw> rowIds(const QAbstractItemModel &m)
{
    QList<CorvakId::Raw> ids;
    for (int r = 0; r < m.rowCount(); ++r)
        ids.append(m.index(r, 0).data(259).toUInt());
    return ids;
}
} // namespace

class TestLiveDataListModel : public QObject
{
    Q_OBJECT
    std::unique_ptr<ChannelManager> registry;

private slots:
    // Qt Test runs this once before the other slots; if the registry is not ready, the tests are
    // not run.
    void initTestCase()
    {
        registry = makeLiveRegistry();
        QVERIFY(registry && registry->ready());
    }

    void rowsOrderedByBaseIdThenWholeId()
    {
        LiveDataListModel model(registry.get());
        model.updateValues(0, values({{65541, 1}, {7, 2}}));
        // The second batch adds to the first and sorts in between. 65541 is 0x10005 and goes with
        // base 5, ahead of 7; 0x20000007 has the largest whole id but comes before 0x01000077, as
        // base 7 is below base 0x77.
        model.updateValues(0, values({{5, 3}, {0x01010077, 4}, {0x01000077, 5}, {0x20000007, 6}}));
        QCOMPARE(rowIds(model), (QList<CorvakId::Raw>{5, 65541, 7, 0x20000007, 0x01000077, 0x01010077}));
        QCOMPARE(model.allChannelIds().size(), 6);
    }

    void roles()
    {
        LiveDataListModel model(registry.get());
        model.updateValues(0, values({{driveSpeed, 123.44}, {ignitionTiming, 12.0}}));
        const QModelIndex speed = model.index(1, 0); // base 109 before base 144
        QCOMPARE(model.roleNames().value(256), QByteArray("name"));
        QCOMPARE(model.roleNames().value(261), QByteArray("status"));
        QCOMPARE(speed.data(256).toString(), QStringLiteral("Drive Speed"));
        QCOMPARE(speed.data(257).toString(), QStringLiteral("123.4"));
        QCOMPARE(speed.data(258).toString(), QStringLiteral("km/h"));
        QCOMPARE(speed.data(259), QVariant::fromValue<quint32>(driveSpeed));
        QCOMPARE(speed.data(260).toInt(), 0);
        // This is the ignition timing row, the one that accessLevelFilter sees hidden at OEM
        // level.
        QCOMPARE(model.index(0, 0).data(260).toInt(), 3);
        QCOMPARE(speed.data(261).toInt(), 0);
        QVERIFY(!speed.data(262).isValid());
        // Only rows 0 and 1 exist, so the index itself is invalid and gives an invalid variant.
        QVERIFY(!model.index(2, 0).data(256).isValid());
    }

    void statusByAge_data()
    {
        QTest::addColumn<CorvakId::Raw>("id");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<int>("status");
        // The pairs sit on both sides of each limit: 0 up to 1499 ms, 1 from 1500 ms, 2 from 5000
        // ms. Gear keeps 0 even after an hour.
        QTest::newRow("1499 ms") << driveSpeed << qint64(1499) << 0;
        QTest::newRow("1500 ms") << driveSpeed << qint64(1500) << 1;
        QTest::newRow("4999 ms") << driveSpeed << qint64(4999) << 1;
        QTest::newRow("5000 ms") << driveSpeed << qint64(5000) << 2;
        QTest::newRow("never stale") << gear << qint64(3'600'000) << 0;
    }

    void statusByAge()
    {
        QFETCH(CorvakId::Raw, id);
        QFETCH(qint64, age);
        QFETCH(int, status);
        ManualClock clock;
        LiveDataListModel model(registry.get());
        model.setClock(&clock);
        model.updateValues(0, values({{id, 1.0}, {5, 1.0}}));
        // Created after the batch, so the signals of the first fill are not counted. No event loop
        // runs in this test, so the model's own timer cannot add a scan.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        clock.advance(age);
        const QModelIndex row = model.index(1, 0);      // base 5 first
        QCOMPARE(row.data(statusRole).toInt(), status); // read afresh, before any scan
        model.scanChannelStatus();
        // Only rows whose status moved are announced, one row and one role each.
        for (const QList<QVariant> &c : changed) {
            QCOMPARE(c.at(0).toModelIndex(), c.at(1).toModelIndex());
            QCOMPARE(c.at(2).value<QList<int>>(), QList<int>{statusRole});
        }
        // Channel 5 ages as well and may be announced too, so the test looks for its own row
        // instead of counting signals.
        const bool rowAnnounced = std::any_of(changed.cbegin(), changed.cend(),
                                              [&](const auto &c) { return c.at(0).toModelIndex() == row; });
        QCOMPARE(rowAnnounced, status != 0);
        const qsizetype before = changed.size();
        // With the clock standing still a second scan finds no change and must stay silent.
        model.scanChannelStatus();
        QCOMPARE(changed.size(), before);
    }

    void batchesResetOnlyForNewChannels()
    {
        LiveDataListModel model(registry.get());
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Found as a child object of the model; it rests while there are no rows.
        auto *timer = model.findChild<QTimer *>();
        QVERIFY(timer && !timer->isActive());

        model.updateValues(0, values({{driveSpeed, 1.0}, {gear, 2}}));
        QCOMPARE(reset.size(), 1);
        QCOMPARE(changed.size(), 0);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 250);

        model.updateValues(0, values({{gear, 3}})); // known: every row announced, no reset
        QCOMPARE(reset.size(), 1);
        QCOMPARE(changed.size(), 1);
        // Gear is row 0 and speed row 1, so the announced range covers both although only gear was
        // sent.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), (QList<int>{valueRole, statusRole}));

        // One unknown channel in a batch is enough for a reset, even beside a known one.
        model.updateValues(0, values({{gear, 4}, {ignitionTiming, 5.0}}));
        QCOMPARE(reset.size(), 2);
        QCOMPARE(model.rowCount(), 3);

        // Clearing also stops the timer, and the next batch has to start it again.
        model.clear();
        QCOMPARE(reset.size(), 3);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!timer->isActive());
        model.updateValues(0, values({{gear, 4}}));
        QVERIFY(timer->isActive());
    }

    void registrySignals()
    {
        LiveDataListModel model(registry.get());
        model.updateValues(0, values({{driveSpeed, 1.0}, {gear, 2}, {ignitionTiming, 3.0}}));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        emit registry->channelPropertiesChanged();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), (QList<int>{256, 258}));

        registry->overrideChannelUnits(CorvakId(driveSpeed).baseId(), QStringLiteral("mph"));
        // An override may set off more than one signal, so only the last one is examined.
        QVERIFY(changed.size() >= 2);
        const auto &last = changed.constLast();
        QCOMPARE(last.at(0).toModelIndex().row(), 2);
        QCOMPARE(last.at(1).toModelIndex().row(), 2);
        QCOMPARE(last.at(2).value<QList<int>>(), (QList<int>{257, 258}));
        QCOMPARE(model.index(2, 0).data(258).toString(), QStringLiteral("mph"));
        // The registry outlives this test; a leftover mph would change the units the other tests
        // expect.
        registry->overrideChannelUnits(CorvakId(driveSpeed).baseId(), QStringLiteral("km/h"));
    }

    // Rows above the user's level hide and come back with the level, the source doing nothing.
    void accessLevelFilter()
    {
        LiveDataListModel model(registry.get());
        model.updateValues(0, values({{driveSpeed, 1.0}, {gear, 2}, {ignitionTiming, 3.0}}));
        AccessPresenter access;
        AccessLevelFilter filter(&access);
        QCOMPARE(filter.rowCount(), 0); // no source: nothing
        filter.setSourceModel(&model);
        access.forceAccessLevel(AccessLevel::OEM);
        QCOMPARE(rowIds(filter), (QList<CorvakId::Raw>{gear, driveSpeed}));
        access.forceAccessLevel(AccessLevel::Developer);
        QCOMPARE(rowIds(filter), (QList<CorvakId::Raw>{ignitionTiming, gear, driveSpeed}));
        // As a user level, All does not show everything: the ignition timing row is hidden again.
        access.forceAccessLevel(AccessLevel::All);
        QCOMPARE(filter.rowCount(), 2);
        // The channel is known, so this arrives as a data change and not as a reset; the hidden
        // row must not slip back in.
        model.updateValues(0, values({{ignitionTiming, 4.0}})); // data changes keep the filter
        QCOMPARE(filter.rowCount(), 2);
    }
};

CORVAK_TEST_MAIN(TestLiveDataListModel)
#include "tst_livedatalistmodel.moc"
