#pragma once

#include <QByteArray>
#include <QtEndian>

#include <lz4.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Builds log22 files byte by byte: records, then the header and the LZ4 block.
namespace log22fixture {

inline void appendU16(QByteArray &out, uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void appendU32(QByteArray &out, uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

inline void appendDouble(QByteArray &out, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    char b[8];
    qToLittleEndian(bits, b);
    out.append(b, 8);
}

// One record; `announced` overrides the value count written (for truncated records).
inline QByteArray record(uint32_t timeMs, const std::vector<std::pair<uint32_t, double>> &values,
                         int announced = -1)
{
    QByteArray out;
    out.append(char(0xAA));
    appendU32(out, timeMs);
    appendU16(out, uint16_t(announced < 0 ? values.size() : size_t(announced)));
    for (const auto &v : values)
        appendU32(out, v.first);
    for (const auto &v : values)
        appendDouble(out, v.second);
    return out;
}

// A whole file; `announcedSize` overrides the payload size in the header.
inline std::string file(const QByteArray &payload, int64_t announcedSize = -1, uint8_t version = 0x16)
{
    QByteArray out("\xBE\xEF\xCA\xFE", 4);
    out.append(char(version));
    appendU32(out, uint32_t(announcedSize < 0 ? payload.size() : announcedSize));
    QByteArray block(LZ4_compressBound(int(payload.size())), 0);
    const int size =
        LZ4_compress_default(payload.constData(), block.data(), int(payload.size()), int(block.size()));
    out.append(block.constData(), size);
    return out.toStdString();
}

} // namespace log22fixture
