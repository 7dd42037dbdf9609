#pragma once

#include "corvakid.h"

#include <QByteArray>

#include <memory>

namespace api {
class TelemetryUpdate;
class TelemetryContent;
} // namespace api

// Turns one binary message of the telemetry service (a TelemetryUpdate
// envelope holding a TelemetryContent, plain or as one raw LZ4 block) into a
// live value batch. Keeps its message objects and buffer between calls so that
// a steady stream decodes without fresh allocations.
class TelemetryDecoder
{
public:
    enum class Result
    {
        Ok,
        EnvelopeError,   // not a TelemetryUpdate
        PayloadTooLarge, // announced raw size above maxPayloadRawSize
        DecompressError, // LZ4 block failed or did not fill the announced size
        ContentError     // payload is not a TelemetryContent
    };

    // Largest decompressed payload accepted; frames of the service are far smaller.
    static constexpr quint32 maxPayloadRawSize = 16u * 1024u * 1024u;

    TelemetryDecoder();
    ~TelemetryDecoder();
    TelemetryDecoder(const TelemetryDecoder &) = delete;
    TelemetryDecoder &operator=(const TelemetryDecoder &) = delete;

    // On Ok, timestampMs and values hold the batch (values replaced, pairs in
    // message order); payload types other than 0 and 1 give timestamp 0 and no
    // pairs. On any other result both are left untouched.
    Result decode(const QByteArray &message, qulonglong &timestampMs, LiveValueList &values);

private:
    std::unique_ptr<api::TelemetryUpdate> update;
    std::unique_ptr<api::TelemetryContent> content;
    QByteArray rawPayload;
};
