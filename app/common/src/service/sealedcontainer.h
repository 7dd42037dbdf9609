#pragma once

#include <cstdint>

// The envelope of configuration part files, clipboard payloads and object-state
// files: a byte string compressed as one LZ4 block, encrypted with AES-128-CTR
// and authenticated with HMAC-SHA-256. Little-endian layout:
//   0  magic 85317 | 4 plain length | 8 counter (16 bytes) | 24 ciphertext (n)
//   | 24 + n tag (32 bytes, over everything before it)
// The keys are fixed for a build (see sealedcontainer.cmake): the tag catches a
// damaged or edited file, not someone who holds the program.
//
// Plain byte functions over caller buffers: reentrant, no allocation, no log.
// Every reader calls verify before unpack.
namespace SealedContainer {

inline constexpr std::uint32_t magic = 85317;
inline constexpr std::int32_t headerSize = 24;
inline constexpr std::int32_t tagSize = 32;
inline constexpr std::int32_t overhead = headerSize + tagSize;
inline constexpr std::int32_t counterSize = 16;

// The largest plain length a reader accepts. Configuration parts are far
// smaller; 64 MiB is protobuf's own classic cap on one message.
inline constexpr std::int32_t maxPlainLength = 64 * 1024 * 1024;

// The buffer size to reserve before packing plainLength bytes.
std::int32_t packedBound(std::int32_t plainLength);

// Seals plain into out with a fresh random counter. The sealed length, or -1
// when capacity is 56 or less, the block does not fit, or a cipher, MAC or
// random call fails; on failure no byte of out holds unencrypted data.
std::int32_t pack(const std::uint8_t *plain, std::int32_t plainLength, std::uint8_t *out,
                  std::int32_t capacity);

// pack with the given counter block instead of a random one (tests).
std::int32_t packWithCounter(const std::uint8_t *plain, std::int32_t plainLength, std::uint8_t *out,
                             std::int32_t capacity, const std::uint8_t *counter);

// The stored plain length when sealedLength > 56 and the magic matches, else -1.
std::int32_t plainLength(const std::uint8_t *sealed, std::int32_t sealedLength);

// The most plain bytes a reader should reserve for this container: the stored
// length when it is neither negative, above maxPlainLength nor above what the
// block could expand to; -1 otherwise.
std::int32_t acceptedPlainLength(const std::uint8_t *sealed, std::int32_t sealedLength);

// True when the tag over all but the last 32 bytes matches them (compared in
// constant time); false for anything shorter than 56 bytes.
bool verify(const std::uint8_t *sealed, std::int32_t sealedLength);

// Decrypts the block in place and decompresses it into out. The number of
// plain bytes (0 or more); -1 for a wrong magic (nothing changed) or a failed
// cipher call; else LZ4's negative error code. Does not check the tag.
std::int32_t unpack(std::uint8_t *sealed, std::int32_t sealedLength, std::uint8_t *out,
                    std::int32_t capacity);

} // namespace SealedContainer
