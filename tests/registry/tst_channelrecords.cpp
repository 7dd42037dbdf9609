/*
 * Checks two plain records of the registry: ChannelInfo with its derived low-pass values, and
 * ChannelProperties with its equality, its JSON form and its map keyed by channel id. The records
 * are filled in directly and need no registry or database. The variable name is the odd field out:
 * copies carry it, but equality and JSON leave it out.
 */
#include "testenvironment.h"

#include "channelinfo.h"
#include "channelproperties.h"

#include <QAssociativeIterable>
#include <QJsonDocument>

#include <cmath>

// The registry's channel record and the display-properties record with its map.
class TestChannelRecords : public QObject
{
    Q_OBJECT
private slots:
    void channelInfoDefaultsAndLowpass()
    {
        ChannelInfo info;
        QCOMPARE(info.displayMax, 100.0);
        QCOMPARE(info.warningMax, 100.0);
        QVERIFY(info.isRuntime);
        QCOMPARE(info.lowpassTimeConstant, 0.0);
        QVERIFY(info.enumeration.isEmpty() && info.name.isEmpty());

        // The derived fields change when updateLowpass() runs, not when a frequency is assigned.
        // The time constant is 1 / (2 * pi * f): for 10 Hz that is 1 / 62.83, about 0.0159.
        info.lowpassFrequencyHz = 10;
        info.updateLowpass();
        QCOMPARE(info.lowpassFilterHz, 10.0);
        QCOMPARE(info.lowpassTimeConstant, 1.0 / (10 * 6.283185307179586));
        info.lowpassFrequencyOverrideHz = std::nan("");
        info.updateLowpass();
        QVERIFY(std::isnan(info.lowpassFilterHz)); // a NaN override counts as set
    }

    void propertiesDefaultsAndEquality()
    {
        const ChannelProperties defaults;
        QCOMPARE(defaults.decPlaces, 3);
        QVERIFY(defaults.interpolate);
        QCOMPARE(defaults.displayMax, 0.0);
        QVERIFY(!defaults.color.isValid());

        ChannelProperties a;
        a.name = "Oil Pressure";
        ChannelProperties b = a;
        b.variableName = "oil_pressure";
        // Equality skips variableName, so two records that differ in nothing else count as equal.
        // Code that must notice a changed variable name has to compare it separately.
        QVERIFY(a == b);
        QCOMPARE(b.variableName, QStringLiteral("oil_pressure")); // copies carry it
        b.color = Qt::red;
        QVERIFY(a != b);
        a.warningMin = std::nan("");
        const ChannelProperties copy = a;
        // NaN is unequal to itself, so a record with a NaN limit differs even from its own copy. A
        // check for changes built on equality would report one each time.
        QVERIFY(!(copy == a));
    }

    void json()
    {
        ChannelProperties p;
        p.name = "Brake Pressure Front";
        p.units = "bar";
        p.color = QColor(255, 0, 128, 10);
        p.decPlaces = 1;
        p.displayMax = 150;
        p.warningMin = -1.5;
        p.interpolate = false;
        p.variableName = "brake_pressure_front";
        const QJsonObject json = p.toJson();
        // 255, 0, 128 gives ff, 00, 80; the alpha of 10 is not written.
        QCOMPARE(json.value("color").toString(), QStringLiteral("#ff0080"));
        QVERIFY(!json.contains("variableName"));
        // The count pins the set of keys: a field added to the JSON form must be counted here.
        QCOMPARE(json.size(), 12);

        ChannelProperties restored;
        restored.fromJson(json);
        ChannelProperties expected = p;
        expected.color.setAlpha(255); // the JSON form carries no alpha
        QVERIFY(restored == expected);
        QCOMPARE(restored.name, p.name);
        QCOMPARE(restored.decPlaces, 1);
        QCOMPARE(restored.warningMin, -1.5);
        QVERIFY(!restored.interpolate);
        QCOMPARE(restored.color.name(), QStringLiteral("#ff0080"));
        // Needs a check of its own, since the equality above would not notice a variable name.
        QVERIFY(restored.variableName.isEmpty());

        restored.variableName = "kept";
        // Missing keys do not leave the old values in place. Decimal places fall to 0 rather than
        // to the default of 3, interpolate returns to true, and variableName, which JSON does not
        // cover, stays as it was.
        restored.fromJson(QJsonObject());
        QVERIFY(restored.name.isEmpty() && restored.units.isEmpty());
        QCOMPARE(restored.decPlaces, 0);
        QCOMPARE(restored.displayMax, 0.0);
        QVERIFY(restored.interpolate);
        QCOMPARE(restored.variableName, QStringLiteral("kept"));
    }

    void mapThroughQVariant()
    {
        ChannelProperties::registerTypes();
        // The alias must resolve to the same meta type as the real map type, so that a lookup by
        // either name ends at one type.
        QCOMPARE(QMetaType::fromName("ChannelIdToProperties"), QMetaType::fromType<ChannelIdToProperties>());
        QVERIFY(QMetaType::fromName("ChannelProperties").isValid());
        ChannelIdToProperties map;
        map.insert(CorvakId(0x21000002), ChannelProperties());
        ChannelProperties speed;
        speed.name = "Engine Speed";
        map.insert(CorvakId(0x01000064), speed);
        const QVariant variant = QVariant::fromValue(map);
        QVERIFY(variant.canConvert<QAssociativeIterable>());
        const QAssociativeIterable iterable = variant.value<QAssociativeIterable>();
        QList<uint> keys;
        for (auto it = iterable.begin(); it != iterable.end(); ++it)
            keys.append(it.key().value<CorvakId>().raw());
        // The keys come back in ascending order although the larger one was inserted first.
        QCOMPARE(keys, QList<uint>({0x01000064u, 0x21000002u}));
        QCOMPARE(iterable.value(QVariant::fromValue(CorvakId(0x01000064))).value<ChannelProperties>().name,
                 QStringLiteral("Engine Speed"));
        QVERIFY(variant == QVariant::fromValue(map));
        ChannelIdToProperties other = map;
        // A change to one field of one record is enough to make the two variants unequal.
        other[CorvakId(0x01000064)].units = "rpm";
        QVERIFY(variant != QVariant::fromValue(other));
    }
};

CORVAK_TEST_MAIN(TestChannelRecords)
#include "tst_channelrecords.moc"
