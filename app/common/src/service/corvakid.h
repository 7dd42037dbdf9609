/*
 * Packs what identifies a channel or event into one 32-bit word, so an id is cheap to copy,
 * compare and hash. The accessors cut the fields out by shift and mask, while equality, order and
 * both hashes use the whole word, so ids that differ in one flag are different keys. Conversion to
 * and from the raw number is implicit, which lets code pass either.
 */
#pragma once

#include <QDebug>
#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QVariant>

#include <cstdint>
#include <utility>

// Identifier of one channel or event: bits 0-15 base id, 16-23 instance index,
// 24 version, 25-27 device, 28 user-defined, 29 event, 30 string-valued.
class CorvakId
{
    Q_GADGET
    Q_PROPERTY(uint raw READ raw CONSTANT)
public:
    using Raw = uint32_t;

    static constexpr Raw userBit = 1u << 28;
    static constexpr Raw eventBit = 1u << 29;
    static constexpr Raw stringBit = 1u << 30;
    // The largest number the 8-bit index field can hold.
    static constexpr unsigned indexWildcard = 255;

    constexpr CorvakId() = default;
    constexpr CorvakId(Raw raw) : m_raw(raw) {}

    constexpr operator Raw() const { return m_raw; }
    constexpr Raw raw() const { return m_raw; }

    // For example 0x17020005 decodes to base 5, index 2, version 1, device 3 with the user flag
    // set.
    constexpr unsigned baseId() const { return m_raw & 0xFFFFu; }
    constexpr unsigned index() const { return (m_raw >> 16) & 0xFFu; }
    constexpr unsigned version() const { return (m_raw >> 24) & 1u; }
    constexpr unsigned device() const { return (m_raw >> 25) & 7u; }
    constexpr bool isUser() const { return m_raw & userBit; }
    constexpr bool isEvent() const { return m_raw & eventBit; }
    constexpr bool isString() const { return m_raw & stringBit; }

    friend constexpr bool operator==(CorvakId a, CorvakId b) { return a.m_raw == b.m_raw; }
    friend constexpr bool operator!=(CorvakId a, CorvakId b) { return a.m_raw != b.m_raw; }
    friend constexpr bool operator<(CorvakId a, CorvakId b) { return a.m_raw < b.m_raw; }

private:
    Raw m_raw = 0;
};

inline size_t qHash(CorvakId id, size_t seed = 0) noexcept
{
    return qHash(id.raw(), seed);
}

QDebug operator<<(QDebug debug, CorvakId id);

// For the standard unordered containers; Qt's own look for qHash.
template <> struct std::hash<CorvakId>
{
    size_t operator()(CorvakId id) const noexcept { return std::hash<uint32_t>()(id.raw()); }
};

// A live value batch's values: (channel, value) pairs in the order received.
using LiveValueList = QList<std::pair<CorvakId, QVariant>>;

Q_DECLARE_METATYPE(CorvakId)
Q_DECLARE_METATYPE(LiveValueList)
