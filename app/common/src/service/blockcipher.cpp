/*
 * Runs AES-128, SHA-2 and HMAC on caller-owned buffers through OpenSSL's EVP interface. The public
 * functions are thin: they pick a cipher, a digest or a digest name and hand over to a shared
 * helper in the unnamed namespace, so behaviour is changed in the helpers. AES keeps no OpenSSL
 * state between calls; the caller's AesContext carries the raw key and the chaining or counter
 * block, which CBC and CTR move on after a successful pass. Hash and HMAC contexts hold an OpenSSL
 * state that the first Init creates and later ones reuse, and their finished flag decides whether
 * Update and Final may run.
 */
#include "blockcipher.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <algorithm>
#include <cstring>

namespace {

// The AES block size in bytes, which is also the length of the CBC chaining value and of the CTR
// counter.
constexpr std::uint32_t aesBlock = 16;

// Lets unique_ptr release the cipher context on every return path of aesCrypt; OpenSSL clears the
// expanded key as it frees the context.
struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

// Adds blocks to the counter block as one 128-bit big-endian number.
void advanceCounter(std::uint8_t *counter, std::uint64_t blocks)
{
    // What is still to be added: the rest of the count and the overflow of the byte before share
    // this variable. The loop ends early once it is zero; a carry out of byte 0 is dropped, which
    // gives the wrap to zero.
    std::uint64_t carry = blocks;
    for (int i = 15; i >= 0 && carry; --i) {
        const std::uint64_t sum = std::uint64_t(counter[i]) + (carry & 0xff);
        counter[i] = std::uint8_t(sum);
        // With blocks 0x0102 and a last byte of 0xff, sum is 0x101: 0x01 is stored and 1 + 1 = 2
        // goes on to the next byte.
        carry = (carry >> 8) + (sum >> 8);
    }
}

// One pass of cipher over length bytes of buffer in place, without padding.
bool aesCrypt(const EVP_CIPHER *cipher, bool encrypt, const std::uint8_t *key, const std::uint8_t *iv,
              std::uint8_t *buffer, std::uint32_t length)
{
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    // iv is null for ECB, which takes none. Padding has to be off before the first Update:
    // otherwise encryption would add a block behind the buffer's end, and decryption would hold
    // the last block back and try to strip it.
    if (!context || EVP_CipherInit_ex2(context.get(), cipher, key, iv, encrypt ? 1 : 0, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        return false;
    // EVP lengths are int: feed large buffers in pieces of whole blocks.
    constexpr std::uint32_t piece = 1u << 30;
    // A length of 2^31 + 16 takes two pieces of 2^30 and one of 16. The context carries the chain
    // or the counter from piece to piece, so the cut does not show in the result.
    for (std::uint32_t done = 0; done < length;) {
        const int step = int(std::min(piece, length - done));
        int written = 0;
        // Input and output are the same address, which EVP permits. A count other than step would
        // mean that OpenSSL held bytes back and left that part of the buffer untransformed. After
        // a failure the buffer may already be partly changed.
        if (EVP_CipherUpdate(context.get(), buffer + done, &written, buffer + done, step) != 1 ||
            written != step)
            return false;
        done += std::uint32_t(step);
    }
    int rest = 0;
    // Nothing may be left over: without padding Final fails on an incomplete block, and rest has
    // to be 0 because there is no room behind the buffer.
    return EVP_CipherFinal_ex(context.get(), buffer + length, &rest) == 1 && rest == 0;
}

// Both directions of CBC. The counter block serves as the IV and is replaced after a successful
// pass, so a failed one leaves the chain where it was, even if the buffer has changed.
bool cbcCrypt(AesContext *context, bool encrypt, std::uint8_t *buffer, std::uint32_t length)
{
    if (length % aesBlock != 0)
        return false;
    // An empty call succeeds and leaves the IV alone; without this return, the copy below would
    // read in front of the buffer.
    if (length == 0)
        return true;
    // The chain goes on from the last ciphertext block: the input's when
    // decrypting, which the pass overwrites.
    std::uint8_t last[aesBlock];
    std::memcpy(last, buffer + length - aesBlock, aesBlock);
    if (!aesCrypt(EVP_aes_128_cbc(), encrypt, context->key, context->counter, buffer, length))
        return false;
    // For 32 bytes this is bytes 16 to 31 of the output when encrypting, and the saved bytes 16 to
    // 31 of the input when decrypting.
    std::memcpy(context->counter, encrypt ? buffer + length - aesBlock : last, aesBlock);
    return true;
}

// Hashes a message in one call. The written length is not handed back, so out needs room for the
// full size of md.
bool digest(const EVP_MD *md, const std::uint8_t *message, std::uint32_t length, std::uint8_t *out)
{
    // An empty message may come as a null pointer. OpenSSL then gets a real address, from which a
    // length of 0 reads nothing; null is meant for length 0 alone.
    static const std::uint8_t nothing = 0;
    return EVP_Digest(message ? message : &nothing, length, out, nullptr, md, nullptr) == 1;
}

// A context takes Updates and one Final only after a successful Init.
bool digestInit(DigestContext *context, const EVP_MD *md)
{
    // The state is allocated once. A later Init resets it, also in the middle of a message or for
    // another digest.
    if (!context->state)
        context->state.reset(EVP_MD_CTX_new());
    const bool ready = context->state && EVP_DigestInit_ex2(context->state.get(), md, nullptr) == 1;
    // A failed Init closes the context, so that Update and Final refuse to run on a state left
    // half set up.
    context->finished = !ready;
    return ready;
}

// The state is checked before the length, so an empty Update on a context without Init still
// fails. With length 0 the message is not touched and may be null.
bool digestUpdate(DigestContext *context, const std::uint8_t *message, std::uint32_t length)
{
    if (!context->state || context->finished)
        return false;
    return length == 0 || EVP_DigestUpdate(context->state.get(), message, length) == 1;
}

bool digestFinal(DigestContext *context, std::uint8_t *out)
{
    if (!context->state || context->finished)
        return false;
    // Set before the call, because a Final that fails has used the state up as well.
    context->finished = true;
    return EVP_DigestFinal_ex(context->state.get(), out, nullptr) == 1;
}

// Releases hmacInit's own reference to the fetched algorithm. EVP_MAC_CTX_new takes a reference
// for the context, so the context outlives it.
struct MacFree
{
    void operator()(EVP_MAC *mac) const { EVP_MAC_free(mac); }
};

// Sets key and digest together, so one context can be given another of either by a new Init.
// digestName is an OpenSSL digest name; the length 0 passed with it makes OpenSSL measure the
// string.
bool hmacInit(HmacContext *context, const char *digestName, const std::uint8_t *key, std::uint32_t keyLength)
{
    // The algorithm is fetched and the context allocated at the first Init; later ones go straight
    // to the new key.
    if (!context->state) {
        const std::unique_ptr<EVP_MAC, MacFree> hmac(EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr));
        if (!hmac)
            return false;
        context->state.reset(EVP_MAC_CTX_new(hmac.get()));
        if (!context->state)
            return false;
    }
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char *>(digestName), 0),
        OSSL_PARAM_construct_end(),
    };
    // A null key would mean "the key set before": an empty key needs a pointer.
    static const std::uint8_t nothing = 0;
    const bool ready = EVP_MAC_init(context->state.get(), key ? key : &nothing, keyLength, params) == 1;
    context->finished = !ready;
    return ready;
}

