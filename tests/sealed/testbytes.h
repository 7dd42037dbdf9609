#pragma once

#include <QByteArray>

#include <cstdint>

// Byte arrays as the byte functions of the toolkit and the container take them.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

inline std::uint8_t *bytes(QByteArray &b)
{
    return reinterpret_cast<std::uint8_t *>(b.data());
}

inline const std::uint8_t *bytes(const QByteArray &b)
{
    return reinterpret_cast<const std::uint8_t *>(b.constData());
}
