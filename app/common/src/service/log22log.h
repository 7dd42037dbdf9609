#pragma once

#include <QMetaType>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace log22 {

// One record of a log22 file: a time and its (channel id, value) pairs.
struct Record
{
    uint32_t timeMs = 0;
    std::vector<std::pair<uint32_t, double>> values;
};

// Reader of the older "log22" recorded-log format: a short header and one LZ4 block
// that expands to a sequence of records. Decompresses lazily, once, at the first
// seek or read; afterwards serves any number of passes.
class Log
{
public:
    explicit Log(const std::string &fileBytes);
    explicit Log(std::vector<uint8_t> fileBytes);

    void seek(int position);
    // The next record, or null at the end of the records or when the payload is not
    // valid. The record is overwritten by the next read.
    const Record *readNextRecord();

    // Byte 4 of the file, or 0xFF when the file is shorter than that. Does not decompress.
    uint8_t version() const;
    void setChannelIdMapping(uint32_t id, int mappedId);

    int position() const { return m_position; }
    bool isValid() const { return m_valid; }
    int payloadSize() const { return int(m_payload.size()); }

    // Little-endian numbers at a payload offset; 0 where they would reach past the payload.
    uint16_t readU16(size_t offset) const;
    uint32_t readU32(size_t offset) const;
    uint64_t readU64(size_t offset) const;
    double readDouble(size_t offset) const;

private:
    void ensureDecompressed();

    std::vector<uint8_t> m_fileBytes;
    std::vector<uint8_t> m_payload;
    int m_position = 0;
    bool m_decompressionTried = false;
    bool m_valid = false;
    Record m_record;
    std::map<uint32_t, int> m_channelIdRemap;
};

} // namespace log22

Q_DECLARE_METATYPE(std::shared_ptr<log22::Log>)
