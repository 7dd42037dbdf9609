#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "registryfixture.h"
#include "testenvironment.h"

#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>

namespace {

// A plot stand-in: pulls a time series and a value range from its data source in the
// scene graph's synchronize step, as the GPU plots do, and keeps what it got.
class PlotProbe : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(PlotDataSource *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int channel MEMBER m_channel)
public:
    PlotProbe() { setFlag(ItemHasContents); }

    PlotDataSource *source() const { return m_source; }
    void setSource(PlotDataSource *source)
    {
        if (m_source == source)
            return;
        m_source = source;
        if (m_source)
            connect(m_source, &PlotDataSource::updated, this, &QQuickItem::update, Qt::UniqueConnection);
        emit sourceChanged();
        update();
    }

    struct Seen
    {
        PlotSeries series;
        PlotValueRange range;
        int syncs = 0;
    };
    Seen seen()
    {
        QMutexLocker locker(&m_mutex);
        return m_seen;
    }

signals:
    void sourceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override
    {
        if (m_source) {
            PlotSeriesPair pair;
            m_source->getTimeSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, CorvakId::Raw(m_channel),
                                    pair);
            const PlotValueRange range = m_source->getValueRange(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW,
                                                                 CorvakId::Raw(m_channel));
            QMutexLocker locker(&m_mutex);
            m_seen.series = pair.second;
            m_seen.range = range;
            ++m_seen.syncs;
        }
        return node;
    }

private:
    PlotDataSource *m_source = nullptr;
    int m_channel = 0;
    QMutex m_mutex;
    Seen m_seen;
};

} // namespace

class TestDataLoggerQml : public QObject
{
    Q_OBJECT

    RegistryFixture m_registry;

private slots:
    void initTestCase()
    {
        qmlRegisterType<PlotProbe>("LoggerTest", 1, 0, "PlotProbe");
        qmlRegisterUncreatableType<PlotDataSource>("LoggerTest", 1, 0, "PlotDataSource", "abstract");
    }

    void presenterDrivesAPlotInARealEngine()
    {
        DataLogger logger(m_registry.manager());
        DataLoggerPresenter presenter(&logger, m_registry.manager());
        QQuickView view;
        view.rootContext()->setContextProperty("dataLoggerPresenter", &presenter);
        view.rootContext()->setContextProperty("dataLoggerDataSource",
                                               static_cast<PlotDataSource *>(&presenter));
        view.setSource(QUrl::fromLocalFile(QFINDTESTDATA("DataLoggerProbe.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QObject *root = view.rootObject();
        auto *probe = root->findChild<PlotProbe *>("probe");
        QVERIFY(probe);
        QCOMPARE(probe->source(), static_cast<PlotDataSource *>(&presenter));

        const qint64 base = logger.currentTime(0);
        for (int i = 0; i < 50; ++i)
            logger.logValues(qulonglong(base + 100 * i), {{CorvakId(1), QVariant(double(i))}});
        QCoreApplication::processEvents();
        view.grabWindow(); // renders a frame, synchronising the probe
        auto seen = probe->seen();
        QVERIFY(seen.syncs > 0);
        QCOMPARE(seen.series.size(),
                 size_t(98));            // every row but the oldest: the window reaches back ten seconds
        QCOMPARE(seen.series[1], 49.0f); // newest first while following
        QVERIFY(seen.range.min < 0 && seen.range.max > 49);
        QCOMPARE(root->property("legendValue").toDouble(), 49.0);
        QCOMPARE(root->property("divisionText").toString(), QStringLiteral("1000 ms/div"));

        // A press on the plot places the cursor: the presenter pauses and the legend reads the cursor.
        QVERIFY(QMetaObject::invokeMethod(root, "placeCursor", Q_ARG(QVariant, double(base + 1000))));
        QVERIFY(presenter.paused());
        QCOMPARE(root->property("legendValue").toDouble(), 10.0);
        QCOMPARE(root->property("lastReason").toInt(), int(PlotDataSource::CursorMoved));

        // Zooming from QML: the view and the time per division follow, and so does what the plot pulls.
        QVERIFY(QMetaObject::invokeMethod(root, "showWindow", Q_ARG(QVariant, double(base + 1000)),
                                          Q_ARG(QVariant, double(base + 3000))));
        QCOMPARE(root->property("divisionText").toString(), QStringLiteral("200 ms/div"));
        QVERIFY(QMetaObject::invokeMethod(root, "zoomIn"));
        QCOMPARE(root->property("lastReason").toInt(), int(PlotDataSource::ViewChanged));
        QCOMPARE(presenter.windowStartTimeMs(), double(base + 1010));
        QCOMPARE(presenter.windowTotalTimeMs(), 1980.0);
        QCOMPARE(root->property("divisionText").toString(), QStringLiteral("100 ms/div"));
        view.grabWindow();
        seen = probe->seen();
        // Rows within a second of the window, oldest first, offsets from its end.
        QCOMPARE(seen.series.size(), size_t(78));
        QCOMPARE(seen.series[0], float(100 - 2990));
        QCOMPARE(seen.series[77], 39.0f);
    }
};

CORVAK_TEST_MAIN(TestDataLoggerQml)
#include "tst_dataloggerqml.moc"
