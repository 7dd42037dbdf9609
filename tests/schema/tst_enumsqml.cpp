/*
 * Compares a QML file of enums with the protobuf descriptors, once as text and once as values that
 * a QML engine evaluates. The text check reads the file from the resources and compares enum names
 * and their order. The value checks build small QML objects whose properties read the enums, then
 * fetch those properties from C++. Descriptors supply the expected numbers for the schema's enums,
 * while the enums that follow them are checked against literal lists.
 */
#include "testenvironment.h"

#include "constants.pb.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <memory>

// The generated Enums singleton, loaded from the embedded module tree the way
// the program's QML imports it, must repeat constants.proto exactly.
class TestEnumsQml : public QObject
{
    Q_OBJECT

    static const google::protobuf::FileDescriptor *constantsFile()
    {
        // Any enum of a file leads to its file descriptor, and from there to all the other enums
        // in it.
        return api::EnumReflectionAnchor_descriptor()->file();
    }

    // Returns an empty string if the resource can't be opened, so a caller has to test for that
    // before reading the lines.
    static QString enumsText()
    {
        QFile file(":/modules/Corvak/UIComponents/Enums.qml");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // Creates an object from QML source that imports Corvak.UIComponents.
    std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &body)
    {
        // create() returns null when the source has errors. They are logged here because the
        // component that holds them ends with this function, and the caller then sees just a null
        // pointer. The object itself lives on and belongs to the caller, who must declare the
        // engine before it so that the engine is destroyed last.
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Corvak.UIComponents\n" + body, QUrl("qrc:/test.qml"));
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    }

private slots:
    void fileLayout()
    {
        const QString text = enumsText();
        QVERIFY(!text.isEmpty());
        const QStringList lines = text.split('\n');
        QVERIFY(lines.first().startsWith("//"));
        QVERIFY(lines.first().contains("export_qml_enums"));
        QVERIFY(lines.contains("pragma Singleton"));
        QVERIFY(lines.contains("import QtQuick"));
        QVERIFY(lines.contains("QtObject {"));

        QStringList declared;
        // Matches when the enum's name and its opening brace stand alone on one line, and captures
        // the name.
        static const QRegularExpression enumLine("^\\s*enum (\\w+) \\{$");
        for (const QString &line : lines) {
            const auto match = enumLine.match(line);
            if (match.hasMatch())
                declared << match.captured(1);
        }
        QStringList expected;
        for (int i = 0; i < constantsFile()->enum_type_count(); ++i)
            expected << QString::fromStdString(constantsFile()->enum_type(i)->name());
        // A fixed count, so adding an enum to the schema or removing one fails here until the
        // number is changed.
        QCOMPARE(expected.size(), 58);
        // These names are not taken from the descriptor. They must follow the schema's enums in
        // this order, which makes 58 + 27 = 85 declarations in all.
        expected << QStringList{"SpeedControlMode",
                                "RetarderMode",
                                "DynoType",
                                "VehicleDriveType",
                                "SpeedControlUnits",
                                "RampType",
                                "AutoStartType",
                                "DynoControlMode",
                                "DriveTestEndMethod",
                                "PodPosition",
                                "DynoMode",
                                "DriveTestMode",
                                "HubFrequencyFilter",
                                "TargetControl",
                                "ControlRate",
                                "HubDirection",
                                "FanProfileMode",
                                "AtmosphericCorrectionMode",
                                "FuelType",
                                "EngineType",
                                "SparkMode",
                                "EngineTorqueCalculation",
                                "ChristmasTreeSequence",
                                "UserLevel",
                                "UiScreenArea",
                                "UiPageId",
                                "VcuGaugeType"};
        // Comparing lists checks the order as well, and would also show a missing, extra or
        // repeated enum.
        QCOMPARE(declared, expected);

        // The alias option survives as a comment inside VersionNumber only.
        const int version = text.indexOf("enum VersionNumber {");
        const int alias = text.indexOf("//option allow_alias = true,");
        QVERIFY(version >= 0);
        QVERIFY(alias > version);
        // An enum body has no inner braces, so the first closing brace after its start is its end.
        QVERIFY(alias < text.indexOf('}', version));
        QCOMPARE(text.count("allow_alias"), 1);
        // \s* also crosses line breaks. A reserved number stays behind as a comment, which is why
        // EngineRPM has the number 2 further down.
        QVERIFY(
            text.contains(QRegularExpression("enum SpeedControlMode \\{\\s*DynoRPM = 0,\\s*//reserved 1,")));
    }

