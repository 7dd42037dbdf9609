/*
 * Compresses, encrypts and tags a byte string within one caller buffer, and undoes it. Packing
 * writes the header, compresses directly behind it, encrypts that block in place and computes the
 * tag last, so verify can judge a container without decrypting it. A reader calls verify, sizes
 * its output from acceptedPlainLength and then calls unpack, which checks the magic but not the
 * tag.
 */
#include "sealedcontainer.h"

#include "blockcipher.h"
#include "sealedcontainerkeys.h"

#include <lz4.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cstring>

namespace SealedContainer {

namespace {

// LZ4 emits at most 255 plain bytes for each block byte (a match-length
// extension byte), so a block of n bytes cannot expand beyond 255 * n.
constexpr std::int64_t lz4MaxExpansion = 255;

void writeLe32(std::uint8_t *at, std::uint32_t value)
{
    // Shifting byte by byte keeps the layout independent of host byte order and alignment: 85317
    // is 0x14D45 and is stored as 45 4D 01 00.
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(value >> (8 * i));
}

std::uint32_t readLe32(const std::uint8_t *at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

bool tagOf(const std::uint8_t *bytes, std::int32_t length, std::uint8_t *tag)
{
    return hmacSha256(keys::containerMacKey, sizeof keys::containerMacKey, bytes, std::uint32_t(length), tag,
                      tagSize);
}

// CTR mode applies the same keystream in both directions, so pack and unpack share this. The
// context holds key material and is wiped on success and failure alike.
bool ctrCrypt(std::uint8_t *bytes, std::int32_t length, const std::uint8_t *counter)
{
    AesContext aes;
    aesInitContext(&aes, keys::containerCipherKey, counter);
    const bool ok = aesCtrCrypt(&aes, bytes, std::uint32_t(length));
    OPENSSL_cleanse(&aes, sizeof aes);
    return ok;
}

} // namespace

std::int32_t packedBound(std::int32_t plainLength)
{
    // For 1000 plain bytes: 1000 + 3 + 16 from LZ4, plus 56, gives 1075.
    return LZ4_compressBound(plainLength) + overhead;
}

std::int32_t pack(const std::uint8_t *plain, std::int32_t plainLength, std::uint8_t *out,
                  std::int32_t capacity)
{
    std::uint8_t counter[counterSize];
    if (RAND_bytes(counter, counterSize) != 1)
        return -1;
    return packWithCounter(plain, plainLength, out, capacity, counter);
}

std::int32_t packWithCounter(const std::uint8_t *plain, std::int32_t plainLength, std::uint8_t *out,
                             std::int32_t capacity, const std::uint8_t *counter)
{
    if (capacity <= overhead || plainLength < 0)
        return -1;
    writeLe32(out, magic);
    writeLe32(out + 4, std::uint32_t(plainLength));
    std::memcpy(out + 8, counter, counterSize);
    // LZ4 is offered the capacity less 56 bytes, so the tag has room behind any block that fits.
    const int n =
        LZ4_compress_default(reinterpret_cast<const char *>(plain),
                             reinterpret_cast<char *>(out + headerSize), plainLength, capacity - overhead);
    // A failed step must not leave compressed plain text behind; LZ4 may have
    // written part of a block that did not fit.
    const auto fail = [&] {
        std::memset(out, 0, std::size_t(capacity));
        return -1;
    };
    // The tag covers the ciphertext, so encryption has to come first.
    if (n <= 0 || !ctrCrypt(out + headerSize, n, counter) ||
        !tagOf(out, headerSize + n, out + headerSize + n))
        return fail();
    return n + overhead;
}

std::int32_t plainLength(const std::uint8_t *sealed, std::int32_t sealedLength)
{
    if (sealedLength <= overhead || readLe32(sealed) != magic)
        return -1;
    // A stored value of 2^31 or more turns negative here, and acceptedPlainLength refuses it.
    return std::int32_t(readLe32(sealed + 4));
}

std::int32_t acceptedPlainLength(const std::uint8_t *sealed, std::int32_t sealedLength)
{
    const std::int32_t stored = plainLength(sealed, sealedLength);
    // A 60-byte container has a 4-byte block, so a claim above 255 * 4 = 1020 is refused. The
    // 64-bit factor keeps the product from overflowing.
    if (stored < 0 || stored > maxPlainLength || stored > lz4MaxExpansion * (sealedLength - overhead))
        return -1;
    return stored;
}

bool verify(const std::uint8_t *sealed, std::int32_t sealedLength)
{
    if (sealedLength < overhead)
        return false;
    std::uint8_t tag[tagSize];
    if (!tagOf(sealed, sealedLength - tagSize, tag))
        return false;
    return CRYPTO_memcmp(tag, sealed + sealedLength - tagSize, tagSize) == 0;
}

std::int32_t unpack(std::uint8_t *sealed, std::int32_t sealedLength, std::uint8_t *out, std::int32_t capacity)
{
    if (sealedLength < headerSize || readLe32(sealed) != magic)
        return -1;
    const std::int32_t n = sealedLength - overhead;
    // The counter comes from the header, which stays unencrypted. A second call on the same buffer
    // would turn the block back into ciphertext, so each unpack needs a fresh copy.
    if (n > 0 && !ctrCrypt(sealed + headerSize, n, sealed + 8))
        return -1;
    // LZ4 wants a real destination pointer even for an empty output.
    char none = 0;
    char *destination = out && capacity > 0 ? reinterpret_cast<char *>(out) : &none;
    // Lengths from 24 to 55 make n negative; LZ4 then gets an empty block and returns an error.
    return LZ4_decompress_safe(reinterpret_cast<const char *>(sealed + headerSize), destination,
                               n < 0 ? 0 : n, capacity > 0 ? capacity : 0);
}

} // namespace SealedContainer
