/*
 * Checks how ProcessPresenter turns raw process times and memory sizes into figures, and which
 * address HelpPresenter opens. Before each test and each data row, init() builds a new presenter
 * around a FakeSampler; the test then changes the sampler through a raw pointer, runs update() and
 * reads the figures and change signals. One test uses the shared instance on the running process
 * instead.
 */
#include "testenvironment.h"

#include "helppresenter.h"
#include "processpresenter.h"

#include <QDesktopServices>
#include <QSignalSpy>

namespace {
// Figures the test sets before each update.
class FakeSampler : public ProcessSampler
{
public:
    Times next;
    Memory nextMemory;
    bool memoryOk = true;

    Times times() override { return next; }
    // The figures are filled in even when the result is false, so a presenter that ignored the
    // result would show them and fail memory().
    bool memory(Memory &memory) override
    {
        memory = nextMemory;
        return memoryOk;
    }
};

constexpr quint64 second = 10000000; // in 100 ns
constexpr quint64 mib = 1048576;
} // namespace

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestSmallPresenters : public QObject
{
    Q_OBJECT

    FakeSampler *sampler = nullptr;
    std::unique_ptr<ProcessPresenter> presenter;

    // On the presenter's own thread the call has finished when this returns. A failing QVERIFY
    // leaves only this helper, not the calling test.
    void update() { QVERIFY(QMetaObject::invokeMethod(presenter.get(), "update")); }

private slots:
    void init()
    {
        auto fake = std::make_unique<FakeSampler>();
        // The baseline: expected CPU figures count from these times, so they must be set before
        // the presenter is made.
        fake->next = {100 * second, 5 * second, 7 * second};
        // Taken before the move, which leaves fake null; the presenter owns the object from then
        // on.
        sampler = fake.get();
        presenter = std::make_unique<ProcessPresenter>(std::move(fake));
    }

    void startsAtZero()
    {
        QCOMPARE(presenter->cpuUsage(), 0.0);
        QCOMPARE(presenter->physicalMemUsageMB(), 0.0);
        QCOMPARE(presenter->reservedMemUsageMB(), 0.0);
    }

    void cpu_data()
    {
        QTest::addColumn<quint64>("wall");
        QTest::addColumn<quint64>("kernel");
        QTest::addColumn<quint64>("user");
        QTest::addColumn<double>("expected");
        QTest::newRow("half a second in one") << second << second / 4 << second / 4 << 50.0;
        QTest::newRow("two cores busy") << second << second << second << 200.0;
        QTest::newRow("one decimal") << 3 * second << quint64(0) << second << 33.3;
        QTest::newRow("halves round up") << quint64(2000) << quint64(1) << quint64(0) << 0.1;
        QTest::newRow("idle") << second << quint64(0) << quint64(0) << 0.0;
    }

    // Usage is kernel plus user time over wall time since the baseline, where 100 % is one core: 1
    // s + 1 s in 1 s gives 200, and 1 unit in 2000 is 0.05 %, shown as 0.1.
    void cpu()
    {
        QFETCH(quint64, wall);
        QFETCH(quint64, kernel);
        QFETCH(quint64, user);
        QFETCH(double, expected);
        QSignalSpy spy(presenter.get(), &ProcessPresenter::cpuUsageChanged);
        sampler->next = {100 * second + wall, 5 * second + kernel, 7 * second + user};
        update();
        QCOMPARE(presenter->cpuUsage(), expected);
        // The figure starts at 0, so the idle row changes nothing and must send no signal.
        QCOMPARE(spy.count(), expected == 0.0 ? 0 : 1);
    }

    // The first step is 0.5 s of work in 1 s, 50 %. The second has zero wall time, which as a
    // divisor would give no finite number.
    void clockThatDidNotMoveKeepsTheFigure()
    {
        sampler->next = {101 * second, 5 * second + second / 2, 7 * second};
        update();
        QCOMPARE(presenter->cpuUsage(), 50.0);
        update(); // the same sample again: no time passed
        QCOMPARE(presenter->cpuUsage(), 50.0);
        QVERIFY(qIsFinite(presenter->cpuUsage()));
    }

    // The clock stays at the baseline here, yet memory must still be updated. 1.5 MiB shows as 2,
    // and one byte under 10 MiB as 10.
    void memory()
    {
        QSignalSpy physical(presenter.get(), &ProcessPresenter::physicalMemUsageMBChanged);
        QSignalSpy reserved(presenter.get(), &ProcessPresenter::reservedMemUsageMBChanged);
        sampler->nextMemory = {mib + mib / 2, 10 * mib - 1};
        update();
        QCOMPARE(presenter->physicalMemUsageMB(), 2.0);
        QCOMPARE(presenter->reservedMemUsageMB(), 10.0);
        update();
        QCOMPARE(physical.count(), 1);
        QCOMPARE(reserved.count(), 1);

        sampler->memoryOk = false;
        update();
        QCOMPARE(presenter->physicalMemUsageMB(), 0.0);
        QCOMPARE(presenter->reservedMemUsageMB(), 0.0);
        QCOMPARE(physical.count(), 2);
    }

    void realProcessFigures()
    {
        ProcessPresenter *real = ProcessPresenter::instance();
        QCOMPARE(ProcessPresenter::instance(), real);
        QVERIFY(QMetaObject::invokeMethod(real, "update"));
        QVERIFY(real->physicalMemUsageMB() >= 1.0);
        QVERIFY(real->reservedMemUsageMB() >= 1.0);
        QVERIFY(real->cpuUsage() >= 0.0);
    }

    void helpOpensBasePlusId()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        HelpPresenter help(QStringLiteral("https://help.example.invalid/docs/"));
        help.open(QStringLiteral("functions/imu"));
        // Unset before catcher goes out of scope, so that later addresses are not sent to it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl("https://help.example.invalid/docs/functions/imu")});
    }
};

CORVAK_TEST_MAIN(TestSmallPresenters)
#include "tst_smallpresenters.moc"
