#pragma once

#include <cstdint>

// AES-128 in counter mode and HMAC-SHA-256, the two primitives of the sealed
// container, computed by OpenSSL. Unlike a hand-written cipher, OpenSSL calls
// can fail (allocation, a provider that will not load), so each operation
// reports success and callers treat a failure as a failed seal or open.

// The AES key and the counter block. OpenSSL expands the key schedule on every
// call, so only the raw key is kept.
struct AesContext
{
    std::uint8_t key[16];
    std::uint8_t counter[16];
};

// Takes the first 16 bytes of key and the 16 bytes of iv as the counter block.
void aesInitContext(AesContext *context, const std::uint8_t *key, const std::uint8_t *iv);

// XORs length bytes of buffer in place with the CTR keystream from the current
// counter block. Every call starts a fresh keystream block: afterwards the
// counter has moved on by the number of blocks begun (a partial block's unused
// keystream is dropped), the counter incrementing as one 128-bit big-endian
// number that wraps from all ones to zero.
bool aesCtrCrypt(AesContext *context, std::uint8_t *buffer, std::uint32_t length);

// One-shot HMAC-SHA-256; writes the first macLength (at most 32) bytes of the MAC.
bool hmacSha256(const std::uint8_t *key, std::uint32_t keyLength, const std::uint8_t *message,
                std::uint32_t messageLength, std::uint8_t *mac, std::uint32_t macLength);
