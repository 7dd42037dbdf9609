// A 100 MB log from a device peer on 127.0.0.1 to the local folder: the
// presenter's download, its file writes and the XXH64 check, end to end.
#include "logdownloadlistmodel.h"
#include "logdownloadpresenter.h"
#include "testhttpdevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

} // namespace
