#include "blockcipher.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

// Adds blocks to the counter block as one 128-bit big-endian number.
void advanceCounter(std::uint8_t *counter, std::uint64_t blocks)
{
    std::uint64_t carry = blocks;
    for (int i = 15; i >= 0 && carry; --i) {
        const std::uint64_t sum = std::uint64_t(counter[i]) + (carry & 0xff);
        counter[i] = std::uint8_t(sum);
        carry = (carry >> 8) + (sum >> 8);
    }
}

} // namespace

void aesInitContext(AesContext *context, const std::uint8_t *key, const std::uint8_t *iv)
{
    std::memcpy(context->key, key, sizeof context->key);
    std::memcpy(context->counter, iv, sizeof context->counter);
}

bool aesCtrCrypt(AesContext *context, std::uint8_t *buffer, std::uint32_t length)
{
    if (length == 0)
        return true;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> cipher(EVP_CIPHER_CTX_new());
    if (!cipher ||
        EVP_EncryptInit_ex2(cipher.get(), EVP_aes_128_ctr(), context->key, context->counter, nullptr) != 1)
        return false;
    // EVP lengths are int: feed large buffers in pieces of whole blocks.
    constexpr std::uint32_t piece = 1u << 30;
    for (std::uint32_t done = 0; done < length;) {
        const int step = int(std::min(piece, length - done));
        int written = 0;
        if (EVP_EncryptUpdate(cipher.get(), buffer + done, &written, buffer + done, step) != 1 ||
            written != step)
            return false;
        done += std::uint32_t(step);
    }
    advanceCounter(context->counter, (std::uint64_t(length) + 15) / 16);
    return true;
}

bool hmacSha256(const std::uint8_t *key, std::uint32_t keyLength, const std::uint8_t *message,
                std::uint32_t messageLength, std::uint8_t *mac, std::uint32_t macLength)
{
    std::uint8_t full[EVP_MAX_MD_SIZE];
    unsigned int fullLength = 0;
    static const std::uint8_t nothing = 0;
    if (!HMAC(EVP_sha256(), key, int(keyLength), message ? message : &nothing, messageLength, full,
              &fullLength) ||
        fullLength != 32)
        return false;
    std::memcpy(mac, full, std::min<std::uint32_t>(macLength, 32));
    return true;
}
