/*
 * Parses the envelope first, then its payload, directly or after LZ4 decompression, and copies the
 * channels out last. Both message objects and rawPayload are reused, so every call must replace
 * what the previous one left. Concurrent calls on one decoder would overwrite each other's state.
 */
#include "telemetrydecoder.h"

#include "telemetry.pb.h"

#include <lz4.h>

namespace {
constexpr quint32 payloadPlain = 0;
constexpr quint32 payloadLz4 = 1;
} // namespace

TelemetryDecoder::TelemetryDecoder()
    : update(std::make_unique<api::TelemetryUpdate>()), content(std::make_unique<api::TelemetryContent>())
{}

TelemetryDecoder::~TelemetryDecoder() = default;

TelemetryDecoder::Result TelemetryDecoder::decode(const QByteArray &message, qulonglong &timestampMs,
                                                  LiveValueList &values)
{
    if (!update->ParseFromArray(message.constData(), int(message.size())))
        return Result::EnvelopeError;

    const std::string &payload = update->payload();
    // Needed because two paths below parse nothing; without it they would deliver the previous
    // message's channels again.
    content->Clear();
    switch (update->payloadtype()) {
    case payloadPlain:
        if (!content->ParseFromString(payload))
            return Result::ContentError;
        break;
    case payloadLz4: {
        const quint32 rawSize = update->payloadrawsize();
        if (rawSize > maxPayloadRawSize)
            return Result::PayloadTooLarge;
        if (rawSize == 0 && payload.empty())
            break; // nothing compressed, nothing announced: an empty content
        // Bounds the compressed size too, which keeps its cast to int in range.
        if (payload.size() > size_t(LZ4_compressBound(int(maxPayloadRawSize))))
            return Result::DecompressError;
        rawPayload.resize(qsizetype(rawSize));
        const int got =
            LZ4_decompress_safe(payload.data(), rawPayload.data(), int(payload.size()), int(rawSize));
        // A negative result means a malformed block. A short one, such as 90 bytes for an
        // announced 100, would leave 10 bytes not written by this call.
        if (got < 0 || quint32(got) != rawSize)
            return Result::DecompressError;
        if (!content->ParseFromArray(rawPayload.constData(), int(rawSize)))
            return Result::ContentError;
        break;
    }
    default:
        break; // unknown payload types carry no content
    }

    const auto &channels = content->channels();
    // The outputs are first written here, after the last error return.
    values.clear();
    values.reserve(channels.size());
    for (const api::ChannelUpdate &channel : channels)
        values.emplaceBack(CorvakId(channel.channel_id()), QVariant(channel.value()));
    timestampMs = content->timestampms();
    return Result::Ok;
}
