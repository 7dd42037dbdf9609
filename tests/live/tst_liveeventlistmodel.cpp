/*
 * Checks a list model of live events that holds at most ten rows with the newest on top. The
 * table-driven rotation test feeds some batches first, then watches which rows and signals one
 * further batch produces. The other tests cover the data roles, the reaction to a registry signal,
 * and clearing. One registry is built before the tests and shared by them, while each test makes
 * its own model.
 */
#include "batchrecorder.h"
#include "channelmanager.h"
#include "liveeventlistmodel.h"
#include "liveregistry.h"
#include "manualclock.h"
#include "testenvironment.h"

#include <QSignalSpy>

namespace {
constexpr CorvakId::Raw eventBit = CorvakId::eventBit;
constexpr CorvakId::Raw lapCompleted = 553648131;

LiveValueList events(const QList<CorvakId::Raw> &ids)
{
    LiveValueList out;
    for (CorvakId::Raw id : ids)
        out.append({CorvakId(id), 1});
    return out;
}

// Gives the ids first to first + count - 1 in rising order, each with the event bit set: range(3,
// 10) holds 3 to 12. Expected lists turn this round, since the model shows the last event first.
QList<CorvakId::Raw> range(CorvakId::Raw first, CorvakId::Raw count)
{
    QList<CorvakId::Raw> out;
    for (CorvakId::Raw i = 0; i < count; ++i)
        out.append(eventBit | (first + i));
    return out;
}

QList<CorvakId::Raw> ids(const LiveEventListModel &m)
{
    QList<CorvakId::Raw> out;
    for (int r = 0; r < m.rowCount(); ++r)
        out.append(m.index(r).data(257).toUInt());
    return out;
}

QList<CorvakId::Raw> reversed(QList<CorvakId::Raw> l)
{
    std::reverse(l.begin(), l.end());
    return l;
}
} // namespace

class TestLiveEventListModel : public QObject
{
    Q_OBJECT
    std::unique_ptr<ChannelManager> registry;

private slots:
    void initTestCase()
    {
        registry = makeLiveRegistry();
        QVERIFY(registry && registry->ready());
    }

    void rotation_data()
    {
        QTest::addColumn<QList<QList<CorvakId::Raw>>>("earlier"); // batches before the one observed
        QTest::addColumn<QList<CorvakId::Raw>>("batch");
        QTest::addColumn<QList<CorvakId::Raw>>("expected");
        QTest::addColumn<int>("inserted"); // rows announced as inserted by the batch
        QTest::addColumn<int>("changed");  // dataChanged signals of the batch

        QTest::newRow("12 into empty: the last 10, last first")
            << QList<QList<CorvakId::Raw>>{} << range(1, 12) << reversed(range(3, 10)) << 10 << 0;
        QTest::newRow("single batches A, B, C")
            << QList<QList<CorvakId::Raw>>{range(1, 1), range(2, 1)} << range(3, 1)
            << QList<CorvakId::Raw>{eventBit | 3, eventBit | 2, eventBit | 1} << 1 << 0;
        // Ids 13, 12 and 11 come first, then mid(0, 7) of 10..1, which is 10 down to 4. The row
        // count stays at ten, so no insertion is announced and a single dataChanged covers the
        // list.
        QTest::newRow("full list, 3 more: 3 oldest dropped")
            << QList<QList<CorvakId::Raw>>{range(1, 10)} << range(11, 3)
            << reversed(range(11, 3)) + reversed(range(1, 10)).mid(0, 7) << 0 << 1;
        // Eight rows leave room for two, so 2 are announced as inserted although five events
        // arrive. The list ends as 13 to 9, then 8 to 4.
        QTest::newRow("8 rows, 5 more: 2 inserted, then replaced")
            << QList<QList<CorvakId::Raw>>{range(1, 8)} << range(9, 5)
            << reversed(range(9, 5)) + reversed(range(1, 8)).mid(0, 5) << 2 << 1;
        QTest::newRow("full list, 12 more") << QList<QList<CorvakId::Raw>>{range(1, 10)} << range(11, 12)
                                            << reversed(range(13, 10)) << 0 << 1;
    }

