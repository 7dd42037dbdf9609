/*
 * Loads a small QML object whose four properties are fed by ChannelProperty value sources, then
 * changes the registry or a source from C++ and compares what arrives in the target property. The
 * sources reach the registry through the context property channelManager, so each test that loads
 * the object sets that property first. The QML type has to be registered before the first load,
 * which initTestCase does.
 */
#include "testenvironment.h"

#include "channelfixture.h"
#include "channelmanager.h"
#include "channelproperty.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace {

// The title, legend and units sources share channel 0x01000090 (base id 144), while places reads
// 0x01010077 (base id 119, index 1). A units override for 144 therefore concerns the legend but
// not the places.
const QByteArray gauge = R"qml(
import QtQml
import Corvak 1.0
QtObject {
    property string title
    property string legend
    property int places
    property string units
    ChannelProperty on title { objectName: "title"; channelId: 0x01000090; property: ChannelProperty.Name }
    ChannelProperty on legend { objectName: "legend"; channelId: 0x01000090; property: ChannelProperty.NameWithUnits }
    ChannelProperty on places { objectName: "places"; channelId: 0x01010077; property: ChannelProperty.DecPlaces }
    ChannelProperty on units { objectName: "units"; channelId: 0x01000090; property: ChannelProperty.Units }
}
)qml";

} // namespace

// The value source in a real QML engine, with the registry as a context property.
class TestChannelProperty : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts on across the test functions, so a registry gets a database path no earlier one used:
    // 1/channels.db, then 2/channels.db.
    int m_count = 0;

    std::unique_ptr<ChannelManager> registry()
    {
        return corvak::test::makeLoadedChannelManager(corvak::test::writeSmallChannelDatabase(
            m_dir.filePath(QStringLiteral("%1/channels.db").arg(++m_count))));
    }

    static std::unique_ptr<QObject> create(QQmlEngine &engine, QQmlContext *context = nullptr)
    {
        // The component may die with this function, because the created object belongs to the
        // caller. A null context makes create() use the engine's root context. The URL names the
        // inline text as its base and in error messages; nothing is read from it.
        QQmlComponent component(&engine);
        component.setData(gauge, QUrl("qrc:/gauge.qml"));
        std::unique_ptr<QObject> object(component.create(context));
        if (!object)
            qWarning() << component.errors();
        return object;
    }

private slots:
    void initTestCase() { qmlRegisterType<ChannelProperty>("Corvak", 1, 0, "ChannelProperty"); }

    void writesAndFollowsTheChannel()
    {
        // Declared before the engine and the object, the registry is destroyed after both, so the
        // sources do not outlive it here.
        auto m = registry();
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("channelManager", m.get());
        auto object = create(engine);
        QVERIFY(object);
        QCOMPARE(object->property("title").toString(), QStringLiteral("Drive Speed"));
        QCOMPARE(object->property("legend").toString(), QStringLiteral("Drive Speed (km/h)"));
        QCOMPARE(object->property("places").toInt(), 3);
        QCOMPARE(object->property("units").toString(), QStringLiteral("km/h"));

        auto *title = object->findChild<ChannelProperty *>("title");
        QVERIFY(title);
        // A setter returns whether the value changed: the id is already 0x01000090, so this one
        // returns false.
        QVERIFY(!title->set_channelId(0x01000090));
        QVERIFY(title->set_channelId(0x01000070));
        QCOMPARE(object->property("title").toString(), QStringLiteral("Gear"));
        QVERIFY(title->set_property(ChannelProperty::NameWithUnits));
        QCOMPARE(object->property("title").toString(), QStringLiteral("Gear ()"));
        title->set_channelId(0x01000999);
        title->set_property(ChannelProperty::Name);
        // 0x999 is 2457. An id the registry does not hold gets a name made from its base id and
        // its index, here 0.
        QCOMPARE(object->property("title").toString(), QStringLiteral("Unknown - 2457 0"));

        // A unit change of another channel leaves the target alone; one of its own rewrites it.
        object->setProperty("legend", "stale");
        // Overrides go by base id. 105 is used by none of the four sources, so the hand-written
        // text survives; 144 is 0x90, the legend's channel.
        m->overrideChannelUnits(105, "°F");
        QCOMPARE(object->property("legend").toString(), QStringLiteral("stale"));
        m->overrideChannelUnits(144, "mph");
        QCOMPARE(object->property("legend").toString(), QStringLiteral("Drive Speed (mph)"));

        // Decimal places are re-read on the next channelPropertiesChanged (an export change here).
        m->overrideDecimalPlaces(119, 5);
        QCOMPARE(object->property("places").toInt(), 3);
        m->setExportEnabled(0x01010077, true);
        QCOMPARE(object->property("places").toInt(), 5);
    }

    void registriesComeAndGo()
    {
        QQmlEngine engine;
        auto first = registry();
        engine.rootContext()->setContextProperty("channelManager", first.get());
        // Any context below the one holding the registry finds it.
        QQmlContext child(engine.rootContext());
        // The child context is declared before the object and so outlives it.
        auto object = create(engine, &child);
        QVERIFY(object);
        QCOMPARE(ChannelManagerCommon::fromQmlContext(object.get()), first.get());
        QObject outside;
        QVERIFY(!ChannelManagerCommon::fromQmlContext(&outside));

        // Once the registry is gone an update writes an empty text instead of using it.
        first.reset();
        object->findChild<ChannelProperty *>("title")->update();
        QCOMPARE(object->property("title").toString(), QString());

        // A second engine with its own registry is served by that one.
        auto second = registry();
        // Overridden before the object exists, so the new unit must already be in the first text
        // written.
        second->overrideChannelUnits(144, "mph");
        QQmlEngine other;
        other.rootContext()->setContextProperty("channelManager", second.get());
        auto again = create(other);
        QCOMPARE(again->property("legend").toString(), QStringLiteral("Drive Speed (mph)"));
    }

    void inertBeforeItHasATarget()
    {
        ChannelProperty property;
        // Not created by an "on" binding, this source has neither a target nor a QML context. The
        // setters still store and report the change, and update() must return without writing.
        QVERIFY(property.set_channelId(0x01000064));
        QVERIFY(property.set_property(ChannelProperty::DecPlaces));
        property.update();
    }
};

CORVAK_TEST_MAIN(TestChannelProperty)
#include "tst_channelproperty.moc"
