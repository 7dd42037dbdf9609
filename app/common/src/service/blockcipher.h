#pragma once

#include <openssl/types.h>

#include <cstdint>
#include <memory>

// The cryptographic toolkit: AES-128 in ECB, CBC and CTR mode, SHA-224/256/384/512
// and HMAC over each, computed by OpenSSL. Unlike hand-written routines,
// OpenSSL allocates its contexts and its calls can fail (allocation, a
// provider that will not load), so every operation that calls it reports
// success; callers treat a failure as a failed seal or open. The sealed
// container uses aesInitContext, aesCtrCrypt and hmacSha256.
//
// Lengths are 32-bit; the digests are those of FIPS 180-4 at any length.

// --- AES-128 ----------------------------------------------------------------

// The AES key and one block: the counter in CTR mode, the chaining value (IV)
// in CBC mode. OpenSSL expands the key schedule on every call, so only the
// raw key is kept.
struct AesContext
{
    std::uint8_t key[16];
    std::uint8_t counter[16];
};

// Takes the first 16 bytes of key and the 16 bytes of iv as the counter block.
void aesInitContext(AesContext *context, const std::uint8_t *key, const std::uint8_t *iv);
// The key alone; the counter/IV block stays as it was.
void aesInitKey(AesContext *context, const std::uint8_t *key);
void aesSetIv(AesContext *context, const std::uint8_t *iv);

// One 16-byte block in place.
bool aesEcbEncrypt(const AesContext *context, std::uint8_t *block);
bool aesEcbDecrypt(const AesContext *context, std::uint8_t *block);

// Whole 16-byte blocks in place, no padding (false, nothing changed, for any
// other length). Afterwards the IV block holds the last ciphertext block, so
// consecutive calls continue one chain.
bool aesCbcEncrypt(AesContext *context, std::uint8_t *buffer, std::uint32_t length);
bool aesCbcDecrypt(AesContext *context, std::uint8_t *buffer, std::uint32_t length);

// XORs length bytes of buffer in place with the CTR keystream from the current
// counter block. Every call starts a fresh keystream block: afterwards the
// counter has moved on by the number of blocks begun (a partial block's unused
// keystream is dropped), the counter incrementing as one 128-bit big-endian
// number that wraps from all ones to zero.
bool aesCtrCrypt(AesContext *context, std::uint8_t *buffer, std::uint32_t length);

// --- SHA-2 ------------------------------------------------------------------

struct OpenSslFree
{
    void operator()(EVP_MD_CTX *context) const;
    void operator()(EVP_MAC_CTX *context) const;
};

// An incremental hash: Init, any number of Updates, Final; Init again starts
// over. Final uses the state up: after it, Update and Final fail until Init.
// The OpenSSL state is freed with the context.
struct DigestContext
{
    std::unique_ptr<EVP_MD_CTX, OpenSslFree> state;
    bool finished = false;
};
// SHA-224 and SHA-256.
struct Sha256Context : DigestContext
{};
// SHA-384 and SHA-512.
struct Sha512Context : DigestContext
{};

// One-shot hashes; digest holds 28, 32, 48 or 64 bytes.
bool sha224(const std::uint8_t *message, std::uint32_t length, std::uint8_t *digest);
bool sha256(const std::uint8_t *message, std::uint32_t length, std::uint8_t *digest);
bool sha384(const std::uint8_t *message, std::uint32_t length, std::uint8_t *digest);
bool sha512(const std::uint8_t *message, std::uint32_t length, std::uint8_t *digest);

bool sha224Init(Sha256Context *context);
bool sha224Update(Sha256Context *context, const std::uint8_t *message, std::uint32_t length);
bool sha224Final(Sha256Context *context, std::uint8_t *digest);
bool sha256Init(Sha256Context *context);
bool sha256Update(Sha256Context *context, const std::uint8_t *message, std::uint32_t length);
bool sha256Final(Sha256Context *context, std::uint8_t *digest);
bool sha384Init(Sha512Context *context);
bool sha384Update(Sha512Context *context, const std::uint8_t *message, std::uint32_t length);
bool sha384Final(Sha512Context *context, std::uint8_t *digest);
bool sha512Init(Sha512Context *context);
bool sha512Update(Sha512Context *context, const std::uint8_t *message, std::uint32_t length);
bool sha512Final(Sha512Context *context, std::uint8_t *digest);

// --- HMAC -------------------------------------------------------------------

// An incremental HMAC: Init with the key, Updates, Final; Reinit starts over
// under the same key without repeating the key set-up. A Final asking for more
// than the digest fails and leaves the state as it was; any other Final uses
// it up: after it, Update and Final fail until Init or Reinit.
struct HmacContext
{
    std::unique_ptr<EVP_MAC_CTX, OpenSslFree> state;
    bool finished = false;
};
// HMAC-SHA-224 and HMAC-SHA-256.
struct HmacSha256Context : HmacContext
{};
// HMAC-SHA-384 and HMAC-SHA-512.
struct HmacSha512Context : HmacContext
{};

// One-shot HMACs; each writes the first macLength bytes of the MAC (at most
// the digest size: 28, 32, 48 or 64).
bool hmacSha224(const std::uint8_t *key, std::uint32_t keyLength, const std::uint8_t *message,
                std::uint32_t messageLength, std::uint8_t *mac, std::uint32_t macLength);
bool hmacSha256(const std::uint8_t *key, std::uint32_t keyLength, const std::uint8_t *message,
                std::uint32_t messageLength, std::uint8_t *mac, std::uint32_t macLength);
bool hmacSha384(const std::uint8_t *key, std::uint32_t keyLength, const std::uint8_t *message,
                std::uint32_t messageLength, std::uint8_t *mac, std::uint32_t macLength);
bool hmacSha512(const std::uint8_t *key, std::uint32_t keyLength, const std::uint8_t *message,
                std::uint32_t messageLength, std::uint8_t *mac, std::uint32_t macLength);

bool hmacSha224Init(HmacSha256Context *context, const std::uint8_t *key, std::uint32_t keyLength);
bool hmacSha224Update(HmacSha256Context *context, const std::uint8_t *message, std::uint32_t length);
bool hmacSha224Final(HmacSha256Context *context, std::uint8_t *mac, std::uint32_t macLength);
bool hmacSha224Reinit(HmacSha256Context *context);
bool hmacSha256Init(HmacSha256Context *context, const std::uint8_t *key, std::uint32_t keyLength);
bool hmacSha256Update(HmacSha256Context *context, const std::uint8_t *message, std::uint32_t length);
bool hmacSha256Final(HmacSha256Context *context, std::uint8_t *mac, std::uint32_t macLength);
bool hmacSha256Reinit(HmacSha256Context *context);
bool hmacSha384Init(HmacSha512Context *context, const std::uint8_t *key, std::uint32_t keyLength);
bool hmacSha384Update(HmacSha512Context *context, const std::uint8_t *message, std::uint32_t length);
bool hmacSha384Final(HmacSha512Context *context, std::uint8_t *mac, std::uint32_t macLength);
bool hmacSha384Reinit(HmacSha512Context *context);
bool hmacSha512Init(HmacSha512Context *context, const std::uint8_t *key, std::uint32_t keyLength);
bool hmacSha512Update(HmacSha512Context *context, const std::uint8_t *message, std::uint32_t length);
bool hmacSha512Final(HmacSha512Context *context, std::uint8_t *mac, std::uint32_t macLength);
bool hmacSha512Reinit(HmacSha512Context *context);
