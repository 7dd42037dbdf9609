#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// Messages of the telemetry service, built with the real protobuf and LZ4
// libraries, for the tests and benchmarks of the telemetry client.
namespace TelemetryFrames {

using Channels = QList<std::pair<quint32, double>>;

// A serialized TelemetryContent.
QByteArray content(quint64 timestampMs, const Channels &channels);
// A TelemetryUpdate envelope around any payload.
QByteArray envelope(quint32 payloadType, const QByteArray &payload, quint32 payloadRawSize = 0,
                    const QByteArray &vehicleId = "car");
// The content sent plain (type 0).
QByteArray plain(quint64 timestampMs, const Channels &channels);
// The content as one raw LZ4 block (type 1) announcing its exact size.
QByteArray lz4(quint64 timestampMs, const Channels &channels);
// One raw LZ4 block of the bytes.
QByteArray lz4Block(const QByteArray &raw);

} // namespace TelemetryFrames
