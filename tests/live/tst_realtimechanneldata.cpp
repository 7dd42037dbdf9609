/*
 * Checks a store of the latest channel values and the two models fed by it, one for a single
 * channel and one that mirrors batches into a property map. Batches enter through
 * realtimeChannelValuesUpdate, which announces status changes before the values. A channel's
 * status follows from the age of its last value, so tests that depend on age use a hand-driven
 * clock and call the status scan themselves. The registry is shared by the tests and supplies
 * names of units, display formats and the never-stale property.
 */
#include "batchrecorder.h"
#include "channelmanager.h"
#include "liveregistry.h"
#include "manualclock.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluemodel.h"
#include "realtimechannelvaluesmodel.h"
#include "testenvironment.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTimer>

using Status = RealtimeChannelData::ChannelStatus;

namespace {
constexpr CorvakId::Raw driveSpeed = 16777360; // km/h, 1 place
constexpr CorvakId::Raw gear = 16777328;       // never stale
constexpr CorvakId::Raw coolant = 16777321;    // °C
} // namespace

class TestRealtimeChannelData : public QObject
{
    Q_OBJECT
    std::unique_ptr<ChannelManager> registry;

private slots:
    void initTestCase()
    {
        registry = makeLiveRegistry();
        QVERIFY(registry && registry->ready());
        // The gear cases below rest on this property, so a registry without it fails here and not
        // in some later comparison.
        QVERIFY(registry->neverStale(CorvakId(gear)));
    }

    void statusByAge_data()
    {
        QTest::addColumn<CorvakId::Raw>("id");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<Status>("expected");
        // Both limits are inclusive: 1500 ms is already stale and 5000 ms already timed out. Each
        // is tried one millisecond below and exactly on it.
        QTest::newRow("1499 ms") << driveSpeed << qint64(1499) << Status::Active;
        QTest::newRow("1500 ms") << driveSpeed << qint64(1500) << Status::Stale;
        QTest::newRow("4999 ms") << driveSpeed << qint64(4999) << Status::Stale;
        QTest::newRow("5000 ms") << driveSpeed << qint64(5000) << Status::TimedOut;
        QTest::newRow("never stale, a day") << gear << qint64(86'400'000) << Status::Active;
    }

    void statusByAge()
    {
        QFETCH(CorvakId::Raw, id);
        QFETCH(qint64, age);
        QFETCH(Status, expected);
        ManualClock clock;
        RealtimeChannelData data(registry.get());
        data.setClock(&clock);
        data.realtimeChannelValuesUpdate(1, values({{id, 1.0}}));
        // Attached after the batch, because a first arrival can itself announce a status change,
        // which would spoil the counts.
        QSignalSpy statusChanged(&data, &RealtimeChannelData::realtimeChannelStatusChanged);
        clock.advance(age);
        QCOMPARE(data.channelStatus(CorvakId(id)), expected); // computed afresh
        data.scanChannelStatus();
        // One signal is right at 5000 ms too: a single scan takes the channel from active to timed
        // out without announcing stale on the way.
        QCOMPARE(statusChanged.size(), expected == Status::Active ? 0 : 1);
        data.scanChannelStatus(); // nothing new
        QCOMPARE(statusChanged.size(), expected == Status::Active ? 0 : 1);
    }

    // A first arrival is a change from timed out (not for never-stale channels),
    // announced before the values; the values go on unchanged.
    void updateSignalsInOrder()
    {
        ManualClock clock;
        RealtimeChannelData data(registry.get());
        data.setClock(&clock);
        QStringList order;
        // This lambda and the one on the values signal append to the same list, which makes the
        // order across the two signals comparable.
        connect(&data, &RealtimeChannelData::realtimeChannelStatusChanged, this, [&] { order << "status"; });
        BatchRecorder out;
        out.record(&data, &RealtimeChannelData::realtimeChannelValuesChanged, "values");
        connect(&data, &RealtimeChannelData::realtimeChannelValuesChanged, this, [&] { order << "values"; });

        // The timer is found as a child object by its type. It stands idle until the first batch
        // arrives, then runs at 250 ms.
        auto *timer = data.findChild<QTimer *>();
        QVERIFY(timer && !timer->isActive());
        QCOMPARE(data.getChannelValue(driveSpeed), QVariant());
        QCOMPARE(data.channelStatus(CorvakId(driveSpeed)), Status::TimedOut);

        data.realtimeChannelValuesUpdate(7, values({{gear, 3}}));
        QCOMPARE(order, QStringList{"values"});
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 250);

