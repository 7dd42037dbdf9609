/*
 * Checks how a table in a configuration message reaches item views as cells, headers, colours and
 * change signals. Fixture builds the table, mounts it as the device configuration of a presenter
 * and keeps a pointer to it, so a test can change it through modify() and then compare model and
 * message. ConfigTableModel shows the whole table and ConfigTableAxisModel one of its header
 * lists, while ModelRecorder turns their signals into short texts. The tests for the gradient, the
 * colour slots and the difference paths need no mounted table.
 */
#include "colorfunctions.h"
#include "configdifferencereporter.h"
#include "configfixture.h"
#include "configroot.h"
#include "configtableaxismodel.h"
#include "configtablemodel.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "testenvironment.h"

using configtest::ModelRecorder;

namespace {

struct Fixture
{
    std::unique_ptr<ConfigurationPresenter> presenter =
        std::make_unique<ConfigurationPresenter>(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    std::shared_ptr<api::TableChannel> channel = std::make_shared<api::TableChannel>();

    // One row per list of cells; headers 1..n on both axes.
    explicit Fixture(const QList<QList<double>> &rows, int storedRowCount = -1)
    {
        api::Table *t = channel->mutable_table();
        // A storedRowCount of 0 or more replaces the real number of lists, so the message can
        // claim rows it has no cells for. Two lists with a count of 3 give three row headers but
        // two rows of cells.
        t->set_rowcount(uint(storedRowCount < 0 ? rows.size() : storedRowCount));
        // The first list sets the column count, so the lists should be equally long. The empty
        // case is handled apart because first() must not be called on an empty list.
        t->set_columncount(rows.isEmpty() ? 0 : uint(rows.first().size()));
        t->set_columnchannelid(3);
        for (int c = 0; c < int(t->columncount()); ++c)
            t->add_columnheaders(c + 1);
        for (int r = 0; r < int(t->rowcount()); ++r)
            t->add_rowheaders(r + 1);
        for (const auto &cells : rows) {
            api::TableRow *row = t->add_rows();
            for (double v : cells)
                row->add_columns(v);
        }
        presenter->setBinaryDeviceConfiguration(channel);
    }
    void attach(ConfigTableModel &model)
    {
        model.setRoot(presenter->deviceRoot());
        model.set_path("table");
    }
    void modify(ConfigurationCommand::Cmd cmd, const QString &path, const QVariant &value = QVariant())
    {
        presenter->modify(cmd, path, value, ConfigurationPresenter::Device);
    }
};

QString name(const QVariant &colour)
{
    return colour.value<QColor>().name();
}

} // namespace

class TestConfigTableModel : public QObject
{
    Q_OBJECT
private slots:
    void resolution()
    {
        Fixture f({{1, 2, 3}, {4, 5, 6}});
        ConfigTableModel model;
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);
        QVERIFY(!model.valid());
        ModelRecorder recorder(&model);
        f.attach(model);
        QVERIFY(model.valid());
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.columnChannelId(), 3);
        QCOMPARE(model.data(model.index(1, 2)), QVariant(6.0));
        QCOMPARE(model.headerData(1, Qt::Horizontal), QVariant(2.0));
        QCOMPARE(model.headerData(7, Qt::Horizontal), QVariant(7)); // beyond the stored headers
        QCOMPARE(model.roleNames().value(257), "cellColors");

