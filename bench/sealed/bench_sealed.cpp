// Sealing and opening 1 MiB of a client configuration, through the Qt
// wrappers (as the clipboard and part files do) and on caller buffers.
#include "messages_velmoran.pb.h"
#include "sealedbytes.h"
#include "sealedcontainer.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include <cstring>

namespace {

// Grid groups of named views whose cells carry channels, until 1 MiB.
QByteArray configuration()
{
    // Built on the first call and shared afterwards, so every benchmark works on the same bytes
    // and generation stays outside the timed loops.
    static const QByteArray bytes = [] {
        api::VelmoranClientConfig config;
        int channel = 0;
        // A group adds 8 views of 64 cells, 512 channels; ids run from 0x10000 and repeat after
        // 700, so the second group wraps after 188 cells.
        while (config.ByteSizeLong() < (1u << 20)) {
            api::GridViewGroup *group = config.add_gridgroups();
            group->set_name(QStringLiteral("Group %1").arg(config.gridgroups_size()).toStdString());
            for (int v = 0; v < 8; ++v) {
                api::GridView *view = group->add_gridviews();
                view->set_name(QStringLiteral("Grid %1").arg(v).toStdString());
                view->set_rows(8);
                view->set_columns(8);
                for (int c = 0; c < 64; ++c)
                    view->add_components()->mutable_numericalconfig()->set_channelid(
                        uint32_t(0x10000 + channel++ % 700));
            }
        }
        QByteArray plain = QByteArray::fromStdString(config.SerializeAsString());
        // The loop stops at or past the limit; cutting gives exactly 1048576 bytes. The last
        // message may end midway, which does not matter here because the bytes are never parsed.
        plain.truncate(1 << 20);
        return plain;
    }();
    return bytes;
}

void SealString(benchmark::State &state)
{
    const QByteArray plain = configuration();
    for (auto _ : state)
        benchmark::DoNotOptimize(sealString(plain));
    // Throughput is counted in plain bytes here and in the other benchmarks, so sealing and
    // opening rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * plain.size());
}
BENCHMARK(SealString);

void UnsealString(benchmark::State &state)
{
    const QByteArray plain = configuration();
    // Sealed once before the loop, so only opening is timed.
    const QByteArray sealed = sealString(plain);
    state.counters["sealed_bytes"] = double(sealed.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(unsealString(sealed));
    state.SetBytesProcessed(int64_t(state.iterations()) * plain.size());
}
BENCHMARK(UnsealString);

void PackBuffers(benchmark::State &state)
{
    const QByteArray plain = configuration();
    // Sized once for the packed bound and overwritten by each pass, which keeps allocating the
    // output out of the timing.
    QByteArray out(SealedContainer::packedBound(int(plain.size())), Qt::Uninitialized);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SealedContainer::pack(reinterpret_cast<const uint8_t *>(plain.constData()), int(plain.size()),
                                  reinterpret_cast<uint8_t *>(out.data()), int(out.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * plain.size());
}
BENCHMARK(PackBuffers);

void VerifyAndUnpackBuffers(benchmark::State &state)
{
    const QByteArray plain = configuration();
    const QByteArray sealed = sealString(plain);
    QByteArray work(sealed.size(), Qt::Uninitialized);
    // The plain size is known here, so the output needs no bound.
    QByteArray out(plain.size(), Qt::Uninitialized);
    for (auto _ : state) {
        // Each pass begins with an untouched sealed copy, whatever the previous pass did to the
        // writable buffer. The copy is part of the measured time.
        std::memcpy(work.data(), sealed.constData(), size_t(sealed.size()));
        auto *bytes = reinterpret_cast<uint8_t *>(work.data());
        benchmark::DoNotOptimize(SealedContainer::verify(bytes, int(work.size())));
        benchmark::DoNotOptimize(SealedContainer::unpack(
            bytes, int(work.size()), reinterpret_cast<uint8_t *>(out.data()), int(out.size())));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * plain.size());
}
BENCHMARK(VerifyAndUnpackBuffers);

} // namespace

BENCHMARK_MAIN();