        // Only driveSpeed arrives for the first time here, so one status entry precedes the
        // values; gear merely gets a new value.
        data.realtimeChannelValuesUpdate(8, values({{driveSpeed, 55.5}, {gear, 4}}));
        QCOMPARE(order, (QStringList{"values", "status", "values"}));
        QCOMPARE(out.entries.at(1),
                 (BatchRecorder::Entry{"values", 8, values({{driveSpeed, 55.5}, {gear, 4}})}));
        QCOMPARE(data.getChannelValue(gear), QVariant(4));

        clock.advance(1500);
        data.scanChannelStatus();
        data.realtimeChannelValuesUpdate(9, values({{driveSpeed, 56.0}})); // stale -> active
        // The two neighbouring status entries have different causes: the scan finds driveSpeed
        // stale at 1500 ms, then the batch makes it active again ahead of its values.
        QCOMPARE(order, (QStringList{"values", "status", "values", "status", "status", "values"}));
    }

    void valueModelFollowsItsChannel()
    {
        ManualClock clock;
        RealtimeChannelData data(registry.get());
        data.setClock(&clock);
        RealtimeChannelValueModel model;
        QCOMPARE(model.valid(), false);

        model.set_realTimeDataSource(&data);
        // With channel 0 all three flags are false. A real channel without a value, set next,
        // reports timed out instead.
        QCOMPARE(model.valid(), false); // channel 0
        QCOMPARE(model.stale(), false);
        QCOMPARE(model.timedOut(), false);

        model.set_channelId(driveSpeed);
        QCOMPARE(model.valid(), false); // nothing arrived
        QCOMPARE(model.displayValue(), QString());
        QCOMPARE(model.timedOut(), true);
        QCOMPARE(model.units(), QStringLiteral("km/h"));

        QSignalSpy valueChanged(&model, &RealtimeChannelValueModel::valueChanged);
        data.realtimeChannelValuesUpdate(1, values({{driveSpeed, 123.44}, {coolant, 80.0}}));
        QCOMPARE(model.valid(), true);
        QCOMPARE(model.value(), QVariant(123.44));
        QCOMPARE(model.displayValue(), registry->displayValue(driveSpeed, 123.44, true));
        QCOMPARE(model.displayValue(), QStringLiteral("123.4"));
        QCOMPARE(model.timedOut(), false);
        // This batch holds only coolant, so the count of value changes stays at the 1 that the
        // first batch caused.
        data.realtimeChannelValuesUpdate(2, values({{coolant, 81.0}})); // same value for this channel
        QCOMPARE(valueChanged.size(), 1);

        clock.advance(1500);
        data.scanChannelStatus();
        QCOMPARE(model.stale(), true);
        // 1500 + 3500 gives 5000 ms since the batch. Stale falls back to false as timed out sets
        // in, so the flags must not be read as adding up.
        clock.advance(3500);
        data.scanChannelStatus();
        QCOMPARE(model.stale(), false);
        QCOMPARE(model.timedOut(), true);

        // Another source: the old one drives the model no longer.
        RealtimeChannelData other(registry.get());
        other.setClock(&clock);
        // The new source has no value for driveSpeed yet, so the model turns invalid at once and
        // does not keep showing 123.44.
        model.set_realTimeDataSource(&other);
        QCOMPARE(model.valid(), false);
        data.realtimeChannelValuesUpdate(3, values({{driveSpeed, 1.0}}));
        QCOMPARE(model.valid(), false);
        other.realtimeChannelValuesUpdate(3, values({{driveSpeed, 2.0}}));
        QCOMPARE(model.value(), QVariant(2.0));
    }

    // A unit change relabels and converts the shown value at once, without a new
    // batch; batches of other channels leave the model alone.
    void valueModelFollowsUnitsAndOnlyItsChannel()
    {
        RealtimeChannelData data(registry.get());
        RealtimeChannelValueModel model;
        model.set_realTimeDataSource(&data);
        model.set_channelId(driveSpeed);
        data.realtimeChannelValuesUpdate(1, values({{driveSpeed, 100.0}}));
        QSignalSpy text(&model, &RealtimeChannelValueModel::displayValueChanged);
        data.realtimeChannelValuesUpdate(2, values({{coolant, 1.0}}));
        QCOMPARE(text.size(), 0);

        // The override is addressed by 144, which is driveSpeed less 16777216, not by the full raw
        // id. 100 km/h is about 62.14 mph, shown as 62.1.
        registry->overrideChannelUnits(144, "mph");
        QCOMPARE(model.units(), QStringLiteral("mph"));
        QCOMPARE(model.displayValue(), QStringLiteral("62.1"));
        // Also puts the shared registry back, since another test expects km/h for this channel.
        registry->overrideChannelUnits(144, "km/h");
        QCOMPARE(model.displayValue(), QStringLiteral("100.0"));

        // A second model of the same channel and one that moved to another channel.
        RealtimeChannelValueModel twin;
        twin.set_realTimeDataSource(&data);
        twin.set_channelId(driveSpeed);
        // The store still holds the 1.0 that batch 2 brought for coolant, so the moved model has a
        // value without a new coolant batch. Batch 3 must then change the twin only.
        model.set_channelId(coolant);
        data.realtimeChannelValuesUpdate(3, values({{driveSpeed, 50.0}}));
        QCOMPARE(twin.displayValue(), QStringLiteral("50.0"));
        QCOMPARE(model.value(), QVariant(1.0));
    }

    void valueModelSurvivesItsSource()
    {
        RealtimeChannelValueModel model;
        {
            // Declared in an inner scope so that the source is destroyed while the model lives on;
            // the model must then report a null source and empty units.
            RealtimeChannelData data(registry.get());
            model.set_realTimeDataSource(&data);
            model.set_channelId(driveSpeed);
            data.realtimeChannelValuesUpdate(1, values({{driveSpeed, 5.0}}));
            QCOMPARE(model.valid(), true);
        }
        QCOMPARE(model.realTimeDataSource(), nullptr);
        QCOMPARE(model.valid(), false);
        QCOMPARE(model.units(), QString());
    }

    // Keys "id<raw id>", one notification per batch, none from the map itself.
    void valuesModelMirrorsBatches()
    {
        RealtimeChannelData data(registry.get());
        RealtimeChannelValuesModel model(&data);
        // The test makes this connection itself; it is the path by which batches reach the model
        // here.
        connect(&data, &RealtimeChannelData::realtimeChannelValuesChanged, &model,
                &RealtimeChannelValuesModel::updateChannelValues);
        QSignalSpy changed(&model, &RealtimeChannelValuesModel::channelValuesChanged);

        data.realtimeChannelValuesUpdate(1, values({{driveSpeed, 10.0}, {gear, 2}}));
        QCOMPARE(changed.size(), 1);
        QQmlPropertyMap *map = model.channelValues();
        QCOMPARE(map->value("id16777360"), QVariant(10.0));
        QCOMPARE(map->value("id16777328"), QVariant(2));

        const QMetaObject *mo = map->metaObject();
        // Looked up after the first batch, because a property map gains the property for a key
        // only when that key is inserted.
        const int index = mo->indexOfProperty("id16777360");
        QVERIFY(index >= 0);
        QSignalSpy keyNotify(map, mo->property(index).notifySignal());
        QSignalSpy mapValueChanged(map, &QQmlPropertyMap::valueChanged);
        data.realtimeChannelValuesUpdate(2, values({{driveSpeed, 11.0}, {coolant, 70.0}}));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(map->value("id16777360"), QVariant(11.0));
        QCOMPARE(map->value("id16777321"), QVariant(70.0));
        QCOMPARE(keyNotify.size(), 0);
        QCOMPARE(mapValueChanged.size(), 0);
        // driveSpeed, gear and coolant: gear is absent from the second batch and keeps its entry.
        QCOMPARE(map->keys().size(), 3);

        // A value written from outside (QML) is overwritten by the next batch, even an unchanged one.
        QVERIFY(map->setProperty("id16777360", 99.0));
        QCOMPARE(map->value("id16777360"), QVariant(99.0));
        // 11.0 equals the value of the previous batch. A model that skipped values equal to the
        // last batch would leave 99.0 standing.
        data.realtimeChannelValuesUpdate(3, values({{driveSpeed, 11.0}}));
        QCOMPARE(map->value("id16777360"), QVariant(11.0));
        QCOMPARE(changed.size(), 3);
    }
};

CORVAK_TEST_MAIN(TestRealtimeChannelData)
#include "tst_realtimechanneldata.moc"
