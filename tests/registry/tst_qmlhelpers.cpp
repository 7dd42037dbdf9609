/*
 * Evaluates the QML helper functions and the table of channel constants once, in initTestCase, and
 * lets the tests read the results from the object that stays loaded. The expected values are
 * computed by hand from the id layout. The last test compares the constants with the generated
 * channel database in both directions: each constant must name a known channel, and the number of
 * channels must fit the number of constants.
 */
#include "testenvironment.h"

#include "channelfixture.h"
#include "channellistmodel.h"
#include "channelmanager.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

// The order of this array is the contract with helperLibraries(), which compares by position. A
// call added here needs its value at the same place there.
const QByteArray helpers = R"qml(
import QtQml
import Corvak.UIComponents 1.0
import Corvak.Helpers 1.0
QtObject {
    property QtObject ids: CorvakIds
    property var results: [
        CorvakId.withNewIndex(16842858, 2),
        CorvakId.setVersion(16842858, 3), CorvakId.setVersion(16842858, 0),
        CorvakId.isEvent(CorvakIds.idNone), CorvakId.isEvent(CorvakIds.idEngineSpeed),
        CorvakId.isUser(CorvakId.setUser(CorvakIds.idGear)), CorvakId.baseId(CorvakIds.idPedalPositionSensor1),
        CorvakId.setEvent(2) === CorvakIds.idNone - 16777216,
        CorvakEnumId.EnumId(5), CorvakEnumId.EnumId(5, true), CorvakEnumId.EnumId(0x1FFFFF, true),
        CorvakEnumId.enumIdValue(1048581), CorvakEnumId.enumIdUser(1048581), CorvakEnumId.enumIdValid(0),
        CorvakEnumId.enumIdToRaw(7), CorvakEnumId.enumIdFromRaw(7)
    ]
}
)qml";

} // namespace

// The Corvak.Helpers libraries and the generated CorvakIds table, loaded from
// the embedded module tree as the program's windows load them.
class TestQmlHelpers : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    // Declared after the engine, so it is destroyed before the engine that created it.
    std::unique_ptr<QObject> m_object;

private slots:
    void initTestCase()
    {
        // The import path must be set before the component is loaded, or the Corvak imports are
        // not found.
        m_engine.addImportPath("qrc:/modules");
        QQmlComponent component(&m_engine);
        component.setData(helpers, QUrl("qrc:/test/helpers.qml"));
        m_object.reset(component.create());
        // If this fails, Qt Test does not run the other tests, so they can use m_object without a
        // check.
        QVERIFY2(m_object, qPrintable(component.errorString()));
    }

    void helperLibraries()
    {
        const QVariantList results = m_object->property("results").toList();
        // 16842858 is 0x0101006A, so index 2 gives 0x0102006A, which is 16908394. The version has
        // one bit: setting 3 leaves the id as it is, and setting 0 clears 0x1000000. 1048581 is 5
        // with the user bit of an enum id, and an id that already has the bit is unchanged.
        const QVariantList expected{16908394, 16842858, 16842858 & ~0x1000000,
                                    true,     false,    true,
                                    107,      true,     5,
                                    1048581,  0x1FFFFF, 5,
                                    true,     false,    7,
                                    7};
        // Compared first, because the loop reads both lists at the same positions.
        QCOMPARE(results.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(results.at(i) == expected.at(i),
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(results.at(i).toString())));
    }

    void constantTable()
    {
        const QObject *ids = m_object->property("ids").value<QObject *>();
        QVERIFY(ids);
        const struct
        {
            const char *name;
            qint64 value;
        } constants[] = {{"idZero", 16777217},
                         {"idNone", 553648130},
                         {"idEngineSpeed", 0x01000064},
                         {"idLambda2", 0x01020077},
                         {"idDateTime", 0x410005A6},
                         {"idGPSLatitude", 16779828},
                         {"idGPSLongitude", 16779829},
                         {"idDriveSpeed", 16777360},
                         {"idSteeringWheelAngle", 16779008},
                         {"idPedalPositionSensor1", 16842859},
                         {"idBrakePressureFront", 16777357},
                         {"idGear", 16777328},
                         {"idEnginePower", 16777425},
                         {"idEngineTorque", 16777416},
                         {"idGForceLateral", 16777377},
                         {"idGForceLongitude", 16777378},
                         {"indexActual", 100},
                         {"indexLength", 154},
                         {"indexN", 156},
                         {"indexCenter", 163},
                         {"indexWildcard", 255},
                         {"index63", 63},
                         {"deviceExpander", 5},
                         {"enumTextConnectionStatusConnected", 2}};
        for (const auto &c : constants)
            QVERIFY2(ids->property(c.name).toLongLong() == c.value, c.name);
        QVERIFY(ids->property("idABSWheelSpeedFrontLeft").isValid());
        // Shifting down by 16 leaves the index byte; 255 is the value of indexWildcard.
        QCOMPARE(ids->property("idAeroPressureAll").toUInt() >> 16 & 0xFF, 255u);
    }

    void everyConstantNamesAChannelOfTheShippedDatabase()
    {
        auto registry = corvak::test::makeLoadedChannelManager(corvak::test::generatedChannelDatabase(),
                                                               corvak::test::isolatedRoot() +
                                                                   QStringLiteral("/qmlhelpers-prefs.db"));
        QVERIFY(registry->ready());
        const QObject *ids = m_object->property("ids").value<QObject *>();
        const QMetaObject *meta = ids->metaObject();
        QSet<uint> seen;
        int channels = 0;
        // Starts at propertyOffset() to pass over inherited properties such as objectName.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QByteArray name = meta->property(i).name();
            // Keeps names such as idGear and passes over the index, device and enumText constants.
            if (!name.startsWith("id") || !QChar(name.at(2)).isUpper())
                continue;
            const uint id = meta->property(i).read(ids).toUInt();
            // Two constants with the same id would otherwise go unnoticed and spoil the count at
            // the end.
            QVERIFY2(!seen.contains(id), name.constData());
            seen.insert(id);
            // The registry answers an unknown id with a name that starts with "Unknown" rather
            // than with an empty one.
            QVERIFY2(!registry->name(id).startsWith(QStringLiteral("Unknown")), name.constData());
            // The mask 0x1F stops below the event and string bits, so idNone (0x21 in the top
            // byte) and idDateTime (0x41) pass too.
            QVERIFY2((id >> 24 & 0x1F) == 1, name.constData()); // version 1, device 0, not user-defined
            ++channels;
        }
        // The model has one row more than there are constants. A channel added to the database
        // without a constant breaks this equation.
        QCOMPARE(channels, registry->fixedChannelsAndEvents()->rowCount() - 1);
    }
};

CORVAK_TEST_MAIN(TestQmlHelpers)
#include "tst_qmlhelpers.moc"
