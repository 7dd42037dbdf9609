/*
 * Runs SiftModelFilter over a small named list and reads back which rows it shows and in what
 * order. A new pattern sorts the rows at once, while hiding the rows that do not match waits for a
 * delay timer; settle() brings that second step forward. The remaining tests cover hidden ids,
 * empty values, the mapping between source and filtered rows, and setters that report changes.
 */
#include "testenvironment.h"

#include "siftmodelfilter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {

// The test model has to publish these numbers in roleNames(), since the filter is told its roles
// by name.
constexpr int NameRole = Qt::UserRole + 1;
constexpr int IdRole = Qt::UserRole + 2;
constexpr int ValueRole = Qt::UserRole + 3;

// A list model with a name, an id and a value role.
class NamedModel : public QStandardItemModel
{
public:
    explicit NamedModel(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i) {
            auto *item = new QStandardItem;
            item->setData(names.at(i), NameRole);
            // Ids count from 1 and values from 0: the second row has id 2 and value "v1".
            item->setData(i + 1, IdRole);
            // A row without a name also gets an empty value.
            item->setData(names.at(i).isEmpty() ? QString() : QStringLiteral("v%1").arg(i), ValueRole);
            // Differs from the name, so a test can tell which of the two roles was matched.
            item->setData(QStringLiteral("display %1").arg(names.at(i)), Qt::DisplayRole);
            appendRow(item);
        }
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {
            {NameRole, "name"}, {IdRole, "channelId"}, {ValueRole, "value"}, {Qt::DisplayRole, "display"}};
    }
};

QStringList shown(const QAbstractItemModel &model, int role = NameRole)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data(role).toString());
    return names;
}

} // namespace

class TestSiftModelFilter : public QObject
{
    Q_OBJECT

