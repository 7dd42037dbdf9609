/*
 * Loads channel registries from small databases written for a test, or from the generated one, and
 * checks what they then answer. A test points a ChannelManager at a channel database and a
 * preferences file, runs the load and reads back names, units, values, enumerations and list
 * models; a recorder keeps the order of the signals. The later tests give the registry missing,
 * damaged or unsuitable input and check that former records and files survive it. Fresh file names
 * come from one temporary folder and a counter, so that tests do not meet each other's data.
 */
#include "testenvironment.h"

#include "channelfixture.h"
#include "channellistmodel.h"
#include "channelmanager.h"
#include "channelonlyfilter.h"
#include "channelroles.h"
#include "enumlistmodel.h"
#include "eventonlyfilter.h"
#include "logcapture.h"
#include "messages.pb.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using corvak::test::makeLoadedChannelManager;
using corvak::test::writeSmallChannelDatabase;
using corvak::test::writeSqlDatabase;

namespace {

// The low 16 bits hold the base id, which is what the unit and decimal overrides take: 0x64 is
// 100, 0x90 is 144, 0x69 is 105, 0x71 is 113, 0x70 is 112 and 0x6D is 109. In decimal, as the SQL
// rows write it, 0x01000064 is 16777316.
constexpr CorvakId::Raw engineSpeed = 0x01000064;
constexpr CorvakId::Raw driveSpeed = 0x01000090;
constexpr CorvakId::Raw coolant = 0x01000069;
constexpr CorvakId::Raw oilPressure = 0x01000071;
constexpr CorvakId::Raw gear = 0x01000070;
constexpr CorvakId::Raw engineState = 0x0100008B;
constexpr CorvakId::Raw ignition = 0x0100006D;
constexpr CorvakId::Raw dateTime = 0x410005A6;

// A view over the columns the registry reads, with the optional ones left out
// unless named, and rows given as SQL values.
QString channelView(const QString &rows, const QString &extraColumns = QString())
{
    // Each row must give 20 values in this column order, plus one for each extra column. The extra
    // columns start with their own comma, because they are pasted directly after enumeration_text.
    // Both texts go in with one arg() call, so a percent sign and digit inside a row's text is not
    // taken for a placeholder.
    return QStringLiteral(
               "CREATE TABLE t (qualified_id, base_id, name, abbreviation, units, units_id, dec_places, "
               "interpolate, lowpass_frequency_hz, is_event, is_string, is_runtime, display_min, "
               "display_max, warning_min, warning_max, category, quantity, variable_name, "
               "enumeration_text%1);"
               "INSERT INTO t VALUES %2;"
               "CREATE VIEW base AS SELECT * FROM t;")
        .arg(extraColumns, rows);
}

// Records the load's visible steps in order.
struct LoadRecorder
{
    QStringList steps;
    // The lambdas capture this and have no context object, so the recorder must stay where it was
    // built and outlive any signal the manager still sends. The tests declare it after the manager
    // and drive the loads while it is in scope.
    explicit LoadRecorder(ChannelManager &m)
    {
        // A bool goes through arg() as a number, so the steps read "ready=1" and "ready=0".
        QObject::connect(&m, &ChannelManager::readyChanged,
                         [this](bool r) { steps << QStringLiteral("ready=%1").arg(r); });
        QObject::connect(&m, &ChannelManager::channelPropertiesChanged, [this] { steps << "properties"; });
        QObject::connect(&m, &ChannelManager::userErrorMessage,
                         [this](const QString &) { steps << "error"; });
        // The reset is watched on the model object that exists now. The expected steps therefore
        // also show that a load refills this same model instead of handing out a new one, which
        // views bound to it rely on.
        QObject::connect(m.fixedChannelsAndEvents(), &QAbstractItemModel::modelReset,
                         [this] { steps << "reset"; });
    }
};

} // namespace

// The tests share nothing but the temporary folder and its counter, apart from queries(), which
// keeps one loaded manager over its data rows.
class TestChannelManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_count = 0;

    // The running number makes each name new, for example "1-channels.db" and then "2-prefs.db". A
    // preferences file is therefore never inherited from an earlier test. Only the path is made; a
    // test for a missing database uses it without writing the file.
    QString freshPath(const QString &name)
    {
        return m_dir.filePath(QStringLiteral("%1-%2").arg(++m_count).arg(name));
    }

    // Writes the script's database, points a new manager at it and loads directly, so the load has
    // ended when this returns. Readiness is not checked here: callers do that themselves, since
    // some scripts are meant to load without any records.
    std::unique_ptr<ChannelManager> loadScript(const QString &script, const QString &locale = "en")
    {
        const QString db = writeSqlDatabase(freshPath("channels.db"), script);
        auto m = std::make_unique<ChannelManager>(QString(), locale);
        m->setChannelsDatabaseFilePath(db);
        m->setPreferencesDatabaseFilePath(freshPath("prefs.db"));
        m->loadFixedChannelsFromDatabaseFile();
        return m;
    }