bool hmacUpdate(HmacContext *context, const std::uint8_t *message, std::uint32_t length)
{
    if (!context->state || context->finished)
        return false;
    return length == 0 || EVP_MAC_update(context->state.get(), message, length) == 1;
}

bool hmacFinal(HmacContext *context, std::uint8_t *mac, std::uint32_t macLength)
{
    // The length is checked first: a refused Final must not use the state up.
    if (!context->state || context->finished || macLength > EVP_MAC_CTX_get_mac_size(context->state.get()))
        return false;
    context->finished = true;
    // OpenSSL writes the whole MAC, while the caller may want a prefix. With SHA256 and macLength
    // 16, 32 bytes land here and the first 16 are copied, so mac needs room for macLength bytes
    // only.
    std::uint8_t full[EVP_MAX_MD_SIZE];
    std::size_t fullLength = 0;
    if (EVP_MAC_final(context->state.get(), full, &fullLength, sizeof full) != 1 || macLength > fullLength)
        return false;
    std::memcpy(mac, full, macLength);
    return true;
}

// Drops what was fed since the last start and opens the context again, after a Final or in the
// middle of a message. It needs an earlier successful Init; without a state it fails.
bool hmacReinit(HmacContext *context)
{
    // Without a key, OpenSSL starts over from the key set up by Init.
    const bool ready = context->state && EVP_MAC_init(context->state.get(), nullptr, 0, nullptr) == 1;
    context->finished = !ready;
    return ready;
}

