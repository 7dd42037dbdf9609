/*
 * Checks a table model that keeps one row per device and address of incoming frames, and a filter
 * model laid over it. Frames enter through addMessage and are read back cell by cell: column 0 is
 * the device, column 1 the address and columns 2 to 9 the first eight data bytes. Signal spies
 * count what the models emit, and since those counts accumulate through a test, the order of calls
 * inside it matters. The tests share no state, because models are local to the test that uses
 * them.
 */
#include "canmessagefiltermodel.h"
#include "canmessagelistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

using Frame = std::tuple<QString, int, QList<uint>>;

void feed(CanMessageListModel &model, const QList<Frame> &frames)
{
    for (const auto &[device, address, data] : frames)
        model.addMessage(device, address, data);
}

QVariant cell(const QAbstractItemModel &model, int row, int column, int role = CanMessageListModel::ValueRole)
{
    return model.data(model.index(row, column), role);
}

// Renders rows as "device:address" with the address in decimal, for example "can0:272" for 0x110.
// It takes the base model class, so the same helper reads both the list and the filter, and the
// result shows order as well as content.
QStringList rowKeys(const QAbstractItemModel &model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys << cell(model, row, 0).toString() + ":" + QString::number(cell(model, row, 1).toInt());
    return keys;
}

// Entry i belongs to data byte i, shown in column i + 2. A column past the end of the frame yields
// an invalid variant, which toBool turns into false, so this list cannot tell a missing byte from
// an unchanged one.
QList<bool> changedFlags(const CanMessageListModel &model, int row)
{
    QList<bool> flags;
    for (int column = 2; column < 10; ++column)
        flags << cell(model, row, column, CanMessageListModel::ChangedRole).toBool();
    return flags;
}

} // namespace

class TestCanMessageModels : public QObject
{
    Q_OBJECT
private slots:
    void rowsSortByDeviceThenAddress()
    {
        CanMessageListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &CanMessageListModel::countChanged);
        QSignalSpy devices(&model, &CanMessageListModel::devicesChanged);

        model.addMessage("can1", 300, {1});
        QCOMPARE(counts.count(), 1);
        QCOMPARE(devices.count(), 1);
        model.addMessage("can1", -5, {1});
        QCOMPARE(counts.count(), 2);
        QCOMPARE(devices.count(), 1); // same device: count only
        // Four frames but only three new rows, since the second can1:20 updates the first: 2 + 3
        // gives the count of 5. Two of the devices are new, CAN1 and can0, which takes
        // devicesChanged from 1 to 3.
        feed(model, {{"can1", 20, {1}}, {"CAN1", 999, {1}}, {"can0", 7, {1}}, {"can1", 20, {2}}});