        // A field that is no table shows an empty one.
        model.set_path("name");
        QVERIFY(model.valid());
        QCOMPARE(model.rowCount(), 0);
        // Validity hangs on the parent of the last path step: "name" has the root as its parent,
        // whereas "missing" resolves to nothing.
        model.set_path("missing.table");
        QVERIFY(!model.valid());
    }

    void colours_data()
    {
        QTest::addColumn<QList<double>>("cells");
        QTest::addColumn<int>("colourCount");
        QTest::addColumn<QStringList>("backgrounds");
        QTest::addColumn<QStringList>("foregrounds"); // d: textColorDark, l: textColorLight
        // Five colours make four steps of 25 over 0..100, so 0, 25, 50, 75 and 100 each hit a
        // colour exactly. 12.5 lies halfway between #00ffff and #00ff00 and gives #00ff80.
        QTest::newRow("five colours over 0..100")
            << QList<double>{0, 12.5, 25, 50, 75, 100} << 5
            << QStringList{"#00ffff", "#00ff80", "#00ff00", "#ffff00", "#ffa500", "#ff0000"}
            << QStringList{"d", "d", "d", "d", "d", "l"};
        // Equal cells give a range of zero width, in which no position can be computed; the first
        // colour is expected.
        QTest::newRow("all equal") << QList<double>{4, 4} << 5 << QStringList{"#00ffff", "#00ffff"}
                                   << QStringList{"d", "d"};
        QTest::newRow("no colours") << QList<double>{1, 2} << 0 << QStringList{"#000000", "#000000"}
                                    << QStringList{"l", "l"};
        // The NaN cell must not disturb the minimum and maximum: 0 and 100 still get the two end
        // colours, while the NaN itself gets black with light text.
        QTest::newRow("NaN leaves the range")
            << QList<double>{0, qQNaN(), 100} << 5 << QStringList{"#00ffff", "#000000", "#ff0000"}
            << QStringList{"d", "l", "l"};
        // With both values below zero, a maximum search that began at 0 would be found out,
        // because -1 would then miss the last colour.
        QTest::newRow("negative range")
            << QList<double>{-10, -1} << 5 << QStringList{"#00ffff", "#ff0000"} << QStringList{"d", "l"};
    }
    void colours()
    {
        QFETCH(QList<double>, cells);
        QFETCH(int, colourCount);
        QFETCH(QStringList, backgrounds);
        QFETCH(QStringList, foregrounds);
        Fixture f({cells});
        ConfigTableModel model;
        model.set_textColorDark(QColor("navy"));
        if (colourCount == 0)
            model.clearTableColors();
        f.attach(model);
        QStringList bg, fg;
        for (int c = 0; c < cells.size(); ++c) {
            const QModelIndex i = model.index(0, c);
            bg << name(model.data(i, Qt::BackgroundRole));
            const QColor text = model.data(i, Qt::ForegroundRole).value<QColor>();
            fg << (text == QColor("navy") ? "d" : text == QColor("white") ? "l" : text.name());
            // This role returns background and text colour together, in that order, and must agree
            // with the two separate roles.
            const QVariantList pair = model.data(i, ConfigTableModel::CellColorsRole).toList();
            QCOMPARE(pair.value(0), model.data(i, Qt::BackgroundRole));
            QCOMPARE(pair.value(1), model.data(i, Qt::ForegroundRole));
        }
        QCOMPARE(bg, backgrounds);
        QCOMPARE(fg, foregrounds);
    }

    void gradientHalfway()
    {
        // The arguments are maximum, minimum, colours and value. 12.5 of 100 over four steps is
        // position 0.5, so blue is halfway from 1 to 0 while green stays at 1. Blue gets a
        // tolerance because QColor stores its channels as 16-bit integers.
        const QColor c = gradientColorAt(100, 0, ConfigTableModel::defaultTableColors(), 12.5);
        QCOMPARE(c.redF(), 0.0f);
        QCOMPARE(c.greenF(), 1.0f);
        QVERIFY(qAbs(c.blueF() - 0.5f) < 0.01f);
        // A single colour is returned even for 7, which is outside 0..1. With several colours, 2
        // is outside the range and gives black.
        QCOMPARE(gradientColorAt(1, 0, {QColor("red")}, 7), QColor("red"));
        QCOMPARE(gradientColorAt(1, 0, ConfigTableModel::defaultTableColors(), 2), QColor("black"));
    }

    // What views hear after each change of the table through the presenter.
    void followsCommands_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("heard");
        using C = ConfigurationCommand;
        // In these texts dc carries the rows and roles of dataChanged, and hdc the orientation and
        // sections of a header change. One edited cell refreshes rows 0 to 1, since the new 60
        // raises the maximum from 6 and so shifts the colours of the other cells.
        QTest::newRow("one cell") << int(C::Edit) << "table.rows[1].columns[2]" << QVariant(60)
                                  << QStringList{"dc 0-1 [0,257]"};
        QTest::newRow("column header") << int(C::Edit) << "table.columnHeaders[0]" << QVariant(9)
                                       << QStringList{"dc 0-1 [0,257]", "hdc h 0 2"};
        QTest::newRow("row header") << int(C::Edit) << "table.rowHeaders[1]" << QVariant(9)
                                    << QStringList{"dc 0-1 [0,257]", "hdc v 0 1"};
        QTest::newRow("resize") << int(C::TableResize) << "table" << QVariant(QSize(4, 2))
                                << QStringList{"reset"};
        QTest::newRow("channel 3 to 5")
            << int(C::Edit) << "table.columnChannelId" << QVariant(5) << QStringList{"dc 0-1 [0,257]"};
        // The fixture sets columnChannelId to 3 and leaves rowChannelId at 0. Going from 0 to a
        // channel resets the model, while exchanging one channel for another refreshes data.
        QTest::newRow("channel 0 to 5 is structural")
            << int(C::Edit) << "table.rowChannelId" << QVariant(5) << QStringList{"reset"};
        // The headers are already 1, 2, 3, so sorting leaves the table as it was and views hear
        // nothing.
        QTest::newRow("unchanged sort") << int(C::TableSortColumns) << "table" << QVariant() << QStringList{};
        QTest::newRow("sibling") << int(C::Edit) << "name" << QVariant("x") << QStringList{};
    }
    void followsCommands()
    {
        QFETCH(int, cmd);
        QFETCH(QString, path);
        QFETCH(QVariant, value);
        QFETCH(QStringList, heard);
        Fixture f({{1, 2, 3}, {4, 5, 6}});
        ConfigTableModel model;
        f.attach(model);
        ModelRecorder recorder(&model);
        QSignalSpy columnChannel(&model, &ConfigTableModel::columnChannelIdChanged);
        f.modify(ConfigurationCommand::Cmd(cmd), path, value);
        QCOMPARE(recorder.take(), heard);
        QCOMPARE(columnChannel.count(), path == "table.columnChannelId" ? 1 : 0);
        QCOMPARE(model.columnCount(), int(f.channel->table().columncount()));
        if (cmd == ConfigurationCommand::Edit && path.startsWith("table.rows"))
            QCOMPARE(model.data(model.index(1, 2)), QVariant(60.0));
    }

    void followsTheFirstResizeOfAnAbsentTable()
    {
        // An empty list still creates the table message, so it has to be cleared to make the field
        // absent. The path stays valid through its parent, and the model must notice the table
        // that the resize creates later.
        Fixture f({});
        f.channel->clear_table();
        ConfigTableModel model;
        f.attach(model);
        ModelRecorder recorder(&model);
        QVERIFY(model.valid());
        f.modify(ConfigurationCommand::TableResize, "table", QSize(1, 1));
        QCOMPARE(recorder.take(), QStringList({"reset"}));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 0)), QVariant(0.0));
    }

    void storedCountsBeyondStoredCells()
    {
        Fixture f({{1, 2}, {3, 4}}, 3);
        ConfigTableModel model;
        f.attach(model);
        // The row count comes from the stored count of 3, not from the two rows of cells. A cell
        // without storage reads as an invalid variant.
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(!model.data(model.index(2, 0)).isValid());
    }

    void colourSlots()
    {
        ConfigTableModel model;
        // The setter returns false for an unchanged value. Five colours are present, so slot 7
        // appends at index 5 and slot 0 replaces the first, which makes six.
        QVERIFY(!model.set_tableColors(ConfigTableModel::defaultTableColors()));
        model.setOrAddTableColor(7, QColor("blue"));
        model.setOrAddTableColor(0, QColor("white"));
        model.setOrAddTableColor(-1, QColor("green")); // refused
        QCOMPARE(model.tableColors().size(), 6);
        QCOMPARE(model.tableColors().at(5), QColor("blue"));
        QCOMPARE(model.tableColors().at(0), QColor("white"));
    }

    void axisModel()
    {
        Fixture f({{1, 2, 3}, {4, 5, 6}});
        ConfigTableAxisModel model;
        ModelRecorder recorder(&model);
        f.attach(model);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.data(model.index(0, 2)), QVariant(3.0));
        // Header sections are numbered from 1, also past the data: section 4 gives 5. A
        // headerValue beyond the stored headers is 0.
        QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant(1));
        QCOMPARE(model.headerData(4, Qt::Vertical), QVariant(5));
        QCOMPARE(model.headerValue(5), QVariant(0));
        QCOMPARE(model.axisChannelId(), 3);
        // Drops what attaching recorded, so the next take() shows the axis switch alone.
        recorder.take();
        QVERIFY(model.set_axis(ConfigTableAxisModel::AxisY));
        QCOMPARE(recorder.take(), QStringList({"reset"}));
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerValue(1), QVariant(2.0));
        QCOMPARE(model.axisChannelId(), 0);
        f.modify(ConfigurationCommand::Edit, "table.rowHeaders[0]", 8);
        // Either axis is shown as one row of values, so a changed row header is announced as data
        // of row 0.
        QCOMPARE(recorder.take(), QStringList({"dc 0-0 [0,257]", "hdc v 0 0"}));
        QCOMPARE(model.data(model.index(0, 0)), QVariant(8.0));
    }

    void differencePaths()
    {
        api::Table a, b;
        a.set_columncount(2);
        b.set_columncount(3);
        a.add_columnheaders(1);
        b.add_columnheaders(2);
        a.add_rows()->add_columns(1);
        b.add_rows()->add_columns(5);
        // This row is in b alone, so its path goes to added(), whereas values that differ at
        // places present in both messages go to modified().
        b.add_rows();
        ConfigDifferenceReporter reporter;
        google::protobuf::util::MessageDifferencer differencer;
        differencer.ReportDifferencesTo(&reporter);
        differencer.Compare(a, b);
        QCOMPARE(reporter.modified(), QStringList({"columnCount", "columnHeaders[0]", "rows[0].columns[0]"}));
        QCOMPARE(reporter.added(), QStringList({"rows[1]"}));
        QVERIFY(reporter.deleted().isEmpty());
    }
};

CORVAK_TEST_MAIN(TestConfigTableModel)
#include "tst_configtablemodel.moc"