private slots:
    void readySequenceAndPlaceholder()
    {
        ChannelManager m(QString(), "en");
        QVERIFY(!m.ready());
        // Without a record the name is built from the id: the base id, 0x64 or 100, then the next
        // byte, here 0.
        QCOMPARE(m.name(engineSpeed), QStringLiteral("Unknown - 100 0"));
        QCOMPARE(m.fixedChannelsAndEvents()->rowCount(), 0);

        m.setChannelsDatabaseFilePath(writeSmallChannelDatabase(freshPath("channels.db")));
        m.setPreferencesDatabaseFilePath(freshPath("prefs.db"));
        LoadRecorder recorder(m);
        m.loadFixedChannelsFromDatabaseFile();
        // The first load sends no "ready=0", because the manager was not ready before. The models
        // are reset before the properties signal, and readiness comes last, so a listener waiting
        // for it finds the new rows already in place.
        QCOMPARE(recorder.steps, QStringList({"reset", "properties", "ready=1"}));
        recorder.steps.clear();
        // A repeated load first withdraws readiness, so listeners can tell that records are being
        // replaced.
        m.loadFixedChannelsFromDatabaseFile();
        QCOMPARE(recorder.steps, QStringList({"ready=0", "reset", "properties", "ready=1"}));

        // The placeholder comes first, then the rows in query order.
        QCOMPARE(m.fixedChannelsAndEvents()->rowCount(), 13);
        QCOMPARE(m.name(0), QStringLiteral("NO CHANNEL"));
        QCOMPARE(m.fixedChannelsAndEvents()->index(0, 0).data(NameRole).toString(),
                 QStringLiteral("NO CHANNEL"));
        // The list with channels alone starts with the placeholder as well; its id is 0.
        QCOMPARE(m.fixedChannels()->index(0, 0).data(ChannelIdRole).toUInt(), 0u);
        QCOMPARE(m.allUnits()->rowCount(), 10);
        QCOMPARE(m.fixedEnums()->rowCount(), 2);
    }

    // Each row names a query, which queries() maps to a call on the manager, with the channel or
    // enumeration id, an optional argument and the expected answer. The type of the expected value
    // matters: a double is compared with a tolerance, a string list after sorting, anything else
    // exactly. An empty QVariant stands for "no answer".
    void queries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<uint>("id");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QVariant>("expected");
        const double nan = std::nan("");
        // No record has this id. Its low 16 bits are 5 and the next byte is 3, which gives the
        // fallback name "Unknown - 5 3".
        const uint unknown = 0x01030005;
        // The same base id with the user bit set. The row that uses it checks that the bit is part
        // of the lookup: the fixed Engine Speed must not answer for a user channel.
        const uint userEngineSpeed = engineSpeed | CorvakId::userBit;
        QTest::newRow("name") << "name" << uint(engineSpeed) << QVariant() << QVariant("Engine Speed");
        QTest::newRow("name of 0") << "name" << 0u << QVariant() << QVariant("NO CHANNEL");
        QTest::newRow("name unknown") << "name" << unknown << QVariant() << QVariant("Unknown - 5 3");
        QTest::newRow("user bit never finds a fixed channel")
            << "name" << userEngineSpeed << QVariant() << QVariant("Unknown - 100 0");
        QTest::newRow("variableName")
            << "variableName" << uint(oilPressure) << QVariant() << QVariant("oil_pressure");
        QTest::newRow("variableName unknown") << "variableName" << unknown << QVariant() << QVariant("");
        // No record exists for this id, yet the text comes back as it is instead of being turned
        // into a number. The id itself is enough to mark a text channel.
        QTest::newRow("display text id without record")
            << "displayValue" << 0x41000999u << QVariant("pit in") << QVariant("pit in");
        QTest::newRow("display text channel")
            << "displayValue" << uint(dateTime) << QVariant("2026-12-21") << QVariant("2026-12-21");
        QTest::newRow("display unknown numeric")
            << "displayValue" << unknown << QVariant(12.3456) << QVariant("12.3456");
        QTest::newRow("display enum")
            << "displayValue" << uint(engineState) << QVariant(2) << QVariant("Running");
        // A value that the enumeration does not name stays visible as a number.
        QTest::newRow("display enum unknown value")
            << "displayValue" << uint(engineState) << QVariant(7) << QVariant("Unknown: 7");
        // The override shows this channel in mph: 100 x 0.621371 = 62.1371, shown with one decimal
        // as "62.1".
        QTest::newRow("display converted")
            << "displayValue" << uint(driveSpeed) << QVariant(100.0) << QVariant("62.1");
        // With the conversion switched off the value stays 100, but it still gets the one decimal
        // of the displayed unit, hence "100.0".
        QTest::newRow("display unconverted, displayed decimals")
            << "displayValueRaw" << uint(driveSpeed) << QVariant(100.0) << QVariant("100.0");
        // The override adds two decimal places for base id 109, so 12.3456 is rounded to "12.35".
        QTest::newRow("display with offset")
            << "displayValue" << uint(ignition) << QVariant(12.3456) << QVariant("12.35");
        QTest::newRow("display NaN") << "displayValue" << uint(engineSpeed) << QVariant(nan)
                                     << QVariant("NAN");
        // Needs both parts of the conversion, factor and offset: 100 °C x 1.8 + 32 = 212 °F. A
        // conversion that only multiplied would give 180.
        QTest::newRow("display offset conversion")
            << "displayValue" << uint(coolant) << QVariant(100) << QVariant("212");
        QTest::newRow("units displayed") << "units" << uint(driveSpeed) << QVariant() << QVariant("mph");
        QTest::newRow("units base") << "units" << uint(engineSpeed) << QVariant() << QVariant("rpm");
        QTest::newRow("units unknown") << "units" << unknown << QVariant() << QVariant("");
        QTest::newRow("decPlaces precision adjust")
            << "decPlaces" << uint(oilPressure) << QVariant() << QVariant(1);
        QTest::newRow("decPlaces with offset") << "decPlaces" << uint(ignition) << QVariant() << QVariant(2);
        // A negative result is passed on and not raised to 0.
        QTest::newRow("decPlaces negative") << "decPlaces" << uint(gear) << QVariant() << QVariant(-2);
        QTest::newRow("decPlaces unknown") << "decPlaces" << unknown << QVariant() << QVariant(0);
        QTest::newRow("value converted")
            << "value" << uint(driveSpeed) << QVariant(100.0) << QVariant(62.1371);
        // The way back from the displayed unit: 62.1371 mph / 0.621371 = 100 in the base unit.
        QTest::newRow("rawValue converted back")
            << "rawValue" << uint(driveSpeed) << QVariant(62.1371) << QVariant(100.0);
        QTest::newRow("value without conversion")
            << "value" << uint(engineSpeed) << QVariant(5.5) << QVariant(5.5);
        QTest::newRow("value unknown") << "value" << unknown << QVariant(5.5) << QVariant(5.5);
        QTest::newRow("accessLevel") << "accessLevel" << uint(ignition) << QVariant()
                                     << QVariant(int(AccessLevel::Developer));
        QTest::newRow("accessLevel unknown")
            << "accessLevel" << unknown << QVariant() << QVariant(int(AccessLevel::All));
        QTest::newRow("availableUnits")
            << "availableUnits" << uint(coolant) << QVariant() << QVariant(QStringList{"°C", "°F"});
        // Without conversions the list still holds the channel's own unit; only an unknown channel
        // gives an empty list.
        QTest::newRow("availableUnits none")
            << "availableUnits" << uint(engineSpeed) << QVariant() << QVariant(QStringList{"rpm"});
        QTest::newRow("availableUnits unknown")
            << "availableUnits" << unknown << QVariant() << QVariant(QStringList{});
        QTest::newRow("enumName fixed") << "enumName" << 3u << QVariant() << QVariant("EngineState");
        // User enumerations are asked for with 0x100000 added: the one set up with id 5 answers to
        // 0x100005, and its name gets the suffix "(User)". Plain 5, in the next row, is looked up
        // among the fixed ones and finds nothing.
        QTest::newRow("enumName user") << "enumName" << 0x100005u << QVariant() << QVariant("Wheel (User)");
        QTest::newRow("enumName unknown") << "enumName" << 5u << QVariant() << QVariant("Unknown Enum: 5");
        QTest::newRow("find variable")
            << "find" << 0u << QVariant("oil_pressure") << QVariant(uint(oilPressure));
        QTest::newRow("find is case-sensitive") << "find" << 0u << QVariant("Oil_Pressure") << QVariant(0u);
        QTest::newRow("find empty") << "find" << 0u << QVariant("") << QVariant(0u);
        QTest::newRow("find user variable")
            << "find" << 0u << QVariant("wheel_position") << QVariant(0x11000009u);
        QTest::newRow("lowpassFilterHz")
            << "lowpassFilterHz" << uint(engineSpeed) << QVariant() << QVariant(20.0);
        // The time constant is 1 / (2 x pi x f): for 20 Hz about 0.00796. A channel without a
        // filter gives 0 in the next row instead of a division by zero.
        QTest::newRow("lowpassTimeConstant") << "lowpassTimeConstant" << uint(engineSpeed) << QVariant()
                                             << QVariant(1.0 / (20 * 6.283185307179586));
        QTest::newRow("lowpassTimeConstant none")
            << "lowpassTimeConstant" << uint(gear) << QVariant() << QVariant(0.0);
        QTest::newRow("lowpass unknown") << "lowpassTimeConstant" << unknown << QVariant() << QVariant(0.0);
        QTest::newRow("neverStale") << "neverStale" << uint(gear) << QVariant() << QVariant(true);
        QTest::newRow("neverStale off") << "neverStale" << uint(engineSpeed) << QVariant() << QVariant(false);
        QTest::newRow("neverStale unknown") << "neverStale" << unknown << QVariant() << QVariant(false);
        QTest::newRow("factor") << "factor" << uint(driveSpeed) << QVariant() << QVariant(0.621371);
        // No conversion gives no factor at all, which differs from a factor of 1.
        QTest::newRow("factor none in base unit")
            << "factor" << uint(engineSpeed) << QVariant() << QVariant();
        QTest::newRow("factor unknown") << "factor" << unknown << QVariant() << QVariant();
        // This channel is shown in psi through an override, but the argument is still taken as
        // bar: 2.0 bar is 29.0075 psi. The next row asks for bar and gets 2.0 back, so the
        // override has no part in either answer.
        QTest::newRow("valueInUnit from the base unit, whatever is shown")
            << "valueInUnit" << uint(oilPressure) << QVariant(QVariantList{2.0, "psi"}) << QVariant(29.0075);
        QTest::newRow("valueInUnit of the base unit")
            << "valueInUnit" << uint(oilPressure) << QVariant(QVariantList{2.0, "bar"}) << QVariant(2.0);
        QTest::newRow("valueInUnit without conversion")
            << "valueInUnit" << uint(engineSpeed) << QVariant(QVariantList{5.0, "psi"}) << QVariant();
        // Unit symbols are matched with their case, so "Psi" is not found. The manager answers
        // NaN, which queries() turns into an empty QVariant.
        QTest::newRow("valueInUnit unknown unit")
            << "valueInUnit" << uint(oilPressure) << QVariant(QVariantList{2.0, "Psi"}) << QVariant();
        QTest::newRow("valueInUnit unknown channel")
            << "valueInUnit" << unknown << QVariant(QVariantList{2.0, "psi"}) << QVariant();
        // The channel's own text calls value 1 "Near", while the enumeration associated with it
        // says "Centre"; the association is asked first.
        QTest::newRow("user association wins")
            << "displayValue" << 0x11000009u << QVariant(1) << QVariant("Centre");
        // The associated enumeration has no value 3, so the channel's own text "1=Near;3=Far" is
        // used for it.
        QTest::newRow("user own enumeration")
            << "displayValue" << 0x11000009u << QVariant(3) << QVariant("Far");
        // Keep this row last: queries() recognises its tag and releases the shared manager after
        // it. Rows placed behind it would build the manager anew, and that one would then live on
        // until the static objects are destroyed.
        QTest::newRow("fixed association")
            << "displayValue" << uint(gear) << QVariant(1) << QVariant("Cranking");
    }
    void queries()
    {
        QFETCH(QString, query);
        QFETCH(uint, id);
        QFETCH(QVariant, argument);
        QFETCH(QVariant, expected);

        // Built for the first row and kept for the following ones, since the load and the set-up
        // are the same for all rows and the queries only read. It is static because Qt Test calls
        // this function again for each data row.
        static std::unique_ptr<ChannelManager> m;
        if (!m) {
            m = makeLoadedChannelManager(writeSmallChannelDatabase(freshPath("channels.db")));
            QVERIFY(m->ready());
            // Overrides take the base id, not the full channel id: 144 is driveSpeed, 105 coolant
            // and 113 oilPressure.
            m->overrideChannelUnits(144, "mph");
            m->overrideChannelUnits(105, "°F");
            m->overrideChannelUnits(113, "psi");
            // The number is added to the channel's own decimal places and does not replace them.
            // 109 is ignition and 112 is gear; the expected results are 2 and -2.
            m->overrideDecimalPlaces(109, 2);
            m->overrideDecimalPlaces(112, -2);
            auto channels = std::make_shared<api::Channels>();
            api::ChannelProperties *wheel = channels->add_channels();
            wheel->set_id(0x11000009);
            wheel->set_name("Wheel Position");
            wheel->set_variablename("wheel_position");
            // The own enumeration names 1 and 3, the user enumeration below only 1. This
            // difference lets the rows tell which of the two sources answered.
            wheel->set_enumerationtext("1=Near;3=Far");
            m->setUserChannelsFromProtobuf(channels);
            auto enums = std::make_shared<api::UserEnums>();
            api::UserEnum *e = enums->add_enums();
            // Stored here as plain 5. The association below and the enumName row refer to it as
            // 0x100005, the form that marks a user enumeration.
            e->set_id(5);
            e->set_name("Wheel");
            api::EnumValue *v = e->add_values();
            v->set_value(1);
            v->set_name("Centre");
            m->setUserEnumsFromProtobuf(enums);
            auto associations = std::make_shared<api::EnumAssociations>();
            api::EnumAssociation *a = associations->add_associations();
            a->set_channelid(0x11000009);
            a->set_enumid(0x100005);
            a = associations->add_associations();
            // A fixed channel is tied to the fixed enumeration 3, whose id carries no mark.
            a->set_channelid(gear);
            a->set_enumid(3);
            m->setEnumAssociations(associations);
        }

        // A new query name in the table needs its branch in this chain; without one, actual stays
        // an empty QVariant.
        QVariant actual;
        if (query == "name")
            actual = m->name(id);
        else if (query == "variableName")
            actual = m->variableName(id);
        else if (query == "displayValue")
            actual = m->displayValue(id, argument);
        else if (query == "displayValueRaw")
            actual = m->displayValue(id, argument, false);
        else if (query == "units")
            actual = m->units(id);
        else if (query == "decPlaces")
            actual = m->decPlaces(id);
        else if (query == "value")
            actual = m->value(id, argument.toDouble());
        else if (query == "rawValue")
            actual = m->rawValue(id, argument.toDouble());
        else if (query == "accessLevel")
            actual = int(m->accessLevel(id));
        else if (query == "availableUnits")
            actual = m->availableUnits(id);
        else if (query == "enumName")
            actual = m->enumName(id);
        else if (query == "find")
            actual = uint(m->findChannelIdByVariableName(argument.toString()));
        else if (query == "lowpassFilterHz")
            actual = m->lowpassFilterHz(CorvakId(id));
        else if (query == "lowpassTimeConstant")
            actual = m->lowpassTimeConstant(CorvakId(id));
        else if (query == "neverStale")
            actual = m->neverStale(CorvakId(id));
        else if (query == "valueInUnit") {
            const QVariantList args = argument.toList();
            const double v = m->valueInUnit(id, args.at(0).toDouble(), args.at(1).toString());
            // NaN equals nothing, not even itself, so it is mapped to an empty QVariant that the
            // table can state as an expected value.
            actual = std::isnan(v) ? QVariant() : QVariant(v);
        } else if (query == "factor") {
            const auto factor = m->unitConversionFactor(CorvakId(id));
            actual = factor ? QVariant(factor->multiplier) : QVariant();
        }

        // The type of the expected value picks the comparison. Doubles pass within an absolute
        // 0.001, because factors such as 0.621371 are rounded. An empty expected value has no type
        // and goes to the exact comparison at the end.
        if (expected.typeId() == QMetaType::Double)
            QVERIFY2(std::abs(actual.toDouble() - expected.toDouble()) < 1e-3, qPrintable(actual.toString()));
        else if (expected.typeId() == QMetaType::QStringList) {
            QStringList sorted = actual.toStringList();
            // The first unit, the channel's base unit, must stay in front; only the ones behind it
            // are sorted, as their order is not part of the check. std::min keeps the start of the
            // range inside an empty list, where begin() + 1 would lie beyond the end.
            std::sort(sorted.begin() + std::min<qsizetype>(1, sorted.size()), sorted.end());
            QCOMPARE(sorted, expected.toStringList());
        } else
            QCOMPARE(actual, expected);
        // Releases the manager with the last row, while the application object still exists, and
        // not at the end of the process.
        if (QTest::currentDataTag() == QByteArray("fixed association"))
            m.reset();
    }

    // A supported language code is found anywhere in the locale name, with its case: "de_en" holds
    // two and English wins, while "DE" matches none. Locales without a match, such as "pt_BR",
    // fall back to English.
    void languageCodes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("en_US") << "en_US"
                               << "en";
        QTest::newRow("de_DE") << "de_DE"
                               << "de";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "en";
        QTest::newRow("ja") << "ja"
                            << "ja";
        QTest::newRow("both en and de") << "de_en"
                                        << "en";
        QTest::newRow("case-sensitive") << "DE"
                                        << "en";
    }
    void languageCodes()
    {
        QFETCH(QString, locale);
        QTEST(ChannelManager::languageCodeForLocale(locale), "code");
    }

    void edgeCaseRows()
    {
        // Five channel rows go in: one with padded texts, one with id 0, one with id NULL and two
        // that share 16777317. Two are dropped, so with the placeholder the list has four rows.
        // Both duplicates stay in the list; the lookup by id returns the later one, "Second".
        auto m = loadScript(
            channelView(
                "(16777316, 100, '  Engine Speed  ', ' RPM ', ' rpm ', 1, 0, 1, 20, 0, 0, 1, 0, 1, 0, 1, "
                "' Engine ', ' Speed ', ' engine_speed ', '  0=Off ; 1=On  '),"
                "(0, 9, 'Zero Id', '', '', 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, '', '', '', ''),"
                "(NULL, 9, 'Null Id', '', '', 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, '', '', '', ''),"
                "(16777317, 101, 'First', '', '', 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, '', '', '', ''),"
                "(16777317, 101, 'Second', '', '', 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, '', '', '', '')") +
            "CREATE TABLE units (id, symbol); INSERT INTO units VALUES (1, 'rpm');"
            "CREATE TABLE unit_conversions_all (from_unit, to_unit, offset_pre_multiply, multiplier, "
            "offset_post_multiply, precision_adjust);"
            "CREATE TABLE enums (id, name, definition); INSERT INTO enums VALUES"
            "(17, '', '0=A;1=B'), (0, 'Zero', '0=A'), (18, 'Empty', '   '),"
            "(1048595, 'Big', "
            "'[{\"value\":1,\"name\":\"One\",\"shortName\":\"1\"},{\"value\":0,\"name\":\"Nil\"}]');");
        QVERIFY(m->ready());
        // Padded texts are trimmed, ids 0 and NULL are dropped, duplicates stay with the later found.
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), 4);
        QCOMPARE(m->name(0x01000064), QStringLiteral("Engine Speed"));
        QCOMPARE(m->fixedChannelsAndEvents()->index(1, 0).data(AbbreviationRole).toString(),
                 QStringLiteral("RPM"));
        QCOMPARE(m->fixedChannelsAndEvents()->index(1, 0).data(BaseUnitsRole).toString(),
                 QStringLiteral("rpm"));
        QCOMPARE(m->variableName(0x01000064), QStringLiteral("engine_speed"));
        // The padding is removed around each entry as well as around the whole text: "  0=Off ;
        // 1=On  " still gives "On" for 1.
        QCOMPARE(m->displayValue(0x01000064, 1), QStringLiteral("On"));
        QCOMPARE(m->name(0x01000065), QStringLiteral("Second"));
        // The view has neither never_stale nor access_level.
        QVERIFY(!m->neverStale(CorvakId(0x01000064)));
        QCOMPARE(m->accessLevel(0x01000064), AccessLevel::All);

        // Enums: a default name, rows with id 0 or an empty definition skipped, ids masked to 20 bits.
        QCOMPARE(m->enumName(17), QStringLiteral("Enum 17"));
        // 1048595 is 0x100013. Masked to 20 bits it becomes 0x13, so a database row cannot take an
        // id from the range of the user enumerations.
        QCOMPARE(m->enumName(0x13), QStringLiteral("Big"));
        QCOMPARE(m->enumName(18), QStringLiteral("Unknown Enum: 18"));
        EnumListModel *enums = m->fixedEnums();
        // Four enumeration rows go in. The ones with id 0 and with a blank definition are skipped,
        // leaving 17 and 0x13 in this order.
        QCOMPARE(enums->rowCount(), 2);
        QCOMPARE(enums->index(0, 0).data(EnumListModel::EnumIdRole).toUInt(), 17u);
        // This definition is given as JSON, the other one as "0=A;1=B"; both forms are read. The
        // JSON lists value 1 before value 0, but the model returns them by rising value, so "Nil"
        // comes first. An entry without a shortName gives an empty text.
        const QVariantList values = enums->index(1, 0).data(EnumListModel::ValuesRole).toList();
        QCOMPARE(values.size(), 2);
        QCOMPARE(values.at(0).toMap().value("name").toString(), QStringLiteral("Nil"));
        QCOMPARE(values.at(0).toMap().value("shortName").toString(), QString());
        QCOMPARE(values.at(1).toMap().value("shortName").toString(), QStringLiteral("1"));
    }

    // The device's channel texts are bounded where they are read, from its
    // channel database as from the configuration's user channels: a shown text
    // is cut at 256 characters, never between the halves of a surrogate pair,
    // and a longer variable name, an identifier, is refused; each is logged
    // with the channel.
    void longTextsAreBounded_data()
    {
        QTest::addColumn<bool>("fromDatabase");
        QTest::newRow("channel database") << true;
        QTest::newRow("user channels of the configuration") << false;
    }
    void longTextsAreBounded()
    {
        QFETCH(bool, fromDatabase);
        // The flag's two halves are the 256th and 257th code units.
        const QString flag = QString::fromUtf8("\xF0\x9F\x8F\x81");
        // A plain cut at 256 code units would keep the flag's first half and leave an invalid
        // string. The cut has to step back by one, so 255 letters remain. The long tail makes the
        // text far larger than the bound.
        const QString longName = QString(255, 'N') + flag + QString(200000, 'N');
        // The two variable names lie on either side of the bound: 256 characters are still
        // accepted, 257 are refused. The other texts exceed it by 44 and are shortened.
        const QString longAbbreviation = QString(300, 'A'), longUnits = QString(300, 'U'),
                      longCategory = QString(300, 'C'), longVariable = QString(257, 'v'),
                      widestVariable = QString(256, 'w');
        // Both sources run the same checks below. User channels get ids with the user bit,
        // 0x11000001 and up, so that they are looked up among the user records.
        const CorvakId::Raw named = fromDatabase ? engineSpeed : 0x11000001;
        const CorvakId::Raw variable = fromDatabase ? driveSpeed : 0x11000002;
        const CorvakId::Raw widest = fromDatabase ? coolant : 0x11000003;

        // Created before the manager, so that messages from the load itself are captured too.
        LogCapture log;
        std::unique_ptr<ChannelManager> m;
        ChannelListModel *model = nullptr;
        if (fromDatabase) {
            // The numbers fill %1 and %2 first; the five strings then go together into %3 to %7. A
            // single call for the strings keeps one text from being searched for the placeholders
            // of the next.
            const QString row(
                "(%1, %2, '%3', '%4', '%5', 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, '%6', '', '%7', '')");
            m = loadScript(channelView(
                QStringList{row.arg(named).arg(100).arg(longName, longAbbreviation, longUnits, longCategory,
                                                        "long_named"),
                            row.arg(variable).arg(144).arg("Long Variable", "LV", "", "", longVariable),
                            row.arg(widest).arg(105).arg("Widest Variable", "WV", "", "", widestVariable)}
                    .join(',')));
            QVERIFY(m->ready());
            model = m->fixedChannelsAndEvents();
        } else {
            // The fixed channels come from an ordinary database here. The long texts enter
            // afterwards through the user channels and must meet the same bounds.
            m = makeLoadedChannelManager(writeSmallChannelDatabase(freshPath("channels.db")));
            auto channels = std::make_shared<api::Channels>();
            const auto add = [&channels](CorvakId::Raw id, const QString &name, const QString &abbreviation,
                                         const QString &units, const QString &category,
                                         const QString &variableName) {
                api::ChannelProperties *p = channels->add_channels();
                p->set_id(id);
                p->set_name(name.toStdString());
                p->set_abbreviation(abbreviation.toStdString());
                p->set_units(units.toStdString());
                p->set_category(category.toStdString());
                p->set_variablename(variableName.toStdString());
            };
            add(named, longName, longAbbreviation, longUnits, longCategory, "long_named");
            add(variable, "Long Variable", "LV", "", "", longVariable);
            add(widest, "Widest Variable", "WV", "", "", widestVariable);
            m->setUserChannelsFromProtobuf(channels);
            model = m->userChannelsAndEvents();
        }
        // Finds a channel's row by its id, so the checks need not know where the placeholder or
        // other rows lie. The result is an invalid index when the id is not in the model.
        const auto rowOf = [model](CorvakId::Raw id) {
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->index(row, 0).data(ChannelIdRole).toUInt() == id)
                    return model->index(row, 0);
            return QModelIndex();
        };
        const QModelIndex row = rowOf(named);
        QVERIFY(row.isValid());
        // 255 and not 256: the flag is dropped as a whole, as one half of it would not have been a
        // character.
        QCOMPARE(m->name(named), QString(255, 'N'));
        QCOMPARE(row.data(AbbreviationRole).toString(), QString(256, 'A'));
        QCOMPARE(row.data(BaseUnitsRole).toString(), QString(256, 'U'));
        QCOMPARE(row.data(CategoryRole).toString(), QString(256, 'C'));
        QCOMPARE(m->variableName(named), QStringLiteral("long_named"));
        // A refused variable name leaves the channel in place with an empty one. A shortened
        // identifier could match a different channel, so it is not cut like the shown texts, and
        // searching for the long form finds nothing.
        QCOMPARE(m->variableName(variable), QString());
        QCOMPARE(m->findChannelIdByVariableName(longVariable), CorvakId::Raw(0));
        QCOMPARE(m->variableName(widest), widestVariable);
        QCOMPARE(m->findChannelIdByVariableName(widestVariable), widest);

        // Log lines name the channel by its id in hexadecimal, padded to eight digits, as in
        // 0x01000064.
        const QString namedId = QStringLiteral("0x%1").arg(named, 8, 16, QLatin1Char('0'));
        const QString variableId = QStringLiteral("0x%1").arg(variable, 8, 16, QLatin1Char('0'));
        // One line for the channel, although four of its texts were cut; the line lists the four
        // fields together.
        QCOMPARE(LogCapture::count(namedId), 1);
        const QString cut = LogCapture::lines().filter(namedId).value(0);
        QVERIFY2(cut.contains("name, abbreviation, units, category cut to 256 characters"), qPrintable(cut));
        QCOMPARE(LogCapture::count(variableId), 1);
        const QString refused = LogCapture::lines().filter(variableId).value(0);
        QVERIFY2(refused.contains("\"Long Variable\"") && refused.contains("variable name longer than 256"),
                 qPrintable(refused));
        // A name of exactly 256 characters is within the bound and must leave no message.
        QCOMPARE(LogCapture::count(QStringLiteral("0x%1").arg(widest, 8, 16, QLatin1Char('0'))), 0);
    }

    // Decimal places from the database: a huge count is shown with what a
    // double can show, a negative one passes through, sums never overflow.
    void decimalPlacesFromTheDatabase()
    {
        // The seventh value of each row is dec_places: the largest int, then -3, then 2.
        auto m = loadScript(channelView(
            "(16777316, 100, 'Huge', '', '', 0, 2147483647, 0, 0, 0, 0, 1, 0, 1, 0, 1, '', '', '', ''),"
            "(16777317, 101, 'Negative', '', '', 0, -3, 0, 0, 0, 0, 1, 0, 1, 0, 1, '', '', '', ''),"
            "(16777318, 102, 'Two', '', '', 0, 2, 0, 0, 0, 0, 1, 0, 1, 0, 1, '', '', '', '')"));
        QVERIFY(m->ready());
        // Displayed places stop at 17, which is also how many zeros and digits follow the point in
        // the expected text. Negative counts have no such limit here: -3 comes back as it is.
        QCOMPARE(m->decPlaces(0x01000064), 17);
        QCOMPARE(m->displayValue(0x01000064, 1.5), QStringLiteral("1.50000000000000000"));
        QCOMPARE(m->decPlaces(0x01000065), -3);
        QCOMPARE(m->displayValue(0x01000066, 1.5), QStringLiteral("1.50"));
        // An override far beyond the range keeps its sum in range.
        m->overrideDecimalPlaces(100, std::numeric_limits<int>::min());
        // 2 plus the largest int does not fit into an int. The sum has to be bounded instead of
        // wrapping round to a negative count, and again ends at 17.
        m->overrideDecimalPlaces(102, std::numeric_limits<int>::max());
        QCOMPARE(m->decPlaces(0x01000066), 17);
        QCOMPARE(m->displayValue(0x01000066, 1.5), QStringLiteral("1.50000000000000000"));
    }

    void missingEnumsTableAndLowpassColumn()
    {
        // The last two values, 3 and 1, belong to the optional columns access_level and
        // never_stale, which the call below adds to the view. They come back as Developer and
        // true; views without the columns give All and false.
        const QString row =
            "(16777316, 100, 'Engine Speed', '', '', 0, 0, 1, 20, 0, 0, 1, 0, 1, 0, 1, '', '', '', '', 3, 1)";
        auto m = loadScript(channelView(row, ", access_level, never_stale"));
        QVERIFY(m->ready());
        QCOMPARE(m->fixedEnums()->rowCount(), 0);
        QCOMPARE(m->name(0x01000064), QStringLiteral("Engine Speed"));
        QCOMPARE(m->accessLevel(0x01000064), AccessLevel::Developer);
        QVERIFY(m->neverStale(CorvakId(0x01000064)));

        // An untranslated view without lowpass_frequency_hz cannot be read: the load completes empty.
        auto broken = loadScript(
            "CREATE TABLE t (qualified_id, base_id, name); INSERT INTO t VALUES (16777316, 100, 'x');"
            "CREATE VIEW base AS SELECT * FROM t;");
        // Ready means that the load has ended, not that it found channels. Here even the
        // placeholder is missing, so id 0 gets the fallback name "Unknown - 0 0" instead of "NO
        // CHANNEL".
        QVERIFY(broken->ready());
        QCOMPARE(broken->fixedChannelsAndEvents()->rowCount(), 0);
        QCOMPARE(broken->name(0), QStringLiteral("Unknown - 0 0"));
    }

    void translatedView()
    {
        // base_tr holds one row per channel and language, told apart by language_code. The
        // registry must pick the rows of its own language; otherwise the same channel would appear
        // twice.
        const QString script =
            channelView(
                "(16777316, 100, 'Engine Speed', '', '', 0, 0, 1, 20, 0, 0, 1, 0, 1, 0, 1, '', '', '', '')") +
            "CREATE TABLE tr (qualified_id, language_code, name);"
            "INSERT INTO tr VALUES (16777316, 'en', 'Engine Speed'), (16777316, 'ja', 'エンジン回転数');"
            "CREATE VIEW base_tr AS SELECT t.qualified_id, t.base_id, tr.name, t.abbreviation, t.units, "
            "t.units_id, "
            "t.dec_places, t.interpolate, t.lowpass_frequency_hz, t.is_event, t.is_string, t.is_runtime, "
            "t.display_min, t.display_max, t.warning_min, t.warning_max, t.category, t.quantity, "
            "t.variable_name, "
            "t.enumeration_text, 2 AS access_level, tr.language_code FROM t JOIN tr USING (qualified_id);";
        auto m = loadScript(script, "ja_JP");
        // The locale is reduced to its language code, and later comparisons use that code.
        QCOMPARE(m->language(), QStringLiteral("ja"));
        QCOMPARE(m->name(0x01000064), QStringLiteral("エンジン回転数"));
        QCOMPARE(m->accessLevel(0x01000064), AccessLevel::OEM);

        // Each reload sends this signal once, so its count shows whether a language change read
        // the database again. "ja" equals the current code and does nothing; "en_GB" becomes "en"
        // and reloads.
        QSignalSpy reloads(m.get(), &ChannelManager::channelPropertiesChanged);
        m->setLanguage("ja");
        QCOMPARE(reloads.size(), 0);
        m->setLanguage("en_GB");
        QCOMPARE(reloads.size(), 1);
        QCOMPARE(m->name(0x01000064), QStringLiteral("Engine Speed"));
        // A language without rows leaves only the placeholder.
        m->setLanguage("fr_FR");
        // The translated view has rows for "en" and "ja" only. There is no fall back to English at
        // this point: the channels vanish from the list.
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), 1);
    }

    void generatedDatabaseLoads()
    {
        // Queued by name, as start-up does, so that it runs once the event loop runs.
        auto m = std::make_unique<ChannelManager>(QString(), "en");
        m->setChannelsDatabaseFilePath(corvak::test::generatedChannelDatabase());
        m->setPreferencesDatabaseFilePath(freshPath("prefs.db"));
        // The method is found by its name at run time, so renaming it, or taking away its
        // invokable mark, would break this call without a compiler error. The result is therefore
        // checked.
        QVERIFY(
            QMetaObject::invokeMethod(m.get(), "loadFixedChannelsFromDatabaseFile", Qt::QueuedConnection));
        // The queued call has not run yet; it needs the event loop, which the QTRY_VERIFY below
        // keeps turning.
        QVERIFY(!m->ready());
        QTRY_VERIFY(m->ready());
        // Lower bounds, not exact counts, so the shipped set can grow without a change here.
        QVERIFY(m->fixedChannelsAndEvents()->rowCount() > 300);
        QCOMPARE(m->name(0x01000064), QStringLiteral("Engine Speed"));
        QCOMPARE(m->name(0x01020077), QStringLiteral("Lambda 2"));
        QCOMPARE(m->units(16779828), QStringLiteral("deg"));
        QVERIFY(m->fixedEvents()->rowCount() > 20);
        QVERIFY(m->fixedEnums()->rowCount() > 20);
        QCOMPARE(m->displayValue(0x410005A6, "12:00"), QStringLiteral("12:00"));
        // Engine speed is shown without decimals, so 6543.21 becomes "6543".
        QCOMPARE(m->displayValue(0x01000064, 6543.21), QStringLiteral("6543"));
        QCOMPARE(m->enumName(18), QStringLiteral("TextConnectionStatus"));
    }

    // The rows cover plain names as well as names with a position in them. Positions are
    // translated too, in the short form where the name uses one: id 0x019F0097 ends in "VL" in
    // German and in "AVG" in French.
    void shippedNamesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<uint>("id");
        QTest::addColumn<QString>("name");
        constexpr uint brakePressureFrontLeft = 0x016E008C;
        constexpr uint tyrePressureFL = 0x019F0097;
        QTest::newRow("en stays English") << "en_GB" << brakePressureFrontLeft << "Brake Pressure Front Left";
        QTest::newRow("de") << "de_DE" << uint(engineSpeed) << "Motordrehzahl";
        QTest::newRow("de corner") << "de_DE" << brakePressureFrontLeft << "Bremsdruck vorne links";
        QTest::newRow("de short corner") << "de_DE" << tyrePressureFL << "Reifendruck VL";
        QTest::newRow("fr short corner") << "fr_FR" << tyrePressureFL << "Pression pneu AVG";
        QTest::newRow("fr own instance name") << "fr_FR" << 0x0173007Cu << "Position arbre à cames admission";
        QTest::newRow("fr set-wide instance name")
            << "fr_FR" << 0x01730BBAu << "Température intercooler entrée";
        QTest::newRow("es axle") << "es_ES" << 0x01840096u << "Altura al suelo trasera";
        QTest::newRow("ja") << "ja_JP" << uint(engineSpeed) << "エンジン回転数";
        QTest::newRow("ja corner") << "ja_JP" << brakePressureFrontLeft << "ブレーキ圧 左前";
        QTest::newRow("zh event") << "zh_CN" << 0x21000003u << "完成一圈";
    }
    void shippedNamesFollowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(uint, id);
        auto m = makeLoadedChannelManager(corvak::test::generatedChannelDatabase(), freshPath("prefs.db"));
        QVERIFY(m->ready());
        // The language is changed on a manager that is already loaded, so the names come from the
        // reload that setLanguage() makes.
        m->setLanguage(locale);
        QTEST(m->name(id), "name");
    }

    // Every shipped channel and event is named in every language the registry
    // reads, and no English instance word is left in a Japanese or Chinese name.
    void shippedChannelSetIsTranslated()
    {
        // Faults are gathered and reported together at the end, so that one run names each missing
        // or untranslated entry.
        QStringList faults;
        {
            // A connection with its own name leaves the default connection, which the registry
            // uses, untouched. The inner block makes the database handle and the query go out of
            // scope before removeDatabase() is called; Qt warns about a connection still in use
            // otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "shipped");
            db.setDatabaseName(corvak::test::generatedChannelDatabase());
            // The generated file also serves other tests, so it is opened for reading only.
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            QVERIFY(db.open());
            QSqlQuery q(db);
            // The first half pairs each channel with each language except English and keeps the
            // pairs without a name. The second half lists Japanese and Chinese names that contain
            // a lower-case Latin letter. GLOB respects case, so abbreviations in capitals are not
            // reported.
            QVERIFY(
                q.exec("SELECT l.code, c.name FROM channels c CROSS JOIN languages l WHERE l.code <> 'en' "
                       "AND NOT EXISTS (SELECT 1 FROM channel_names n WHERE n.qualified_id = c.qualified_id "
                       "AND n.language_code = l.code) "
                       "UNION ALL SELECT language_code, name FROM channel_names "
                       "WHERE language_code IN ('ja', 'zh') AND name GLOB '*[a-z]*'"));
            while (q.next())
                faults << q.value(0).toString() + ": " + q.value(1).toString();
            // The inner query sorts the codes so that they can be compared as one text. A language
            // added to the database has to be added to the expected list as well.
            QVERIFY(q.exec("SELECT group_concat(code) FROM (SELECT code FROM languages ORDER BY code)"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("de,en,es,fr,ja,zh"));
        }
        QSqlDatabase::removeDatabase("shipped");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // ---- safety and faults ---------------------------------------------------------------

    void missingDatabaseIsReportedNotCreated()
    {
        // Only a path: no file is written there yet.
        const QString path = freshPath("channels.db");
        auto m = std::make_unique<ChannelManager>(QString(), "en");
        m->setChannelsDatabaseFilePath(path);
        m->setPreferencesDatabaseFilePath(freshPath("prefs.db"));
        LoadRecorder recorder(*m);
        QSignalSpy errors(m.get(), &ChannelManager::userErrorMessage);
        m->loadFixedChannelsFromDatabaseFile();
        // The error is the single step. Neither the models nor the ready state are touched when
        // there is nothing to read.
        QCOMPARE(recorder.steps, QStringList{"error"});
        QCOMPARE(
            errors.at(0).at(0).toString(),
            QStringLiteral(
                "Unable to load channels. Please try writing to a device, reading back and then saving."));
        QVERIFY(!m->ready());
        // SQLite creates a missing file when it opens one for writing. Neither the failed load nor
        // this query may do so, as an empty database left behind would hide that the real one is
        // missing.
        m->sqlQuery("SELECT 1");
        QVERIFY(m->sqlError() != QStringLiteral("OK"));
        QVERIFY(!QFileInfo::exists(path));

        // Once the file is there, the next load reads it.
        writeSmallChannelDatabase(path);
        m->loadFixedChannelsFromDatabaseFile();
        QVERIFY(m->ready());
        QCOMPARE(m->name(engineSpeed), QStringLiteral("Engine Speed"));
    }

    void unreadableDatabaseKeepsFormerRecords()
    {
        auto m = makeLoadedChannelManager(writeSmallChannelDatabase(freshPath("channels.db")));
        const QString garbage = freshPath("garbage.db");
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of the same letter: the file exists and has content, but it lacks the header
        // of an SQLite database.
        file.write(QByteArray(4096, 'x'));
        file.close();
        m->setChannelsDatabaseFilePath(garbage);
        QSignalSpy errors(m.get(), &ChannelManager::userErrorMessage);
        m->loadFixedChannelsFromDatabaseFile();
        QCOMPARE(errors.size(), 1);
        // Readiness is lost, but the names and rows of the former load still answer, so the
        // display does not go blank. Callers that need current records have to look at ready().
        QVERIFY(!m->ready());
        QCOMPARE(m->name(engineSpeed), QStringLiteral("Engine Speed"));
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), 13);
    }

    void debugQueryOnlyReads()
    {
        const QString prefs = freshPath("prefs.db");
        auto m = makeLoadedChannelManager(writeSmallChannelDatabase(freshPath("channels.db")), prefs);
        // Two successful queries follow, yet one signal is expected: it is sent when the text
        // changes, not once per query.
        QSignalSpy errors(m.get(), &ChannelManager::sqlErrorChanged);
        m->sqlQuery("SELECT name FROM base WHERE base_id = 100");
        QCOMPARE(m->sqlError(), QStringLiteral("OK"));
        QCOMPARE(m->queryResult()->rowCount(), 1);
        QCOMPARE(m->queryResult()->index(0, 0).data().toString(), QStringLiteral("Engine Speed"));
        m->sqlQuery("SELECT count(*) FROM prefs.export_enabled");
        QCOMPARE(m->sqlError(), QStringLiteral("OK"));
        QCOMPARE(errors.size(), 1);

        const QString attached = freshPath("attached.db");
        // Each statement would change a table, the set of attached files or a setting of the
        // connection. Switching query_only off is among them, since it would open the way for the
        // others. A refusal is seen by an error text other than "OK".
        const QStringList refused{"DROP TABLE enums",
                                  "DELETE FROM units",
                                  "INSERT INTO prefs.export_enabled VALUES (1)",
                                  QStringLiteral("ATTACH DATABASE '%1' AS x").arg(attached),
                                  "DETACH DATABASE prefs",
                                  "PRAGMA query_only=0",
                                  "PRAGMA prefs.journal_mode=DELETE",
                                  "CREATE TABLE t (x)"};
        for (const QString &statement : refused) {
            m->sqlQuery(statement);
            QVERIFY2(m->sqlError() != QStringLiteral("OK"), qPrintable(statement));
        }
        // The refused ATTACH must not even have created its file.
        QVERIFY(!QFileInfo::exists(attached));
        // The DELETE has had no effect: the ten units are still there.
        m->sqlQuery("SELECT count(*) FROM units");
        QCOMPARE(m->queryResult()->index(0, 0).data().toInt(), 10);
        m->sqlQuery("PRAGMA table_info(base)");
        QCOMPARE(m->sqlError(), QStringLiteral("OK"));

        // The registry itself still writes its preferences, also while a large result is shown.
        m->setExportEnabled(engineSpeed, true);
        QVERIFY(m->exportEnabled(engineSpeed));
        // The join multiplies the 1000 numbers with the rows of export_enabled. Exactly one
        // channel is enabled at this point, so the result has 1000 rows; enabling another one
        // before this would change the count.
        m->sqlQuery("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1000) "
                    "SELECT x, channel_id FROM n, prefs.export_enabled");
        QCOMPARE(m->queryResult()->rowCount(), 1000);
        QElapsedTimer writing;
        writing.start();
        // The result above is still held by the model. If its statement kept a read lock, this
        // write would have to wait for it, which the elapsed time would show.
        m->setExportEnabled(driveSpeed, true);
        QVERIFY(m->exportEnabled(driveSpeed));
        QVERIFY(writing.elapsed() < 2000); // no wait for a lock held by the debug query
        // A reload reads the preferences from the file again, so the setting was really stored.
        // Enumeration 3 is still found because the DROP TABLE was refused.
        m->loadFixedChannelsFromDatabaseFile();
        QVERIFY(m->exportEnabled(engineSpeed));
        QCOMPARE(m->enumName(3), QStringLiteral("EngineState"));
    }

    // The debug query runs on the GUI thread: a runaway query is stopped, a
    // huge result cut, and the result says which; the registry writes on.
    void debugQueryIsBounded()
    {
        auto m = makeLoadedChannelManager(writeSmallChannelDatabase(freshPath("channels.db")));
        // In milliseconds. The recursion below has no end condition and count(*) never yields a
        // row, so only the time limit can stop it.
        m->setDebugQueryTimeLimit(200);
        m->sqlQuery("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
                    "SELECT count(*) FROM n");
        QVERIFY2(m->sqlError().startsWith("Stopped after 200 ms"), qPrintable(m->sqlError()));

        m->setDebugQueryTimeLimit(120000); // the row bound alone, also on a slow machine
        // The query would give 200000 rows, twice the row bound, and ends by itself if that bound
        // does not take effect.
        m->sqlQuery("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 200000) "
                    "SELECT x FROM n");
        const int rows = m->queryResult()->rowCount();
        // The cut need not fall on exactly 100000, as rows are fetched in blocks; the message must
        // state the number really shown.
        QVERIFY2(rows >= 100000 && rows < 101000, qPrintable(QString::number(rows)));
        QCOMPARE(m->sqlError(), QStringLiteral("Cut at %1 rows").arg(rows));
        m->setExportEnabled(engineSpeed, true);
        QVERIFY(m->exportEnabled(engineSpeed));

        // The notice about a cut result belongs to one query and must not stay after the next.
        m->sqlQuery("SELECT 1");
        QCOMPARE(m->sqlError(), QStringLiteral("OK"));
    }

    void untrustedSchemaAndBoundValues()
    {
        // A preferences path with a quote is taken literally by the attach.
        const QString prefs = freshPath("team's prefs.db");
        // The apostrophe in the path would end an SQL string literal early if it were pasted into
        // the ATTACH statement. The file must exist under its exact name afterwards.
        auto m = makeLoadedChannelManager(writeSmallChannelDatabase(freshPath("channels.db")), prefs);
        QVERIFY(m->ready());
        QVERIFY(QFileInfo::exists(prefs));
        // The default connection is the one the registry loads through, so the setting is read
        // where it counts. With trusted_schema at 0, SQLite keeps views and triggers stored in the
        // file from calling functions that are not marked as harmless.
        QSqlQuery pragma(QSqlDatabase::database());
        QVERIFY(pragma.exec("PRAGMA trusted_schema"));
        QVERIFY(pragma.next());
        QCOMPARE(pragma.value(0).toInt(), 0);
    }

    void unsafeTablePrefixLoadsNothing()
    {
        const QString db = writeSmallChannelDatabase(freshPath("channels.db"));
        // Has to be announced before the manager is built. Qt Test also fails the test when the
        // announced warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid channel table prefix"));
        // The first argument becomes part of table names, which SQL cannot take as bound values.
        // It is therefore checked, and a prefix with other characters is not used.
        ChannelManager m("x; DROP TABLE units; --", "en");
        m.setChannelsDatabaseFilePath(db);
        m.setPreferencesDatabaseFilePath(freshPath("prefs.db"));
        m.loadFixedChannelsFromDatabaseFile();
        // The channel list is empty, without even the placeholder, while the units still load
        // because their table carries no prefix.
        QCOMPARE(m.fixedChannelsAndEvents()->rowCount(), 0);
        QCOMPARE(m.allUnits()->rowCount(), 10);
        // The second load reads the units from the file again, which shows that the DROP TABLE in
        // the prefix was not run by the first one.
        m.loadFixedChannelsFromDatabaseFile();
        QCOMPARE(m.allUnits()->rowCount(), 10);
    }

    void channelDatabaseReplacedFromBytes()
    {
        // A folder of its own, so that the listing below sees nothing but this database and what
        // the replacement may leave beside it.
        const QString target = m_dir.filePath("replace/channels.db");
        auto m = makeLoadedChannelManager(writeSmallChannelDatabase(target));
        QFile generated(corvak::test::generatedChannelDatabase());
        QVERIFY(generated.open(QIODevice::ReadOnly));
        LoadRecorder recorder(*m);
        // Replacing the file from bytes goes through the same steps as an ordinary reload, so
        // listeners need no special case.
        m->loadFixedChannelsFromDatabaseData(generated.readAll());
        QCOMPARE(recorder.steps, QStringList({"ready=0", "reset", "properties", "ready=1"}));
        QCOMPARE(m->name(0x01000065), QStringLiteral("Engine Speed Limit"));
        // The size is compared with the source file to show that the bytes on disk, and not just
        // the records in memory, were replaced.
        QCOMPARE(m->getChannelsDatabaseAsBytes().size(),
                 QFileInfo(corvak::test::generatedChannelDatabase()).size());
        // No temporary file stays behind.
        QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList({"channels.db*"}, QDir::Files).size(), 1);

        // Bytes that are no database leave the current one in place.
        QSignalSpy ready(m.get(), &ChannelManager::readyChanged);
        // An error page and an empty answer are what a failed download may deliver.
        m->loadFixedChannelsFromDatabaseData(QByteArray("<html>not found</html>"));
        m->loadFixedChannelsFromDatabaseData(QByteArray());
        // The bytes are rejected before readiness is withdrawn: no signal is sent, and both the
        // loaded records and the file remain those of the last good replacement.
        QCOMPARE(ready.size(), 0);
        QCOMPARE(m->name(0x01000065), QStringLiteral("Engine Speed Limit"));
        QCOMPARE(m->getChannelsDatabaseAsBytes().size(),
                 QFileInfo(corvak::test::generatedChannelDatabase()).size());
    }
};

CORVAK_TEST_MAIN(TestChannelManager)
#include "tst_channelmanager.moc"