    // Every value of every constants.proto enum, read in QML as Enums.<Enum>.<Value>.
    void everySchemaValueInQml()
    {
        QQmlEngine engine;
        // The engine looks for Corvak.UIComponents in the directory Corvak/UIComponents below this
        // path.
        engine.addImportPath("qrc:/modules");
        // Collects all expressions into one array literal, so a single component evaluates them
        // together. The three lists grow in step, and an index means the same value in each.
        // JavaScript ignores the comma after the last element, so the length stays right.
        QByteArray list;
        QList<int> expected;
        QStringList names;
        const auto *file = constantsFile();
        for (int i = 0; i < file->enum_type_count(); ++i) {
            const auto *e = file->enum_type(i);
            for (int v = 0; v < e->value_count(); ++v) {
                const std::string expr = "Enums." + e->name() + "." + e->value(v)->name();
                list += QByteArray::fromStdString(expr) + ",\n";
                expected << e->value(v)->number();
                names << QString::fromStdString(expr);
            }
        }
        // Guards against a loop that compares too little, and changes along with the schema.
        QCOMPARE(expected.size(), 272);
        auto object = create(engine, "QtObject { property var values: [" + list + "] }");
        QVERIFY(object);
        const QVariantList values = object->property("values").toList();
        QCOMPARE(values.size(), expected.size());
        for (qsizetype i = 0; i < values.size(); ++i) {
            // A name unknown to QML reads as undefined and arrives as an invalid variant. Its
            // toInt() would be 0 and match enumerators that are 0, so validity is tested first.
            QVERIFY2(values[i].isValid() && values[i].toInt() == expected[i],
                     qPrintable(names[i] + " is " + values[i].toString()));
        }
    }

    void furtherEnumsInQml_data()
    {
        // Written without the leading "Enums.", which the test adds.
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("number");
        QTest::newRow("after a reserved number") << "SpeedControlMode.EngineRPM" << 2;
        // FrontRoller is 157 and RearRoller 158, though they are not declared next to each other
        // in that order.
        QTest::newRow("declared out of order") << "PodPosition.FrontRoller" << 157;
        QTest::newRow("declared last") << "PodPosition.RearRoller" << 158;
        QTest::newRow("after a gap") << "FuelType.Methanol" << 5;
        QTest::newRow("underscore in a name") << "VehicleDriveType.DriveTypeAuto_DontUseAnymore" << 0;
        QTest::newRow("main area") << "UiPageId.DataPage4" << 1004;
        QTest::newRow("footer") << "UiPageId.FooterLighting" << 2002;
        QTest::newRow("first set-up page") << "UiPageId.SecuritySystemSetup" << 3001;
        QTest::newRow("last set-up page") << "UiPageId.CalendarPage" << 3034;
        QTest::newRow("spelled as given") << "VcuGaugeType.VcuDialGaue" << 1;
        QTest::newRow("long enum") << "AtmosphericCorrectionMode.CorrectionHRT1" << 10;
        QTest::newRow("control rate order") << "ControlRate.ControlRate17ms" << 7;
    }

    void furtherEnumsInQml()
    {
        QFETCH(QString, expression);
        QFETCH(int, number);
        // Each row gets its own engine, so nothing carries over from one expression to the next.
        QQmlEngine engine;
        engine.addImportPath("qrc:/modules");
        auto object = create(engine, "QtObject { property var value: Enums." + expression.toUtf8() + " }");
        QVERIFY(object);
        QCOMPARE(object->property("value").toInt(), number);
    }

    // serial.proto stays out of the singleton.
    void serialEnumsAbsent()
    {
        QQmlEngine engine;
        engine.addImportPath("qrc:/modules");
        // A member that the singleton lacks reads as undefined and raises no error, so the object
        // is still created and both comparisons give false.
        auto object = create(engine, "QtObject { property bool bitRate: Enums.CanBitRate !== undefined\n"
                                     "property bool messageId: Enums.SerialMessageId !== undefined }");
        QVERIFY(object);
        QCOMPARE(object->property("bitRate").toBool(), false);
        QCOMPARE(object->property("messageId").toBool(), false);
    }
};

CORVAK_TEST_MAIN(TestEnumsQml)
#include "tst_enumsqml.moc"
