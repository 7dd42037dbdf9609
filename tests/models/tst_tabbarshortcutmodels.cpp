/*
 * Checks a tab bar model, a keyboard shortcut model and the generic record list template. The tab
 * bar model holds plain value items and is reset when an icon changes, whereas the record lists
 * hold QObject records whose properties become roles. An edit to the shortcut model only emits a
 * request and leaves the record alone, while the list of Series records writes it. The shortcut
 * model also derives a map from name to key out of its rows and publishes it when its content
 * changes.
 */
#include "cvtabbarmodel.h"
#include "keyboardshortcuts.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Returns a heap object without a parent, so the caller must pass it on; the tests hand it
// straight to appendRecord.
KeyboardShortcut *shortcut(const QString &name, uint key)
{
    auto *s = new KeyboardShortcut;
    s->set_name(name);
    s->set_description(name + " description");
    s->set_key(key);
    s->set_keyName(QString::number(key));
    return s;
}

TabBarItem tab(const QString &name)
{
    TabBarItem item;
    item.name = name;
    item.leftIconImageFile = name + ".png";
    item.leftIconMaxSize = 16;
    return item;
}

// A record that the list itself edits.
class Series : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int seriesId MEMBER m_seriesId)
    Q_PROPERTY(QString title MEMBER m_title)
public:
    // The order of the property declarations fixes the roles: seriesId gets 256 and title 257.
    int m_seriesId = 0;
    QString m_title;
};

} // namespace

