/*
 * Reads a recorded log held in memory. The constructors only store the bytes; the first seek or
 * readNextRecord checks the header and expands the block into the payload, so isValid is false and
 * payloadSize 0 until then. Records are read in sequence, each successful read moving the position
 * past the record it returned.
 */
#include "log22log.h"
#include "logcategories.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <lz4.h>

#include <climits>
#include <cstring>

namespace log22 {

namespace {

constexpr uint8_t magic[4] = {0xBE, 0xEF, 0xCA, 0xFE};
constexpr size_t headerSize = 9;
constexpr uint8_t recordMarker = 0xAA;
// One marker byte, four bytes of time, two bytes of value count.
constexpr size_t recordHeaderSize = 7;
// A four-byte channel id and an eight-byte double.
constexpr size_t bytesPerValue = 12;
// An LZ4 block expands at most about 255 times (one extra match-length byte adds 255
// output bytes); an announced size beyond that cannot be genuine.
constexpr uint64_t maxExpansion = 255;
constexpr uint64_t expansionSlack = 64;

} // namespace

Log::Log(const std::string &fileBytes) : m_fileBytes(fileBytes.begin(), fileBytes.end()) {}

Log::Log(std::vector<uint8_t> fileBytes) : m_fileBytes(std::move(fileBytes)) {}

void Log::ensureDecompressed()
{
    if (m_decompressionTried)
        return;
    // Set before the checks, so a failed attempt is not repeated by later reads.
    m_decompressionTried = true;
    if (m_fileBytes.size() <= 8 || std::memcmp(m_fileBytes.data(), magic, sizeof magic) != 0)
        return;

    uint32_t announced = 0;
    // Bytes 5 to 8 hold the expanded size, lowest byte first, so the loop starts at the highest:
    // 00 10 00 00 gives 4096.
    for (int i = 3; i >= 0; --i)
        announced = (announced << 8) | m_fileBytes[5 + size_t(i)];
    const uint64_t blockSize = m_fileBytes.size() > headerSize ? m_fileBytes.size() - headerSize : 0;
    // Tested before the resize, which would otherwise allocate whatever the header announces. A
    // block of 100 bytes may announce at most 100 * 255 + 64 = 25564.
    if (announced > uint64_t(INT_MAX) || blockSize > uint64_t(INT_MAX) ||
        announced > blockSize * maxExpansion + expansionSlack) {
        qCInfo(lcLogger,
               "log22: decompression failure (payload size %u cannot come from a block of %llu bytes)",
               announced, static_cast<unsigned long long>(blockSize));
        return;
    }
    m_payload.resize(announced);
    const int produced =
        LZ4_decompress_safe(reinterpret_cast<const char *>(m_fileBytes.data()) + headerSize,
                            reinterpret_cast<char *>(m_payload.data()), int(blockSize), int(announced));
    if (produced < 0 || uint32_t(produced) != announced) {
        qCInfo(lcLogger, "log22: decompression failure");
        m_payload.clear();
        m_payload.shrink_to_fit();
        return;
    }
    m_valid = true;
}

void Log::seek(int position)
{
    ensureDecompressed();
    m_position = position;
}

const Record *Log::readNextRecord()
{
    ensureDecompressed();
    if (!m_valid || m_position < 0)
        return nullptr;
    const size_t position = size_t(m_position);
    if (position > m_payload.size())
        return nullptr;
    const size_t remaining = m_payload.size() - position;
    if (remaining < recordHeaderSize || m_payload[position] != recordMarker)
        return nullptr;
    const uint32_t time = readU32(position + 1);
    const size_t count = readU16(position + 5);
    // A record stores all its ids, then all its values. With two values it is 7 + 12 * 2 = 31
    // bytes long, the ids starting at byte 7 and the doubles at byte 15.
    const size_t length = recordHeaderSize + bytesPerValue * count;
    if (remaining < length)
        return nullptr;

    m_record.timeMs = time;
    m_record.values.resize(count);
    const size_t ids = position + recordHeaderSize;
    const size_t values = ids + 4 * count;
    for (size_t i = 0; i < count; ++i) {
        uint32_t id = readU32(ids + 4 * i);
        // Ids are replaced while reading and the payload stays as it is, so a mapping set between
        // two passes applies to the second.
        const auto mapped = m_channelIdRemap.find(id);
        if (mapped != m_channelIdRemap.end())
            id = uint32_t(mapped->second);
        m_record.values[i] = {id, readDouble(values + 8 * i)};
    }
    m_position += int(length);
    return &m_record;
}

uint8_t Log::version() const
{
    return m_fileBytes.size() < 5 ? 0xFF : m_fileBytes[4];
}

void Log::setChannelIdMapping(uint32_t id, int mappedId)
{
    m_channelIdRemap[id] = mappedId;
}

uint16_t Log::readU16(size_t offset) const
{
    // Comparing the bytes left, instead of offset + 2, keeps a huge offset from wrapping around
    // and passing the test.
    if (offset > m_payload.size() || m_payload.size() - offset < 2)
        return 0;
    return uint16_t(m_payload[offset] | (m_payload[offset + 1] << 8));
}

uint32_t Log::readU32(size_t offset) const
{
    if (offset > m_payload.size() || m_payload.size() - offset < 4)
        return 0;
    return uint32_t(m_payload[offset]) | uint32_t(m_payload[offset + 1]) << 8 |
           uint32_t(m_payload[offset + 2]) << 16 | uint32_t(m_payload[offset + 3]) << 24;
}

uint64_t Log::readU64(size_t offset) const
{
    if (offset > m_payload.size() || m_payload.size() - offset < 8)
        return 0;
    return uint64_t(readU32(offset)) | uint64_t(readU32(offset + 4)) << 32;
}

double Log::readDouble(size_t offset) const
{
    const uint64_t bits = readU64(offset);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace log22
