/*
 * Checks the plot configuration tree (three axes, three series lists and a flag), the series list
 * as an item model, and a presenter fed by hand. The save and load test is driven by Qt's
 * meta-object: one helper writes generated values into whatever properties a class declares,
 * another reads them back into maps, and whole configurations are then compared as lists of maps.
 * The other tests pin what a load keeps or skips, which changes raise the update signal, and how
 * roles map to properties. The test functions share no state, as they build their own objects.
 */
#include "plotaxisconfig.h"
#include "plotconfig.h"
#include "plotseriesconfig.h"
#include "staticplotpresenter.h"
#include "testenvironment.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>

#include <memory>

namespace {

// Gives every own property of the object a value different from its default.
void setNonDefaults(QObject *object, int salt)
{
    const QMetaObject *meta = object->metaObject();
    // Starting at propertyOffset leaves out inherited properties such as objectName, so a property
    // added to the class later is covered without touching this loop.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        QVariant value;
        switch (p.metaType().id()) {
        case QMetaType::Bool:
            value = !p.read(object).toBool();
            break;
        case QMetaType::UInt:
            // For one property, two salts always give different numbers, so entries swapped on
            // load would show. With salt 10 and i 4 the value is 1104, with salt 11 it is 1114.
            value = uint(1000 + salt * 10 + i);
            break;
        case QMetaType::Double:
            // Multiples of a quarter are exact in binary, so they survive the trip through JSON
            // text without rounding. Salt 10 and i 4 give -3.5.
            value = -0.25 * (salt + i);
            break;
        default:
            // Any other type is handed text such as "tag-10"; a property that cannot convert it
            // makes the write below fail.
            value = QStringLiteral("%1-%2").arg(QString::fromLatin1(p.name())).arg(salt);
        }
        // A read-only property fails here under its own name. The macro returns from this helper
        // only, so the calling test goes on to its next statement.
        QVERIFY2(p.write(object, value), p.name());
    }
}

// Covers the same range of properties as setNonDefaults, so whatever that writes is also compared.
QVariantMap ownProperties(const QObject *object)
{
    QVariantMap values;
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        values.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(object));
    return values;
}

