/*
 * Packs an enumeration's number and its user-defined flag into one 32-bit word that converts to
 * and from a plain integer implicitly and can be a key in Qt's ordered and hashed containers.
 */
#pragma once

#include <QDebug>
#include <QHashFunctions>
#include <QMetaType>

#include <cstdint>

// Identifier of one enumeration: bits 0-19 enum id, bit 20 user-defined.
class CorvakEnum
{
    Q_GADGET
    Q_PROPERTY(uint raw READ raw CONSTANT)
public:
    using Raw = uint32_t;

    static constexpr Raw userBit = 1u << 20;
    static constexpr Raw idMask = 0xFFFFFu;

    constexpr CorvakEnum() = default;
    // The word is kept as given, so bits above 20 survive and count in comparisons and the hash.
    constexpr CorvakEnum(Raw raw) : m_raw(raw) {}

    static constexpr CorvakEnum fixed(uint32_t id) { return CorvakEnum(id & idMask); }
    // Masking first keeps an oversized id from touching the flag: user(5) is 0x100005.
    static constexpr CorvakEnum user(uint32_t id) { return CorvakEnum((id & idMask) | userBit); }

    constexpr operator Raw() const { return m_raw; }
    constexpr Raw raw() const { return m_raw; }
    constexpr uint32_t enumId() const { return m_raw & idMask; }
    constexpr bool isUser() const { return m_raw & userBit; }

    friend constexpr bool operator==(CorvakEnum a, CorvakEnum b) { return a.m_raw == b.m_raw; }
    friend constexpr bool operator!=(CorvakEnum a, CorvakEnum b) { return a.m_raw != b.m_raw; }
    friend constexpr bool operator<(CorvakEnum a, CorvakEnum b) { return a.m_raw < b.m_raw; }

private:
    Raw m_raw = 0;
};

inline size_t qHash(CorvakEnum id, size_t seed = 0) noexcept
{
    return qHash(id.raw(), seed);
}

QDebug operator<<(QDebug debug, CorvakEnum id);

Q_DECLARE_METATYPE(CorvakEnum)
