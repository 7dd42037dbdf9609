/*
 * Builds telemetry messages in two layers: content() serializes the channel values, and envelope()
 * wraps those bytes with a payload type and a raw size. plain() and lz4() chain the two, lz4()
 * compressing in between. No state is kept between calls.
 */
#include "telemetryframes.h"

#include "telemetry.pb.h"

#include <lz4.h>

namespace TelemetryFrames {

QByteArray content(quint64 timestampMs, const Channels &channels)
{
    api::TelemetryContent c;
    c.set_timestampms(timestampMs);
    for (const auto &[id, value] : channels) {
        api::ChannelUpdate *u = c.add_channels();
        u->set_channel_id(id);
        u->set_value(value);
    }
    const std::string bytes = c.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QByteArray envelope(quint32 payloadType, const QByteArray &payload, quint32 payloadRawSize,
                    const QByteArray &vehicleId)
{
    api::TelemetryUpdate u;
    u.set_vehicle_id(vehicleId.toStdString());
    u.set_payloadtype(payloadType);
    u.set_payload(payload.constData(), size_t(payload.size()));
    // A raw LZ4 block does not store its decompressed length, so lz4() passes it here; plain()
    // leaves the default 0.
    u.set_payloadrawsize(payloadRawSize);
    const std::string bytes = u.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QByteArray plain(quint64 timestampMs, const Channels &channels)
{
    return envelope(0, content(timestampMs, channels));
}

QByteArray lz4Block(const QByteArray &raw)
{
    // LZ4_compressBound gives the worst case, so compression cannot run out of room: 100 bytes
    // reserve 116, and resize() cuts that to what was written.
    QByteArray block(LZ4_compressBound(int(raw.size())), Qt::Uninitialized);
    const int size = LZ4_compress_default(raw.constData(), block.data(), int(raw.size()), int(block.size()));
    block.resize(size);
    return block;
}

QByteArray lz4(quint64 timestampMs, const Channels &channels)
{
    const QByteArray raw = content(timestampMs, channels);
    return envelope(1, lz4Block(raw), quint32(raw.size()));
}

} // namespace TelemetryFrames