    // The filter with its full re-filter run (the delay is a timer of 0 ms here).
    static void settle(SiftModelFilter &filter)
    {
        // The tests set the pattern first, while the delay still has its default of 400 ms. They
        // rely on the new delay reaching a re-filter that is already waiting; processEvents() then
        // lets the timer fire.
        filter.set_filterDelayMs(0);
        QCoreApplication::processEvents();
    }

private slots:
    void acceptsConsecutiveWordPrefixes_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("eng") << "eng" << true;
        QTest::newRow("ENG SP") << "ENG SP" << true;
        // The match may begin at a later word of the text, as long as the words after it follow in
        // sequence.
        QTest::newRow("speed sens") << "speed sens" << true;
        QTest::newRow("s") << "s" << true;
        QTest::newRow("extra spaces") << "  eng   sp  " << true;
        // Splitting leaves no words, and a pattern without words matches.
        QTest::newRow("spaces only") << "   " << true;
        // After "Speed" the next word is "Sensor", which does not start with "eng".
        QTest::newRow("wrong order") << "sp eng" << false;
        // "Speed" lies between the two words and may not be skipped.
        QTest::newRow("not consecutive") << "engine sensor" << false;
        QTest::newRow("more words than the text") << "engine speed sensor x" << false;
        QTest::newRow("not a prefix") << "ngine" << false;
    }
    void acceptsConsecutiveWordPrefixes()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, accepted);
        const QStringList patternWords = pattern.split(' ', Qt::SkipEmptyParts);
        // Checks the matching rule by itself first; the model below then shows that the filter
        // applies the same rule to its rows.
        QCOMPARE(SiftModelFilter::matchesWords(patternWords, "Engine Speed Sensor"), accepted);
        NamedModel source({"Engine Speed Sensor", "", "   "});
        SiftModelFilter filter;
        filter.setSourceModel(&source);
        filter.set_filterTextRoleName("name");
        filter.set_pattern(pattern);
        settle(filter);
        // Rows whose text is empty or blank never pass a pattern, even one of spaces.
        QCOMPARE(shown(filter), accepted ? QStringList{"Engine Speed Sensor"} : QStringList{});
    }

    void prefixedRowsComeFirst()
    {
        NamedModel source({"Fuel Eng Temp", "Oil Pressure", "Engine Speed", "Coolant Eng", "Eng"});
        SiftModelFilter filter;
        // Attached before the source is set, so that it watches the later resets, moves and
        // removals for consistency.
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setSourceModel(&source);
        filter.set_filterTextRoleName("name");
        filter.set_pattern("eng");
        // Each keystroke reorders at once; the re-filter waits for the pause.
        QCOMPARE(shown(filter),
                 QStringList({"Eng", "Engine Speed", "Fuel Eng Temp", "Oil Pressure", "Coolant Eng"}));
        settle(filter);
        QCOMPARE(shown(filter), QStringList({"Eng", "Engine Speed", "Fuel Eng Temp", "Coolant Eng"}));
        filter.set_pattern(QString());
        settle(filter);
        // With the pattern cleared, the source order is back, not just the hidden row.
        QCOMPARE(shown(filter), shown(source));
    }

    void removedIdsAndEmptyValues()
    {
        NamedModel source({"Engine Speed", "Engine Load", "Engine Hours"});
        // Empties the value of "Engine Hours", so the rule for empty values applies to it, while
        // the removed id 2 belongs to "Engine Load".
        source.item(2)->setData(QString(), ValueRole);
        SiftModelFilter filter;
        filter.setSourceModel(&source);
        filter.set_filterTextRoleName("name");
        filter.set_idRoleName("channelId");
        filter.set_ignoreEmptyRoleName("value");
        filter.set_removedIds({2});
        // Both rules are set by now but take effect only together with a pattern.
        QCOMPARE(filter.rowCount(), 3); // no pattern: nothing hidden
        filter.set_pattern("eng");
        settle(filter);
        QCOMPARE(shown(filter), QStringList{"Engine Speed"});
        filter.set_removedIds({});
        // No settle() here: a change to the removed ids applies at once. "Engine Hours" stays
        // hidden because of its empty value.
        QCOMPARE(shown(filter), QStringList({"Engine Load", "Engine Speed"})); // shorter first
    }

    void unknownTextRoleFallsBackToDisplay()
    {
        NamedModel source({"Engine Speed", "Oil Pressure"});
        SiftModelFilter filter;
        filter.setSourceModel(&source);
        filter.set_filterTextRoleName("noSuchRole");
        // Can match the display text "display Oil Pressure" but not the name "Oil Pressure", which
        // proves the fallback.
        filter.set_pattern("display oil");
        settle(filter);
        QCOMPARE(shown(filter), QStringList{"Oil Pressure"});
    }

    void rowLookups()
    {
        NamedModel source({"Oil Pressure", "Coolant", "Engine Speed"});
        SiftModelFilter filter;
        QCOMPARE(filter.roleNameToRole("name"), -1);
        QCOMPARE(filter.indexOfValue(3, IdRole), -1);
        // Without a source model a source row maps to itself, whereas the opposite direction gives
        // -1. Callers cannot treat the two as mirror images in this state.
        QCOMPARE(filter.sourceRowToFilteredRow(4), 4);
        QCOMPARE(filter.filteredRowToSourceRow(0), -1);
        filter.setSourceModel(&source);
        filter.set_filterTextRoleName("name");
        filter.set_pattern("engine");
        settle(filter);
        QCOMPARE(filter.roleNameToRole("channelId"), IdRole);
        QCOMPARE(filter.roleNameToRole("missing"), -1);
        QCOMPARE(filter.indexOfValue(3, IdRole), 2); // a source row, though shown at 0
        QCOMPARE(filter.indexOfValue(QStringLiteral("v1"), ValueRole), 1);
        // One row is shown, at 0, and it stands for source row 2. Row 1 is past the end and source
        // row 0 is hidden, so both give -1.
        QCOMPARE(filter.filteredRowToSourceRow(0), 2);
        QCOMPARE(filter.filteredRowToSourceRow(1), -1);
        QCOMPARE(filter.sourceRowToFilteredRow(2), 0);
        QCOMPARE(filter.sourceRowToFilteredRow(0), -1);
    }

    void settersSignalOnlyChanges()
    {
        SiftModelFilter filter;
        QSignalSpy pattern(&filter, &SiftModelFilter::patternChanged);
        QSignalSpy ids(&filter, &SiftModelFilter::removedIdsChanged);
        QVERIFY(filter.set_pattern("eng"));
        QVERIFY(!filter.set_pattern("eng"));
        QCOMPARE(pattern.size(), 1);
        QVERIFY(filter.set_removedIds({1, 2}));
        // The ids are compared by content: an equal list built anew is no change and emits no
        // signal.
        QVERIFY(!filter.set_removedIds({1, 2}));
        QCOMPARE(ids.size(), 1);
        QCOMPARE(filter.filterDelayMs(), 400);
        QVERIFY(!filter.set_filterDelayMs(400));
    }
};

CORVAK_TEST_MAIN(TestSiftModelFilter)
#include "tst_siftmodelfilter.moc"