    void rotation()
    {
        QFETCH(QList<QList<CorvakId::Raw>>, earlier);
        QFETCH(QList<CorvakId::Raw>, batch);
        QFETCH(QList<CorvakId::Raw>, expected);
        QFETCH(int, inserted);
        QFETCH(int, changed);
        ManualClock clock;
        LiveEventListModel model(registry.get());
        model.setClock(&clock);
        for (const auto &b : earlier)
            model.updateEvents(0, events(b));
        // The spies are attached after the earlier batches, so they count the signals of the
        // observed batch alone.
        QSignalSpy insertSpy(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changedSpy(&model, &QAbstractItemModel::dataChanged);
        // Without this step the new rows would carry the same time as the earlier ones, and the
        // timestamp check below would prove nothing.
        clock.advance(1000);
        model.updateEvents(0, events(batch));

        QCOMPARE(ids(model), expected);
        int insertedRows = 0;
        // rowsInserted gives inclusive rows: first 0 and last 9 mean 9 - 0 + 1 = 10 rows.
        for (const auto &s : insertSpy) {
            QCOMPARE(s.at(1).toInt(), 0); // always at the top
            insertedRows += s.at(2).toInt() - s.at(1).toInt() + 1;
        }
        QCOMPARE(insertedRows, inserted);
        QVERIFY(insertSpy.size() <= 1);
        QCOMPARE(changedSpy.size(), changed);
        for (const auto &s : changedSpy) {
            QCOMPARE(s.at(0).toModelIndex().row(), 0);
            QCOMPARE(s.at(1).toModelIndex().row(), 9);
        }
        // The batch's rows carry the time it arrived; older rows keep theirs.
        QCOMPARE(model.index(0).data(258).toLongLong(), clock.epochMs());
        QVERIFY(model.rowCount() <= 10);
    }

    void roles()
    {
        ManualClock clock;
        LiveEventListModel model(registry.get());
        model.setClock(&clock);
        // The last event of a batch lands in row 0, so 0x777 is row 0 and the lap event is row 1.
        model.updateEvents(0, events({lapCompleted, eventBit | 0x777}));
        QCOMPARE(model.roleNames(),
                 (QHash<int, QByteArray>{{256, "name"}, {257, "channelID"}, {258, "timeStamp"}}));
        QCOMPARE(model.index(1).data(256).toString(), QStringLiteral("Lap Completed"));
        QCOMPARE(model.index(0).data(256).toString(), registry->name(eventBit | 0x777));
        QCOMPARE(model.index(0).data(257), QVariant::fromValue<quint32>(eventBit | 0x777));
        QCOMPARE(model.index(0).data(258), QVariant::fromValue<qint64>(clock.epochMs()));
        // Row 2 lies past the two rows and role 259 past the three known roles; both must yield an
        // invalid variant.
        QVERIFY(!model.index(2).data(256).isValid());
        QVERIFY(!model.index(0).data(259).isValid());

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Emitted by hand to stand for a change in the registry; one dataChanged must reach down
        // to row 1, the last row.
        emit registry->channelPropertiesChanged();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    }

    void clearAlwaysResets()
    {
        LiveEventListModel model(registry.get());
        QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(aboutToReset.size(), 1);
        QCOMPARE(reset.size(), 1);
        model.updateEvents(0, events(range(1, 3)));
        model.updateEvents(0, {}); // nothing
        QCOMPARE(model.rowCount(), 3);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        // One reset for each clear(), the first on an empty model; the two updates in between add
        // none.
        QCOMPARE(reset.size(), 2);
    }
};

CORVAK_TEST_MAIN(TestLiveEventListModel)
#include "tst_liveeventlistmodel.moc"