class TestTabBarShortcutModels : public QObject
{
    Q_OBJECT
private slots:
    void tabBarRolesAndDisplay()
    {
        CvTabBarModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItems({tab("Grid"), tab("Plots")});
        QCOMPARE(model.rowCount(), 2);
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.value(256), "leftIconImageFile");
        QCOMPARE(roles.value(258), "name");
        QCOMPARE(roles.value(263), "rightFontIconColor");
        QCOMPARE(model.data(model.index(1), Qt::DisplayRole).toString(), "Plots");
        QCOMPARE(model.data(model.index(0), 256).toString(), "Grid.png");
        QCOMPARE(model.data(model.index(0), 259).toDouble(), 16.0);
        QVERIFY(!model.data(model.index(0), Qt::DecorationRole).isValid());
        QVERIFY(!model.data(QModelIndex(), 258).isValid());
    }

    void tabBarIconUpdates()
    {
        CvTabBarModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItems({tab("Grid"), tab("Plots")});
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // For two tabs, 2 is the first index past the end and -1 lies before the start. Both must
        // be ignored without a reset.
        for (int outside : {2, -1}) {
            model.updateRightIcon(outside, "x.png", 9);
            model.updateRightFontIcon(outside, "\ue000", "red", 9);
        }
        QCOMPARE(resets.size(), 0);
        QVERIFY(model.items().at(1).rightIconImageFile.isEmpty());

        model.updateRightIcon(1, "busy.png", 12);
        // An icon update resets the whole model instead of emitting dataChanged, so indexes held
        // from before are no longer valid and the checks fetch new ones.
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.data(model.index(1), 257).toString(), "busy.png");
        QCOMPARE(model.data(model.index(1), 260).toDouble(), 12.0);
        model.updateRightFontIcon(0, "\ue001", "#ff0000", 10);
        QCOMPARE(model.data(model.index(0), 262).toString(), "\ue001");
        QCOMPARE(model.data(model.index(0), 263).toString(), "#ff0000");
        // Role 260 is the size for both kinds of right icon: the image update set it to 12 on tab
        // 1, the font icon update to 10 on tab 0.
        QCOMPARE(model.data(model.index(0), 260).toDouble(), 10.0);
    }

    void shortcutRolesAndData()
    {
        KeyboardShortcuts model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appendRecord(shortcut("talk", Qt::Key_F1));
        const QHash<int, QByteArray> roles = model.roleNames();
        // Only the four shortcut properties become roles; objectName, which each QObject inherits,
        // gets none.
        QCOMPARE(roles.size(), 4);
        QCOMPARE(roles.value(256), "name");
        QCOMPARE(roles.value(257), "description");
        QCOMPARE(roles.value(258), "key");
        QCOMPARE(roles.value(259), "keyName");
        QCOMPARE(model.data(model.index(0), 258).toUInt(), uint(Qt::Key_F1));
        QCOMPARE(model.getRowRoleData(0, "description").toString(), "talk description");
        QVERIFY(!model.getRowRoleData(0, "nothing").isValid());
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!model.getRowRoleData(1, "name").isValid());
        QVERIFY(model.flags(model.index(0)) & Qt::ItemIsEditable);
        QVERIFY(!(model.flags(QModelIndex()) & Qt::ItemIsEditable));
    }

    void editsAreRequestedNotApplied()
    {
        KeyboardShortcuts model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appendRecord(shortcut("talk", Qt::Key_F1));
        QSignalSpy requests(&model, &ListModelSignals::changeRequested);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

        // The result is false although the request goes out, because nothing has been stored.
        // Callers cannot use it to tell a forwarded edit from a rejected one.
        QVERIFY(!model.setData(model.index(0), uint(Qt::Key_F2), 258));
        QVERIFY(!model.setRowRoleData(0, "Push to talk", "description"));
        QVERIFY(!model.setData(model.index(0), 1, Qt::EditRole)); // below the record roles
        QVERIFY(!model.setData(model.index(3), 1, 256));          // past the last row
        QVERIFY(!model.setRowRoleData(0, 1, "nothing"));

        // Of the five calls only the first two name an existing row and a record role. A request
        // carries the row, the role name rather than its number, and the wanted value.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0), (QVariantList{0, "key", uint(Qt::Key_F2)}));
        QCOMPARE(requests.at(1), (QVariantList{0, "description", "Push to talk"}));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(model.records().at(0)->key(), uint(Qt::Key_F1));
    }

    void writingListEditsItsRecords()
    {
        ListModel<Series, 0> model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The factory supplies the missing records, two of them here as the list starts empty.
        model.resizeRecords(2, [] { return new Series; });
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{256, "seriesId"}, {257, "title"}}));
        QSignalSpy requests(&model, &ListModelSignals::changeRequested);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(1), 7, 256));
        QCOMPARE(model.recordAt(1)->m_seriesId, 7);
        QCOMPARE(changes.size(), 1);
        QVERIFY(!model.setRowRoleData(0, "speed", "title")); // written, still false
        QCOMPARE(model.getRowRoleData(0, "title").toString(), "speed");
        // Series has two properties, so 257 is the last record role and 258 is refused.
        QVERIFY(!model.setData(model.index(0), 1, 258));
        QCOMPARE(requests.size(), 0);

        // A QPointer turns null once its object is destroyed, so it shows that shrinking deletes
        // the surplus record at once. An empty factory is acceptable there because no record has
        // to be created.
        QPointer<Series> surplus = model.recordAt(1);
        model.resizeRecords(1, {});
        QVERIFY(surplus.isNull());
    }

    void shortcutMapFollowsRows()
    {
        KeyboardShortcuts model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy published(&model, &KeyboardShortcuts::shortcutsChanged);
        model.appendRecord(shortcut("talk", Qt::Key_F1));
        model.appendRecord(shortcut("mute", Qt::Key_M));
        model.appendRecord(shortcut("talk", Qt::Key_T)); // the later one wins
        // Each append alters the map: talk is added, mute is added, then talk moves from F1 to T.
        // Three rows thus leave two entries.
        QCOMPARE(published.size(), 3);
        const QVariantMap expected{{"talk", uint(Qt::Key_T)}, {"mute", uint(Qt::Key_M)}};
        QCOMPARE(model.shortcuts(), expected);
        QCOMPARE(published.last().first().toMap(), expected);

        // A row change that leaves every name and key as it was publishes nothing.
        model.records().at(0)->set_description("changed");
        // Emitted by hand to present the model with a row change; the direct rebuild after it must
        // stay silent too.
        emit model.dataChanged(model.index(0), model.index(0));
        model.updateShortcutMap();
        QCOMPARE(published.size(), 3);

        model.removeRecords(2, 1);
        // With the later talk row gone, the earlier one shows through again, so the map is rebuilt
        // from the remaining rows instead of just losing the name.
        QCOMPARE(model.shortcuts().value("talk").toUInt(), uint(Qt::Key_F1));
        model.clearRecords();
        QVERIFY(model.shortcuts().isEmpty());
        // Three appends, one removal and one clear make five; clearing two rows publishes once.
        QCOMPARE(published.size(), 5);
    }
};

// Needs no GUI application, even though the tests handle icon names and colours, because the
// models pass these on as plain strings.
QTEST_GUILESS_MAIN(TestTabBarShortcutModels)
#include "tst_tabbarshortcutmodels.moc"
