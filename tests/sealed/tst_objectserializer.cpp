/*
 * Saves the properties of a small QML object as sealed JSON through ObjectSerializer, then checks
 * the stored JSON and what a load puts back. Loads go into a newly built object with default
 * values, so edited values found there must have come from the file. Damaged, absent or unparsable
 * files must make the load fail and leave those defaults alone.
 */
#include "alterfile.h"
#include "objectserializer.h"
#include "sealedbytes.h"
#include "testenvironment.h"

#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace {

// A style-like QML object: plain values, a function and an unset var.
const QByteArray styleQml = R"(
import QtQuick
QtObject {
    objectName: "style"
    property color accent: "#123456"
    property int size: 3
    property real ratio: 0.25
    property string label: "Grid"
    property bool dark: true
    property var handler: function() { return 1 }
    property var unset
})";

} // namespace

class TestObjectSerializer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // A member, so that it outlives the objects the tests create in it.
    QQmlEngine m_engine;

    // Builds an independent object with the defaults on each call. QML errors are logged and give
    // a null result.
    std::unique_ptr<QObject> style()
    {
        QQmlComponent component(&m_engine);
        component.setData(styleQml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    }

    // Bypasses the serializer's own load, so a mistake made alike in saving and loading would
    // still show. An unreadable file gives an empty object.
    QJsonObject savedJson(const QString &name)
    {
        QByteArray plain;
        if (!readSealedFile(m_dir.filePath(name), plain))
            return {};
        return QJsonDocument::fromJson(plain).object();
    }

private slots:
    void roundTrip()
    {
        ObjectSerializer serializer(m_dir.path());
        auto saved = style();
        QVERIFY(saved);
        saved->setObjectName("edited");
        saved->setProperty("accent", QColor("#abcdef"));
        saved->setProperty("size", 9);
        saved->setProperty("dark", false);
        serializer.save(saved.get(), "style.json");

        const QJsonObject json = savedJson("style.json");
        QCOMPARE(json.value("objectName").toString(), "edited");
        QCOMPARE(json.value("size").toInt(), 9);
        // A function and an undefined value are left out of the JSON altogether, not stored as
        // null.
        QVERIFY(!json.contains("handler"));
        QVERIFY(!json.contains("unset"));

        auto loaded = style();
        QVERIFY(serializer.load(loaded.get(), "style.json"));
        QCOMPARE(loaded->objectName(), "edited");
        QCOMPARE(loaded->property("accent").value<QColor>(), QColor("#abcdef"));
        QCOMPARE(loaded->property("size").toInt(), 9);
        QCOMPARE(loaded->property("ratio").toDouble(), 0.25);
        QCOMPARE(loaded->property("dark").toBool(), false);
    }

    // A null member keeps the default 3, while "label" beside it is applied. The key "other"
    // matches no property and does not make the load fail.
    void nullMembersLeaveTheirProperties()
    {
        QVERIFY(writeSealedFile(m_dir.filePath("partial.json"),
                                R"({"size": null, "label": "Logging", "other": 1})"));
        ObjectSerializer serializer(m_dir.path());
        auto object = style();
        QVERIFY(serializer.load(object.get(), "partial.json"));
        QCOMPARE(object->property("size").toInt(), 3);
        QCOMPARE(object->property("label").toString(), "Logging");
    }

    void refusedFilesLeaveTheObject_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("tampered") << "tampered";
        QTest::newRow("cleared") << "cleared";
        QTest::newRow("not json") << "not json";
    }
    void refusedFilesLeaveTheObject()
    {
        QFETCH(QString, kind);
        ObjectSerializer serializer(m_dir.path());
        auto source = style();
        QVERIFY(source);
        source->setProperty("size", 42);
        serializer.save(source.get(), "s.json");
        const QString path = m_dir.filePath("s.json");
        if (kind == "tampered") {
            QVERIFY(alterFileByte(path, 25));
        } else if (kind == "cleared") {
            serializer.clear("s.json");
            QVERIFY(!QFile::exists(path));
            // The second call runs with the file already gone, so clearing must cope with that.
            serializer.clear("s.json");
        } else {
            // Sealed properly, so it gets through the container check and fails only as JSON.
            QVERIFY(writeSealedFile(path, "{ not json"));
        }
        auto target = style();
        QVERIFY(!serializer.load(target.get(), "s.json"));
        // The file was saved with 42, so 3 shows that nothing of it was applied.
        QCOMPARE(target->property("size").toInt(), 3);
        QCOMPARE(target->objectName(), "style");
    }
};

CORVAK_TEST_MAIN(TestObjectSerializer)
#include "tst_objectserializer.moc"