        // Upper case sorts first (UTF-16 code units); addresses compare as signed.
        QCOMPARE(rowKeys(model), QStringList({"CAN1:999", "can0:7", "can1:-5", "can1:20", "can1:300"}));
        QCOMPARE(model.devices(), QStringList({"CAN1", "can0", "can1"}));
        QCOMPARE(model.count(), 5);
        QCOMPARE(devices.count(), 3);
    }

    void cellsAnswerTheirRoles()
    {
        CanMessageListModel model;
        model.addMessage("can0", 0x123, {0xAA, 0xBB});
        QCOMPARE(model.columnCount(), 10);
        QCOMPARE(cell(model, 0, 0), QVariant(QString("can0")));
        QCOMPARE(cell(model, 0, 1), QVariant(0x123));
        QCOMPARE(cell(model, 0, 3), QVariant(0xBBu));
        QCOMPARE(cell(model, 0, 0, CanMessageListModel::ChangedRole), QVariant(false));
        QVERIFY(!cell(model, 0, 4).isValid()); // the frame has two bytes
        // A missing byte has no changed state at all: the answer is invalid, not false as for the
        // device cell above.
        QVERIFY(!cell(model, 0, 4, CanMessageListModel::ChangedRole).isValid());
        QVERIFY(!cell(model, 0, 2, Qt::DisplayRole).isValid());
        QCOMPARE(cell(model, 0, 0, CanMessageListModel::IsNumberRole), QVariant(false));
        QCOMPARE(cell(model, 0, 9, CanMessageListModel::IsNumberRole), QVariant(true));
        // Numbering starts at Qt::UserRole, which is 256. The names are what QML delegates bind
        // to, so a rename breaks them without a compile error.
        QCOMPARE(model.roleNames().value(256), QByteArray("value"));
        QCOMPARE(model.roleNames().value(257), QByteArray("changed"));
        QCOMPARE(model.roleNames().value(258), QByteArray("isNumber"));
    }

    void changedBytesAreFlaggedOnce()
    {
        CanMessageListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<uint> first{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QList<uint> second = first;
        second[3] = 33;
        QList<uint> ninth = second;
        ninth[9] = 99; // beyond the eighth byte: compared, no column
        // Sent before the spies exist, so the row insert is not counted and the final check for
        // zero countChanged signals covers updates alone.
        model.addMessage("can0", 1, first);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy counts(&model, &CanMessageListModel::countChanged);

        const QList<bool> none(8, false);
        QList<bool> byte3 = none;
        byte3[3] = true;
        struct Step
        {
            QList<uint> data;
            QList<bool> flags;
        };
        // Each step is compared with the frame before it. second differs from first at index 3 (3
        // becomes 33); sending it again clears the flag; ninth differs only at index 9, which has
        // no column. {1, 2, 3} is shorter than its predecessor and flags nothing, then {1, 9, 3}
        // has equal length and flags index 1 (2 becomes 9).
        const QList<Step> steps{
            {second, byte3}, {second, none}, {ninth, none}, {{1, 2, 3}, none}, {{1, 9, 3}, {false, true}}};
        for (const Step &step : steps) {
            model.addMessage("can0", 1, step.data);
            // The step's own list sets how many flags are compared: eight in the first four steps,
            // two in the last.
            QCOMPARE(changedFlags(model, 0).mid(0, step.flags.size()), step.flags);
            // takeLast needs an entry to take, so even the resend of identical data must emit
            // dataChanged.
            const QList<QVariant> args = changes.takeLast();
            // The announced range spans all eight byte columns, however few bytes differ, and
            // names the value and changed roles only.
            QCOMPARE(args.at(0).toModelIndex(), model.index(0, 2));
            QCOMPARE(args.at(1).toModelIndex(), model.index(0, 9));
            QCOMPARE(args.at(2).value<QList<int>>(), QList<int>({256, 257}));
        }
        // A shorter frame replaces the longer one unflagged and leaves the rest empty.
        QVERIFY(!cell(model, 0, 5).isValid());
        QCOMPARE(counts.count(), 0);
    }

    void deviceTakesAtMost512Identifiers()
    {
        CanMessageListModel model;
        // Addresses 0 to 511 arrive in ascending order and rows sort by address, so row number and
        // identifier coincide; the check of row 511 below relies on that.
        for (int id = 0; id < 512; ++id)
            model.addMessage("can0", id, {0});
        QSignalSpy counts(&model, &CanMessageListModel::countChanged);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        // The 513th identifier of this device is dropped silently: no row, no signal, and no older
        // row evicted to make room.
        model.addMessage("can0", 512, {0});
        QCOMPARE(model.count(), 512);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(inserts.count(), 0);

        model.addMessage("can0", 511, {5}); // known identifiers still update
        QCOMPARE(cell(model, 511, 2), QVariant(5u));
        model.addMessage("can1", 512, {0}); // other devices still grow
        QCOMPARE(model.count(), 513);
    }

    void pausedDropsAndClearEmptiesOnce()
    {
        CanMessageListModel model;
        QSignalSpy paused(&model, &CanMessageListModel::pausedChanged);
        QSignalSpy counts(&model, &CanMessageListModel::countChanged);
        QSignalSpy devices(&model, &CanMessageListModel::devicesChanged);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        // Clearing an empty model must emit nothing. The sum is enough because counts cannot be
        // negative.
        model.clearMessages();
        QCOMPARE(counts.count() + devices.count() + removals.count(), 0);

        model.addMessage("can0", 1, {1});
        model.setPaused(true);
        model.setPaused(true);
        QCOMPARE(paused.count(), 1);
        // While paused, both an update of a known row and a new identifier are lost. They are not
        // queued: the cell still reads 1, and after resuming it jumps to 3 without ever showing 2.
        model.addMessage("can0", 1, {2});
        model.addMessage("can0", 2, {2});
        QCOMPARE(model.count(), 1);
        QCOMPARE(cell(model, 0, 2), QVariant(1u));
        model.setPaused(false);
        model.addMessage("can0", 1, {3});
        QCOMPARE(cell(model, 0, 2), QVariant(3u));

        // Drops the signals caused by the first insert, so the checks below see only those from
        // clearMessages.
        counts.clear();
        devices.clear();
        model.clearMessages();
        QCOMPARE(model.count(), 0);
        QCOMPARE(model.devices(), QStringList());
        QCOMPARE(removals.count(), 1);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(devices.count(), 1);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("deviceFilter");
        QTest::addColumn<QString>("idFilter");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("none") << ""
                              << ""
                              << QStringList({"CAN0:10", "can0:10", "can0:11", "can0:16", "can0:26",
                                              "can0:272", "can1:16"});
        // The text is searched for in both notations: 10 matches in decimal, 16 is 0x10 and 272 is
        // 0x110. 11 (0xb) and 26 (0x1a) match in neither.
        QTest::newRow("10 as decimal or hex")
            << ""
            << "10" << QStringList({"CAN0:10", "can0:10", "can0:16", "can0:272", "can1:16"});
        QTest::newRow("1a hex ignoring case") << ""
                                              << "1a" << QStringList({"can0:26"});
        QTest::newRow("1A hex ignoring case") << ""
                                              << "1A" << QStringList({"can0:26"});
        // 272 matches through its decimal digits alone, as its hex form 110 has no 7.
        QTest::newRow("decimal substring") << ""
                                           << "7" << QStringList({"can0:272"});
        QTest::newRow("device exact")
            << "can0"
            << "" << QStringList({"can0:10", "can0:11", "can0:16", "can0:26", "can0:272"});
        QTest::newRow("device case") << "CAN0"
                                     << "" << QStringList({"CAN0:10"});
        QTest::newRow("device prefix") << "can"
                                       << "" << QStringList();
        // Both filters must accept a row: can0:16 passes the identifier test but not the device
        // test.
        QTest::newRow("both") << "can1"
                              << "10" << QStringList({"can1:16"});
    }

    void filters()
    {
        QFETCH(QString, deviceFilter);
        QFETCH(QString, idFilter);
        QFETCH(QStringList, rows);
        CanMessageListModel source;
        // Frames without data still create rows, and they arrive unsorted so that the expected
        // order has to come from the model.
        feed(source, {{"can0", 10, {}},
                      {"can0", 11, {}},
                      {"can0", 16, {}},
                      {"can0", 26, {}},
                      {"can0", 272, {}},
                      {"CAN0", 10, {}},
                      {"can1", 16, {}}});
        CanMessageFilterModel filter;
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setSourceModel(&source);
        filter.setDeviceFilter(deviceFilter);
        filter.setIdFilter(idFilter);
        QCOMPARE(rowKeys(filter), rows);
        QCOMPARE(filter.count(), rows.size());
    }

    void filterCountFollowsTheSource()
    {
        CanMessageListModel source;
        CanMessageFilterModel filter;
        QSignalSpy counts(&filter, &CanMessageFilterModel::countChanged);
        QSignalSpy idChanges(&filter, &CanMessageFilterModel::idFilterChanged);
        QCOMPARE(filter.count(), 0);
        filter.setSourceModel(&source);
        filter.setIdFilter("1");
        filter.setIdFilter("1");
        QCOMPARE(idChanges.count(), 1);
        // Attaching the empty source and setting the filter twice yield one countChanged in total.
        QCOMPARE(counts.count(), 1);

        source.addMessage("can0", 1, {0});
        source.addMessage("can0", 2, {0}); // filtered out, still a source insert
        // Two source inserts add two signals to the first one, although only address 1 passes the
        // filter. The signal therefore means the count may have changed, not that it did.
        QCOMPARE(counts.count(), 3);
        QCOMPARE(filter.count(), 1);
        source.addMessage("can0", 1, {7}); // byte updates leave the count alone
        QCOMPARE(counts.count(), 3);
        source.clearMessages();
        QCOMPARE(counts.count(), 4);
        QCOMPARE(filter.count(), 0);

        CanMessageListModel other;
        filter.setSourceModel(&other);
        // Swapping the source may emit signals of its own, so the comparison starts from whatever
        // the count is now.
        const int before = counts.count();
        source.addMessage("can0", 1, {0}); // the old source is disconnected
        QCOMPARE(counts.count(), before);
        other.addMessage("can0", 1, {0});
        QCOMPARE(filter.count(), 1);
    }
};

// Runs on QCoreApplication, so no display is needed. The .moc include that follows is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCanMessageModels)
#include "tst_canmessagemodels.moc"