// Runs Init, Update and Final on a local context, which frees its state on return. The chain stops
// at the first failure, and mac is written by a successful Final alone.
template <typename Context>
bool hmacOnce(const char *digestName, const std::uint8_t *key, std::uint32_t keyLength,
              const std::uint8_t *message, std::uint32_t messageLength, std::uint8_t *mac,
              std::uint32_t macLength)
{
    Context context;
    return hmacInit(&context, digestName, key, keyLength) && hmacUpdate(&context, message, messageLength) &&
           hmacFinal(&context, mac, macLength);
}

} // namespace

// Defined here because the header includes OpenSSL's type declarations alone, not the functions
// that free them.
void OpenSslFree::operator()(EVP_MD_CTX *context) const
{
    EVP_MD_CTX_free(context);
}

void OpenSslFree::operator()(EVP_MAC_CTX *context) const
{
    EVP_MAC_CTX_free(context);
}

// --- AES-128 ----------------------------------------------------------------

void aesInitContext(AesContext *context, const std::uint8_t *key, const std::uint8_t *iv)
{
    aesInitKey(context, key);
    aesSetIv(context, iv);
}

void aesInitKey(AesContext *context, const std::uint8_t *key)
{
    std::memcpy(context->key, key, sizeof context->key);
}

void aesSetIv(AesContext *context, const std::uint8_t *iv)
{
    std::memcpy(context->counter, iv, sizeof context->counter);
}

bool aesEcbEncrypt(const AesContext *context, std::uint8_t *block)
{
    // ECB has no chain: the IV is null and the counter block is neither read nor changed, hence
    // the const context.
    return aesCrypt(EVP_aes_128_ecb(), true, context->key, nullptr, block, aesBlock);
}

bool aesEcbDecrypt(const AesContext *context, std::uint8_t *block)
{
    return aesCrypt(EVP_aes_128_ecb(), false, context->key, nullptr, block, aesBlock);
}

bool aesCbcEncrypt(AesContext *context, std::uint8_t *buffer, std::uint32_t length)
{
    return cbcCrypt(context, true, buffer, length);
}

bool aesCbcDecrypt(AesContext *context, std::uint8_t *buffer, std::uint32_t length)
{
    return cbcCrypt(context, false, buffer, length);
}

bool aesCtrCrypt(AesContext *context, std::uint8_t *buffer, std::uint32_t length)
{
    if (length == 0)
        return true;
    // CTR XORs the same keystream in both directions, so the encrypting pass also decrypts.
    if (!aesCrypt(EVP_aes_128_ctr(), true, context->key, context->counter, buffer, length))
        return false;
    // Rounds up to the blocks begun: 16 bytes give 1, 17 give 2. The sum needs 64 bits: at length
    // 0xffffffff a 32-bit sum would wrap to 14 and give 0 blocks, and the next call would repeat
    // the keystream.
    advanceCounter(context->counter, (std::uint64_t(length) + 15) / 16);
    return true;
}

// --- SHA-2 ------------------------------------------------------------------

bool sha224(const std::uint8_t *message, std::uint32_t length, std::uint8_t *out)
{
    return digest(EVP_sha224(), message, length, out);
}

bool sha256(const std::uint8_t *message, std::uint32_t length, std::uint8_t *out)
{
    return digest(EVP_sha256(), message, length, out);
}

bool sha384(const std::uint8_t *message, std::uint32_t length, std::uint8_t *out)
{
    return digest(EVP_sha384(), message, length, out);
}

bool sha512(const std::uint8_t *message, std::uint32_t length, std::uint8_t *out)
{
    return digest(EVP_sha512(), message, length, out);
}

// Init alone decides the digest. SHA-224 and SHA-256 share the context type, and their Update and
// Final functions run the same code.
bool sha224Init(Sha256Context *context)
{
    return digestInit(context, EVP_sha224());
}

bool sha224Update(Sha256Context *context, const std::uint8_t *message, std::uint32_t length)
{
    return digestUpdate(context, message, length);
}

// Writes as many bytes as the digest chosen by Init has: 28 after sha224Init, but 32 if the
// context was started by sha256Init.
bool sha224Final(Sha256Context *context, std::uint8_t *out)
{
    return digestFinal(context, out);
}

bool sha256Init(Sha256Context *context)
{
    return digestInit(context, EVP_sha256());
}

bool sha256Update(Sha256Context *context, const std::uint8_t *message, std::uint32_t length)
{
    return digestUpdate(context, message, length);
}

bool sha256Final(Sha256Context *context, std::uint8_t *out)
{
    return digestFinal(context, out);
}

// SHA-384 and SHA-512 share a context type in the same way, so the pair of Init and Final has to
// match for the buffer size to fit.
bool sha384Init(Sha512Context *context)
{
    return digestInit(context, EVP_sha384());
}

