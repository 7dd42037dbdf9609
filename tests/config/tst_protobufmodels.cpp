/*
 * Checks two Qt models that expose protobuf messages: one shows a repeated message field as list
 * rows, the other shows scalar fields as map entries that QML can edit. Both tests keep one model
 * alive while swapping messages under it, so each step starts from the state the previous one
 * left. Map edits go through a real QML engine, and the test then reads the result from the
 * protobuf object.
 */
#include "configfixture.h"
#include "protobuflistmodel.h"
#include "protobufmapmodel.h"
#include "testenvironment.h"
#include "testmessages.pb.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// Runs a QML statement with the map as the context property "map".
void runQml(ProtobufMapModel *map, const QByteArray &statement)
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("map", map);
    QQmlComponent component(&engine);
    // The statement runs inside create(), since Component.onCompleted fires before that call
    // returns, so callers can check its effects right after runQml().
    component.setData("import QtQml\nQtObject { Component.onCompleted: { " + statement + " } }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
}

} // namespace

class TestProtobufModels : public QObject
{
    Q_OBJECT
private slots:
    void listModel()
    {
        auto m = std::make_shared<configtest::AllTypes>();
        m->add_leaves()->set_label("a");
        m->add_leaves()->set_big(7);
        ProtobufListModel model;
        configtest::ModelRecorder recorder(&model);
        model.setMessage(m, "leaves");
        QCOMPARE(recorder.take(), QStringList({"reset"}));
        QCOMPARE(model.length(), 2);
        // Roles for the singular fields only: big, label (values is repeated).
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{256, "big"}, {257, "label"}}));
        QCOMPARE(model.data(model.index(0), 257), QVariant("a"));
        QCOMPARE(model.data(model.index(1), 256), QVariant(quint64(7)));
        QVERIFY(!model.data(model.index(1), 258).isValid());

        // Must come before the call that warns; the test also fails if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg, "Could not find repeated field: nope");
        model.setMessage(m, "nope");
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.length(), 0);
        QVERIFY(model.roleNames().isEmpty());

        QTest::ignoreMessage(QtWarningMsg, "Not a repeated message field: d");
        model.setMessage(m, "d");
        QCOMPARE(model.rowCount(), 0);

        // The failed lookup left the model empty, so it is refilled to give clear() rows to
        // remove.
        model.setMessage(m, "leaves");
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.length(), 0);
    }

    void mapModelWritesBack()
    {
        auto m = std::make_shared<configtest::AllTypes>();
        m->set_s("before");
        ProtobufMapModel map;
        // Attached before setMessage() so that any signal sent while filling would be counted.
        QSignalSpy edited(&map, &ProtobufMapModel::userEdited);
        map.setMessage(m);
        QVERIFY(map.valid());
        QCOMPARE(map.value("s"), QVariant("before"));
        QVERIFY(!map.contains("leaf") && !map.contains("doubles"));
        QCOMPARE(edited.count(), 0); // filling the map is no edit

        runQml(&map, "map.u32 = 42; map.s = 'after';");
        QCOMPARE(m->u32(), 42u);
        QCOMPARE(m->s(), "after");
        // One signal per assignment: two statements, two edits.
        QCOMPARE(edited.count(), 2);

        // Entries of an earlier message stay; writing one the new message lacks changes nothing.
        auto leaf = std::make_shared<configtest::Leaf>();
        map.setMessage(leaf);
        // The text must match exactly, including the double space and the quotes.
        QTest::ignoreMessage(QtWarningMsg, "Could not find field:  \"u32\"");
        runQml(&map, "map.u32 = 1;");
        QCOMPARE(edited.count(), 2);

        // A message without scalar fields leaves the map as it is.
        const int keys = int(map.keys().size());
        map.setMessage(std::make_shared<api::Channels>());
        QVERIFY(map.valid());
        QCOMPARE(int(map.keys().size()), keys);
        map.setMessage(nullptr);
        QVERIFY(!map.valid());
    }
};

CORVAK_TEST_MAIN(TestProtobufModels)
#include "tst_protobufmodels.moc"