// Flattens a configuration in a fixed order: x, y and z axis, then the entries of the x, y and z
// lists, then one map with the flag and the z row count. The title is left out because it is not
// part of the saved text.
QList<QVariantMap> everything(const PlotConfig &config)
{
    QList<QVariantMap> all{ownProperties(config.xAxis()), ownProperties(config.yAxis()),
                           ownProperties(config.zAxis())};
    for (PlotSeriesConfigs *list : {config.xSeries(), config.ySeries(), config.zSeries()}) {
        for (const PlotSeriesConfig *series : list->records())
            all.append(ownProperties(series));
    }
    all.append({{"flag", config.scaleAllYSeriesOffFirstChannel()}, {"z", config.zSeries()->rowCount()}});
    return all;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Declaring a Q_OBJECT class in a .cpp is
// what makes the .moc include at the end necessary.
class TestPlotConfig : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        PlotConfig config;
        QCOMPARE(config.xSeries()->rowCount(), 1);
        QCOMPARE(config.ySeries()->rowCount(), 8);
        QCOMPARE(config.zSeries()->rowCount(), 0);
        QCOMPARE(config.getXSeriesConfig(0)->tag(), QStringLiteral("xSeries"));
        QCOMPARE(config.getYSeriesConfig(7)->tag(), QStringLiteral("ySeries"));
        // Compares pointers: the getter hands out the list's own entry, not a copy.
        QCOMPARE(config.getYSeriesConfig(7), config.ySeries()->recordAt(7));
        // Indexes outside the list give null. With one x row and eight y rows, the valid ranges
        // are 0 to 0 and 0 to 7.
        QVERIFY(!config.getXSeriesConfig(1));
        QVERIFY(!config.getYSeriesConfig(-1));
        QVERIFY(!config.getYSeriesConfig(8));
        const PlotSeriesConfig *y = config.getYSeriesConfig(0);
        QCOMPARE(y->decPlaces(), 3u);
        QCOMPARE(y->displayMax(), 100.0);
        QCOMPARE(y->referenceLineMax(), 100.0);
        QCOMPARE(y->additionalScaleMultiplier(), 0.0);
        QCOMPARE(y->parent(), config.ySeries());
        QCOMPARE(config.xAxis()->majorDivisions(), 10u);
        QCOMPARE(config.xAxis()->minorDivisions(), 5u);
    }

    void saveLoadRoundTripReproducesEveryProperty()
    {
        PlotConfig source;
        setNonDefaults(source.xAxis(), 1);
        setNonDefaults(source.yAxis(), 2);
        setNonDefaults(source.zAxis(), 3);
        // The x entry takes salt 10 and the y entries 11 to 18, clear of the axes' 1 to 3.
        int salt = 10;
        for (PlotSeriesConfigs *list : {source.xSeries(), source.ySeries()}) {
            for (PlotSeriesConfig *series : list->records())
                setNonDefaults(series, salt++);
        }
        source.set_title(QStringLiteral("not saved"));
        source.set_scaleAllYSeriesOffFirstChannel(true);
        // Starts with two z entries while the source has none, so loading the saved text must also
        // remove rows, not just fill existing ones.
        PlotConfig withZ;
        QVERIFY(withZ.load(QStringLiteral(R"({"zSeries": [{}, {}]})")));
        QCOMPARE(withZ.zSeries()->rowCount(), 2);

        const QString text = source.save();
        const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
        // QJsonObject returns its keys sorted, hence the alphabetical order here.
        QCOMPARE(json.keys(), (QStringList{"scaleAllYSeriesOffFirstChannel", "xAxis", "xSeries", "yAxis",
                                           "ySeries", "zAxis", "zSeries"}));
        // One key per series property, the same 19 that the list exposes as roles.
        QCOMPARE(json["ySeries"].toArray().at(3).toObject().size(), 19);
        QVERIFY(json["xSeries"].toArray().at(0).toObject()["seriesId"].isDouble());
        QVERIFY(text.contains(QStringLiteral("\n    ")));

        PlotConfig loaded;
        QSignalSpy updated(&loaded, &PlotConfig::updated);
        QVERIFY(withZ.load(text));
        QVERIFY(loaded.load(text));
        QCOMPARE(everything(loaded), everything(source));
        QCOMPARE(everything(withZ), everything(source));
        QVERIFY(loaded.title().isEmpty());
        QVERIFY(updated.count() >= 1);
    }

    void loadAppliesOnlyListsOfTheirSize()
    {
        PlotConfig config;
        config.getYSeriesConfig(0)->set_seriesId(77);
        QJsonObject json;
        json["xAxis"] = QJsonObject{{"majorDivisions", 3}, {"isVisible", false}};
        // Seven entries against eight rows: the whole array is ignored, so the first entry keeps
        // 77 instead of taking 5. The z list has no fixed size and grows from 0 to 1 row.
        json["ySeries"] = QJsonArray{QJsonObject{{"seriesId", 5}}, {}, {}, {}, {}, {}, {}};
        json["zSeries"] = QJsonArray{QJsonObject{{"seriesId", 9}}};
        json["scaleAllYSeriesOffFirstChannel"] = true;
        QVERIFY(config.load(QString::fromUtf8(QJsonDocument(json).toJson())));
        QCOMPARE(config.xAxis()->majorDivisions(), 3u);
        QCOMPARE(config.xAxis()->minorDivisions(), 5u);
        QCOMPARE(config.xAxis()->isVisible(), false);
        QCOMPARE(config.getYSeriesConfig(0)->seriesId(), 77u);
        QCOMPARE(config.ySeries()->rowCount(), 8);
        QCOMPARE(config.zSeries()->rowCount(), 1);
        QCOMPARE(config.zSeries()->recordAt(0)->seriesId(), 9u);
        QVERIFY(config.scaleAllYSeriesOffFirstChannel());

        // Absent keys keep the entry's values, its tag included; the flag falls back to false.
        QVERIFY(config.load(QStringLiteral(R"({"xSeries": [{"nameOverride": "Speed"}], "zSeries": 3})")));
        QCOMPARE(config.getXSeriesConfig(0)->nameOverride(), QStringLiteral("Speed"));
        QCOMPARE(config.getXSeriesConfig(0)->tag(), QStringLiteral("xSeries"));
        // The number 3 is not an array, and the row loaded before is gone.
        QCOMPARE(config.zSeries()->rowCount(), 0);
        QVERIFY(!config.scaleAllYSeriesOffFirstChannel());
    }

    // A list set on a second configuration (as QML can) owns what that
    // configuration's load adds to it: the entries outlive the second one.
    void entriesLoadedIntoASharedListBelongToTheList()
    {
        auto a = std::make_unique<PlotConfig>();
        auto b = std::make_unique<PlotConfig>();
        b->set_zSeries(a->zSeries());
        QVERIFY(b->load(QStringLiteral(R"({"zSeries": [{"seriesId": 4}, {}]})")));
        QCOMPARE(a->zSeries()->rowCount(), 2);
        QCOMPARE(a->zSeries()->recordAt(0)->parent(), a->zSeries());
        // The second configuration goes first. Were the entries its children, they would be
        // deleted here and the read below would touch freed memory.
        b.reset();
        QCOMPARE(a->zSeries()->recordAt(0)->seriesId(), 4u);
        a.reset();
    }

    void loadRefusesWhatIsNoObjectAndSkipsValuesThatDoNotConvert()
    {
        PlotConfig config;
        config.xAxis()->set_majorDivisions(4);
        QSignalSpy updated(&config, &PlotConfig::updated);
        // Empty text, an array, broken JSON and a bare number are refused before anything is
        // changed or announced.
        for (const char *text : {"", "[1, 2]", "{broken", "42"})
            QVERIFY2(!config.load(QString::fromLatin1(text)), text);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(config.xAxis()->majorDivisions(), 4u);

        // A value that does not convert is skipped on its own: the load still succeeds and the
        // neighbouring key is applied.
        QVERIFY(config.load(QStringLiteral(R"({"xAxis": {"majorDivisions": "many", "minorDivisions": 2}})")));
        QCOMPARE(config.xAxis()->majorDivisions(), 4u);
        QCOMPARE(config.xAxis()->minorDivisions(), 2u);
    }

    void whatEmitsUpdated()
    {
        PlotConfig config;
        QSignalSpy updated(&config, &PlotConfig::updated);
        config.yAxis()->set_majorDivisions(7);
        QCOMPARE(updated.count(), 1);
        config.yAxis()->set_additionalScaleVisible(false);
        config.set_title(QStringLiteral("title"));
        config.getYSeriesConfig(2)->set_seriesId(12); // straight on the series: not announced
        QCOMPARE(updated.count(), 1);
        // Qt::UserRole is 256, the seriesId role. The same kind of change made through the model
        // is announced, unlike the direct setter call above.
        QVERIFY(config.ySeries()->setData(config.ySeries()->index(2), 13, Qt::UserRole));
        QCOMPARE(updated.count(), 2);
        config.set_scaleAllYSeriesOffFirstChannel(true);
        QCOMPARE(updated.count(), 3);
        config.notifyPlotsOfChange();
        QCOMPARE(updated.count(), 4);

        // A replaced axis keeps announcing; so does the new one.
        PlotAxisConfig *old = config.xAxis();
        PlotAxisConfig replacement;
        QVERIFY(config.set_xAxis(&replacement));
        replacement.set_isVisible(false);
        old->set_minorDivisions(1);
        // Four signals so far plus one from each axis makes six, so swapping the axis adds none
        // itself.
        QCOMPARE(updated.count(), 6);
    }

    void seriesSettersAndNaN()
    {
        PlotSeriesConfig series;
        QSignalSpy changed(&series, &PlotSeriesConfig::displayMinChanged);
        QVERIFY(!series.set_displayMin(0));
        QVERIFY(series.set_displayMin(qQNaN()));
        // NaN never equals itself, so setting it again counts as a change and signals a second
        // time.
        QVERIFY(series.set_displayMin(qQNaN()));
        QCOMPARE(changed.count(), 2);
        QVERIFY(!series.set_nameOverride(QString()));
        QCOMPARE(QMetaEnum::fromType<PlotSeriesConfig::ScalingMode>().keyToValue("PlotDefined"), 2);
    }

    void seriesListRolesAndRowRoleData()
    {
        PlotConfig config;
        PlotSeriesConfigs *list = config.ySeries();
        // Watches the list for as long as it lives and reports breaches of the item model contract
        // as test failures.
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QHash<int, QByteArray> roles = list->roleNames();
        QCOMPARE(roles.size(), 19);
        // Roles run without gaps from 256 to 274, which is 19 in all; 275 is the first one past
        // the end and yields an invalid variant.
        QCOMPARE(roles.value(256), QByteArray("seriesId"));
        QCOMPARE(roles.value(262), QByteArray("displayColor"));
        QCOMPARE(roles.value(274), QByteArray("additionalScaleUnits"));
        QCOMPARE(list->data(list->index(1), 261), QVariant(QStringLiteral("ySeries")));
        QVERIFY(!list->data(list->index(1), Qt::DisplayRole).isValid());
        QVERIFY(!list->data(list->index(1), 275).isValid());
        QVERIFY(list->flags(list->index(0)) & Qt::ItemIsEditable);

        QSignalSpy dataChanged(list, &QAbstractItemModel::dataChanged);
        // Writes, yet answers false.
        QCOMPARE(list->setRowRoleData(3, 2.5, QStringLiteral("displayMax")), false);
        QCOMPARE(config.getYSeriesConfig(3)->displayMax(), 2.5);
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(list->setRowRoleData(3, 9, QStringLiteral("noSuchRole")), false);
        // An unknown role name writes nothing, so the count stays at 1.
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(list->getRowRoleData(3, QStringLiteral("displayMax")), QVariant(2.5));
        QVERIFY(!list->getRowRoleData(3, QStringLiteral("noSuchRole")).isValid());
        QVERIFY(!list->setData(list->index(0), 1, Qt::DisplayRole));
        QCOMPARE(changeRequestsOf(list), 0);
    }

    void staticPresenter()
    {
        StaticPlotPresenter presenter;
        QSignalSpy updated(&presenter, &PlotDataSource::updated);
        presenter.appendToSeries(1, 10);
        presenter.appendToSeries(2.5, -4);
        QCOMPARE(updated.count(), 2);
        QCOMPARE(updated.at(0).at(0).value<PlotDataSource::PlotUpdateReason>(),
                 PlotDataSource::SeriesChanged);

        // The nines are there to be overwritten: the call must replace the content of the lists,
        // not append to it.
        PlotSeriesPair out{{9, 9, 9, 9}, {}};
        presenter.getXYSeries(PlotDataSource::INDEX_ADDITIONAL_REFERENCE_BEST, 1, 2, out);
        QCOMPARE(out.first, (PlotSeries{1.0f, 2.5f}));
        QCOMPARE(out.second, (PlotSeries{10.0f, -4.0f}));
        PlotDataSource::AvailableDataIndexes expected{};
        expected[0] = true;
        QCOMPARE(presenter.availableDataIndexes(), expected);
        QCOMPARE(presenter.getValueRange(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1), PlotValueRange{});
        QCOMPARE(presenter.getCursorValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1), 0.0);
        QCOMPARE(presenter.decPlaces(1), 0);
        QVERIFY(presenter.channelName(1).isEmpty());
        QVERIFY(!presenter.dataIndexColors(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW));

        presenter.clearSeries();
        presenter.clearSeries();
        // Two appends and two clears: clearing an already empty series still signals.
        QCOMPARE(updated.count(), 4);
        presenter.getXYSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 0, 0, out);
        QVERIFY(out.first.empty());
        QVERIFY(out.second.empty());
    }

private:
    // Counts the changeRequested signals raised by one write to row 0, which leaves its seriesId
    // at 5. The caller expects 0, so a write by role name is applied without raising a request.
    static int changeRequestsOf(PlotSeriesConfigs *list)
    {
        QSignalSpy requests(list, &ListModelSignals::changeRequested);
        list->setRowRoleData(0, 5, QStringLiteral("seriesId"));
        return int(requests.count());
    }
};

CORVAK_TEST_MAIN(TestPlotConfig)
#include "tst_plotconfig.moc"