bool sha384Update(Sha512Context *context, const std::uint8_t *message, std::uint32_t length)
{
    return digestUpdate(context, message, length);
}

bool sha384Final(Sha512Context *context, std::uint8_t *out)
{
    return digestFinal(context, out);
}

bool sha512Init(Sha512Context *context)
{
    return digestInit(context, EVP_sha512());
}

bool sha512Update(Sha512Context *context, const std::uint8_t *message, std::uint32_t length)
{
    return digestUpdate(context, message, length);
}

bool sha512Final(Sha512Context *context, std::uint8_t *out)
{
    return digestFinal(context, out);
}

// --- HMAC -------------------------------------------------------------------

bool hmacSha224(const std::uint8_t *key, std::uint32_t keyLength, const std::uint8_t *message,
                std::uint32_t messageLength, std::uint8_t *mac, std::uint32_t macLength)
{
    // The template argument picks the C++ type alone; the digest comes from the name.
    return hmacOnce<HmacSha256Context>("SHA224", key, keyLength, message, messageLength, mac, macLength);
}

bool hmacSha256(const std::uint8_t *key, std::uint32_t keyLength, const std::uint8_t *message,
                std::uint32_t messageLength, std::uint8_t *mac, std::uint32_t macLength)
{
    return hmacOnce<HmacSha256Context>("SHA256", key, keyLength, message, messageLength, mac, macLength);
}

bool hmacSha384(const std::uint8_t *key, std::uint32_t keyLength, const std::uint8_t *message,
                std::uint32_t messageLength, std::uint8_t *mac, std::uint32_t macLength)
{
    return hmacOnce<HmacSha512Context>("SHA384", key, keyLength, message, messageLength, mac, macLength);
}

bool hmacSha512(const std::uint8_t *key, std::uint32_t keyLength, const std::uint8_t *message,
                std::uint32_t messageLength, std::uint8_t *mac, std::uint32_t macLength)
{
    return hmacOnce<HmacSha512Context>("SHA512", key, keyLength, message, messageLength, mac, macLength);
}

bool hmacSha224Init(HmacSha256Context *context, const std::uint8_t *key, std::uint32_t keyLength)
{
    return hmacInit(context, "SHA224", key, keyLength);
}

bool hmacSha224Update(HmacSha256Context *context, const std::uint8_t *message, std::uint32_t length)
{
    return hmacUpdate(context, message, length);
}

bool hmacSha224Final(HmacSha256Context *context, std::uint8_t *mac, std::uint32_t macLength)
{
    return hmacFinal(context, mac, macLength);
}

// Restarts with the digest and key of the last Init, whichever function of this family did it, as
// hmacReinit passes neither.
bool hmacSha224Reinit(HmacSha256Context *context)
{
    return hmacReinit(context);
}

bool hmacSha256Init(HmacSha256Context *context, const std::uint8_t *key, std::uint32_t keyLength)
{
    return hmacInit(context, "SHA256", key, keyLength);
}

bool hmacSha256Update(HmacSha256Context *context, const std::uint8_t *message, std::uint32_t length)
{
    return hmacUpdate(context, message, length);
}

bool hmacSha256Final(HmacSha256Context *context, std::uint8_t *mac, std::uint32_t macLength)
{
    return hmacFinal(context, mac, macLength);
}

bool hmacSha256Reinit(HmacSha256Context *context)
{
    return hmacReinit(context);
}

bool hmacSha384Init(HmacSha512Context *context, const std::uint8_t *key, std::uint32_t keyLength)
{
    return hmacInit(context, "SHA384", key, keyLength);
}

bool hmacSha384Update(HmacSha512Context *context, const std::uint8_t *message, std::uint32_t length)
{
    return hmacUpdate(context, message, length);
}

bool hmacSha384Final(HmacSha512Context *context, std::uint8_t *mac, std::uint32_t macLength)
{
    return hmacFinal(context, mac, macLength);
}

bool hmacSha384Reinit(HmacSha512Context *context)
{
    return hmacReinit(context);
}

bool hmacSha512Init(HmacSha512Context *context, const std::uint8_t *key, std::uint32_t keyLength)
{
    return hmacInit(context, "SHA512", key, keyLength);
}

bool hmacSha512Update(HmacSha512Context *context, const std::uint8_t *message, std::uint32_t length)
{
    return hmacUpdate(context, message, length);
}

bool hmacSha512Final(HmacSha512Context *context, std::uint8_t *mac, std::uint32_t macLength)
{
    return hmacFinal(context, mac, macLength);
}

bool hmacSha512Reinit(HmacSha512Context *context)
{
    return hmacReinit(context);
}
