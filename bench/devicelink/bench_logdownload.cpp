// A 100 MB log from a device peer on 127.0.0.1 to the local folder: the
// presenter's download, its file writes and the XXH64 check, end to end. And
// one refresh of a long list beside a full local folder.
#include "logdownloadlistmodel.h"
#include "logdownloadpresenter.h"
#include "testhttpdevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <xxhash.h>

namespace {

void BM_DownloadAndHash(benchmark::State &state)
{
    const QByteArray log(qsizetype(state.range(0)), 'L');
    const QString digest = QStringLiteral("%1").arg(quint64(XXH64(log.constData(), size_t(log.size()), 0)),
                                                    16, 16, QLatin1Char('0'));
    corvak::test::TestHttpDevice device;
    device.setHandler([&](const corvak::test::TestHttpDevice::Request &r) {
        if (r.path == QLatin1String("/logs.json")) {
            const QJsonArray infos{
                QJsonObject{{"name", "big.vxl"}, {"size", log.size()}, {"xxhash", digest}}};
            return corvak::test::TestHttpDevice::Answer{
                200, QJsonDocument(QJsonObject{{"fileInfo", infos}}).toJson()};
        }
        return corvak::test::TestHttpDevice::Answer{200, log};
    });
    QTemporaryDir dir;
    LogDownloadPresenter presenter(device.baseUrl());
    presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.path()));
    presenter.refreshAvailableLogs();
    while (presenter.availableLogsModel()->rowCount() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    for (auto _ : state) {
        bool done = false;
        QString status;
        auto connection = QObject::connect(&presenter, &LogDownloadPresenter::downloadFinished, [&] {
            done = true;
            status =
                presenter.availableLogsModel()
                    ->data(presenter.availableLogsModel()->index(0), LogDownloadListModel::SyncStatusRole)
                    .toString();
        });
        presenter.startDownload(QStringLiteral("big.vxl"));
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(connection);
        if (status != QLatin1String("Synced"))
            state.SkipWithError("download did not sync");
        // Let the 2 s identifier clear pass without waiting for it: the
        // next download of the same log is allowed once this one finished.
    }
    state.SetBytesProcessed(state.iterations() * log.size());
}
BENCHMARK(BM_DownloadAndHash)
    ->Arg(100 * 1000 * 1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// A device with 50,000 logs beside a folder of 20,000 local logs, 1,000 of
// them downloaded from this list (within the hash cache), the rest older logs
// of the same car: the list answer, the model reset and the local check of
// one refresh, in rows per second.
void BM_RefreshLargeList(benchmark::State &state)
{
    const int logs = int(state.range(0));
    const int localFiles = int(state.range(1));
    constexpr int downloaded = 1000;
    const auto logName = [](int i) { return QStringLiteral("car-%1-60s-20240101-120000.vxl").arg(i); };
    const auto olderLogName = [](int i) { return QStringLiteral("car-%1-60s-20231201-090000.vxl").arg(i); };
    const QString emptyDigest = QStringLiteral("ef46db3751d8e999");
    QJsonArray infos;
    for (int i = 0; i < logs; ++i)
        infos.append(QJsonObject{{"name", logName(i)}, {"size", 0}, {"xxhash", emptyDigest}});
    const QByteArray list =
        QJsonDocument(QJsonObject{{"bytesUsed", 0}, {"bytesTotal", 0}, {"fileInfo", infos}}).toJson();
    // Empty files: the folder's size is in its names, not its bytes.
    QTemporaryDir dir;
    for (int i = 0; i < localFiles; ++i) {
        QFile file(dir.filePath(i < downloaded ? logName(i) : olderLogName(i)));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the local folder");
            return;
        }
    }
    corvak::test::TestHttpDevice device;
    device.setHandler([&](const corvak::test::TestHttpDevice::Request &) {
        return corvak::test::TestHttpDevice::Answer{200, list};
    });
    LogDownloadPresenter presenter(device.baseUrl());
    presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.path()));

    for (auto _ : state) {
        presenter.refreshAvailableLogs();
        while (presenter.refreshing())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const QVariant last = presenter.availableLogsModel()->data(
        presenter.availableLogsModel()->index(downloaded - 1), LogDownloadListModel::SyncStatusRole);
    if (presenter.availableLogsModel()->rowCount() != logs || last.toString() != QLatin1String("Synced"))
        state.SkipWithError("the refresh did not judge the rows");
    state.SetItemsProcessed(state.iterations() * logs);
}
BENCHMARK(BM_RefreshLargeList)->Args({50000, 20000})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
