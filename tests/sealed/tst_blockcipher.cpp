/*
 * Runs AES-128 in ECB, CBC and CTR mode, the SHA-2 hashes and their HMACs against published
 * vectors and against their own one-shot forms. The AES slots change a buffer in place and then
 * read the context's counter field, which carries the chain value or the next counter from call to
 * call. Hash and MAC variants share signatures, so tables of function pointers let one template
 * check serve them all: a data row names the bit size and a switch picks the table. An incremental
 * context has to go through Init, Update and Final in that order, and needs Init or Reinit before
 * it can be used again.
 */
#include "blockcipher.h"
#include "testbytes.h"

#include <QByteArray>
#include <QTest>

#include <cstring>

namespace {

// The functions take 32-bit lengths while size() is wider, so an array has to stay below 4 GiB;
// the vectors here are at most a few hundred bytes.
std::uint32_t length(const QByteArray &b)
{
    return std::uint32_t(b.size());
}

// Copies 16 bytes out of a context, so the value stays as it was when later calls move the context
// on. The pointer must have 16 readable bytes.
QByteArray block(const std::uint8_t *b)
{
    return QByteArray(reinterpret_cast<const char *>(b), 16);
}

// NIST SP 800-38A: the key and plain text of F.2 and F.5, the CTR counter of F.5.
const QByteArray nistKey = hex("2b7e151628aed2a6abf7158809cf4f3c");
// Four blocks, 64 bytes, so that the tests can cut it at 16, 20 and 32 and still have whole blocks
// left over.
const QByteArray nistPlain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                 "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
// The last byte is ff, so the very first increment already carries: ...feff is followed by
// ...ff00.
const QByteArray nistCounter = hex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
const QByteArray nistCtrCipher = hex("874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff"
                                     "5ae4df3edbd5d35e5b4f09020db03eab1e031dda2fbe03d1792170a0f3009cee");
const QByteArray nistCbcIv = hex("000102030405060708090a0b0c0d0e0f");
// The last 16 bytes are also the chain value that the context must hold after the whole text.
const QByteArray nistCbcCipher = hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");

// Gives each check a context of its own, since every CBC or CTR call moves the counter field. The
// iv must be 16 bytes; it is the first chain value for CBC and the first counter for CTR.
AesContext nistContext(const QByteArray &iv)
{
    AesContext context;
    aesInitContext(&context, bytes(nistKey), bytes(iv));
    return context;
}

// One hash variant through all three of its forms.
template <typename Context> struct Hash
{
    // Message, its length, then the output, which must have room for size bytes.
    bool (*once)(const std::uint8_t *, std::uint32_t, std::uint8_t *);
    bool (*init)(Context *);
    bool (*update)(Context *, const std::uint8_t *, std::uint32_t);
    // Writes the full digest and ends the context; there is no length argument, unlike the MAC's
    // final.
    bool (*final)(Context *, std::uint8_t *);
    int size;
};

// SHA-224 shares its context type with SHA-256, and SHA-384 with SHA-512. A function of the
// sibling variant put in the wrong row would therefore still compile and show only as a wrong
// digest.
const Hash<Sha256Context> sha224Variant{sha224, sha224Init, sha224Update, sha224Final, 28};
const Hash<Sha256Context> sha256Variant{sha256, sha256Init, sha256Update, sha256Final, 32};
const Hash<Sha512Context> sha384Variant{sha384, sha384Init, sha384Update, sha384Final, 48};
const Hash<Sha512Context> sha512Variant{sha512, sha512Init, sha512Update, sha512Final, 64};

// The one-shot digest; then the incremental one over uneven pieces, twice on
// one context (Init starts over).
template <typename Context>
void checkHash(const Hash<Context> &hash, const QByteArray &message, const QByteArray &expected)
{
    // Exactly the digest's size, so the comparison covers every byte; hex is compared to make a
    // failure readable.
    QByteArray digest(hash.size, '\0');
    QVERIFY(hash.once(bytes(message), length(message), bytes(digest)));
    QCOMPARE(digest.toHex(), expected.toHex());

    Context context;
    // With no Init so far, Update has to say no instead of hashing from an undefined state.
    QVERIFY(!hash.update(&context, bytes(message), length(message))); // before Init
    // The second round shows that Init drops everything the finished first round left behind; any
    // leftover length or data would change the digest.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(hash.init(&context));
        // "abc" gives pieces of 3 and 0 bytes, the 56-byte message 3 and 53. The minimum keeps the
        // cut inside a message shorter than 3 bytes.
        const qsizetype cut = qMin<qsizetype>(3, message.size());
        QVERIFY(hash.update(&context, bytes(message), std::uint32_t(cut)));
        // A null pointer with length 0 is a valid piece: it must succeed, and the digest below
        // shows that it adds nothing.
        QVERIFY(hash.update(&context, nullptr, 0));
        QVERIFY(hash.update(&context, bytes(message) + cut, std::uint32_t(message.size() - cut)));
        // Clears the result of the one-shot call or the previous round, which would otherwise pass
        // the comparison even if final wrote nothing.
        digest.fill('\0');
        QVERIFY(hash.final(&context, bytes(digest)));
        QCOMPARE(digest.toHex(), expected.toHex());
        // A finished context takes nothing more until Init.
        QVERIFY(!hash.final(&context, bytes(digest)));
        QVERIFY(!hash.update(&context, bytes(message), length(message)));
    }
}

template <typename Context> struct Hmac
{
    // Key and its length, message and its length, then the output and the number of MAC bytes
    // wanted.
    bool (*once)(const std::uint8_t *, std::uint32_t, const std::uint8_t *, std::uint32_t, std::uint8_t *,
                 std::uint32_t);
    bool (*init)(Context *, const std::uint8_t *, std::uint32_t);
    bool (*update)(Context *, const std::uint8_t *, std::uint32_t);
    // The last argument is the MAC length: shorter than the digest truncates it, longer is
    // refused.
    bool (*final)(Context *, std::uint8_t *, std::uint32_t);
    // Starts the next message under the same key. It takes no key, so the context must keep what
    // it needs from init.
    bool (*reinit)(Context *);
    // Digest length in bytes and so the longest MAC that may be asked for.
    int size;
};

// As with the hashes, the two variants that share a context type have interchangeable signatures,
// so each row must name functions of one variant only.
const Hmac<HmacSha256Context> hmac224Variant{hmacSha224,      hmacSha224Init,   hmacSha224Update,
                                             hmacSha224Final, hmacSha224Reinit, 28};
const Hmac<HmacSha256Context> hmac256Variant{hmacSha256,      hmacSha256Init,   hmacSha256Update,
                                             hmacSha256Final, hmacSha256Reinit, 32};
const Hmac<HmacSha512Context> hmac384Variant{hmacSha384,      hmacSha384Init,   hmacSha384Update,
                                             hmacSha384Final, hmacSha384Reinit, 48};
const Hmac<HmacSha512Context> hmac512Variant{hmacSha512,      hmacSha512Init,   hmacSha512Update,
                                             hmacSha512Final, hmacSha512Reinit, 64};

// The one-shot MAC (expected may be a truncation); the incremental one in two
// pieces; a Reinit that gives the same MAC again, then the MAC of another
// message under the same key.
template <typename Context>
void checkHmac(const Hmac<Context> &hmac, const QByteArray &key, const QByteArray &message,
               const QByteArray &expected)
{
    // The vector sets the length asked for: 16 bytes for the truncated case 5, the whole digest
    // for the others.
    const std::uint32_t macLength = length(expected);
    // One byte beyond the MAC, which nothing may touch.
    QByteArray mac(int(macLength) + 1, '\x5a');
    QVERIFY(hmac.once(bytes(key), length(key), bytes(message), length(message), bytes(mac), macLength));
    QCOMPARE(mac.left(macLength).toHex(), expected.toHex());
    // With a 16-byte MAC the buffer has 17 bytes, and index 16 must still hold the pattern;
    // copying out the whole digest would overwrite it.
    QCOMPARE(mac.back(), '\x5a');

    Context context;
    QVERIFY(hmac.init(&context, bytes(key), length(key)));
    // "Hi There" is split into 4 and 4 bytes; an odd length would leave the extra byte to the
    // second piece.
    const std::uint32_t cut = length(message) / 2;
    QVERIFY(hmac.update(&context, bytes(message), cut));
    QVERIFY(hmac.update(&context, bytes(message) + cut, length(message) - cut));
    // Besides clearing the old result, fill with a size resizes the array to macLength, so the
    // guard byte is gone from here on.
    mac.fill('\0', int(macLength));
    QVERIFY(hmac.final(&context, bytes(mac), macLength));
    QCOMPARE(mac.left(macLength).toHex(), expected.toHex());
    // A finished context takes nothing more until Reinit.
    QVERIFY(!hmac.final(&context, bytes(mac), macLength));
    QVERIFY(!hmac.update(&context, bytes(message), length(message)));

    // A MAC longer than the digest is refused before the state is used: the
    // right length still gives the right MAC.
    QVERIFY(hmac.reinit(&context));
    QVERIFY(hmac.update(&context, bytes(message), length(message)));
    // One byte more than the digest, for instance 29 for HMAC-SHA-224. The buffer really has that
    // size, so only the length can be the ground for refusal.
    QByteArray tooLong(hmac.size + 1, '\0');
    QVERIFY(!hmac.final(&context, bytes(tooLong), length(tooLong)));
    // Cleared again, so that the match below can come only from this final and not from the
    // earlier one.
    mac.fill('\0', int(macLength));
    QVERIFY(hmac.final(&context, bytes(mac), macLength));
    QCOMPARE(mac.left(macLength).toHex(), expected.toHex());

    // No published value is needed for this message: the one-shot form, already checked above
    // against the vector, supplies the expected MAC. Both sides use the full digest length, even
    // in the truncated case.
    const QByteArray other("another message");
    QByteArray direct(hmac.size, '\0');
    QVERIFY(hmac.once(bytes(key), length(key), bytes(other), length(other), bytes(direct), length(direct)));
    // The final above ended the context. The key is not passed again, so a match proves that it
    // outlived two finished messages.
    QVERIFY(hmac.reinit(&context));
    QVERIFY(hmac.update(&context, bytes(other), length(other)));
    QByteArray again(hmac.size, '\0');
    QVERIFY(hmac.final(&context, bytes(again), length(again)));
    QCOMPARE(again.toHex(), direct.toHex());

    // Outside the contract, refused: more than the digest, a context never set up.
    QVERIFY(!hmac.once(bytes(key), length(key), bytes(message), length(message), bytes(direct),
                       std::uint32_t(hmac.size + 1)));
    Context fresh;
    // Without an earlier init there is no key to go back to.
    QVERIFY(!hmac.reinit(&fresh));
    // One byte is a length that a ready context would accept, so the refusal must come from the
    // missing set-up.
    QVERIFY(!hmac.final(&fresh, bytes(direct), 1));
}

} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name plus
// _data, once per row. The slots share only constants, so they can run alone or in another order.
class TestBlockCipher : public QObject
{
    Q_OBJECT
private slots:
    void aesEcbKnownAnswer()
    {
        // FIPS 197, Appendix C.1.
        const QByteArray key = hex("000102030405060708090a0b0c0d0e0f");
        const QByteArray plain = hex("00112233445566778899aabbccddeeff");
        AesContext context;
        // Fills the counter with a pattern before the key is set, so that a write to it by
        // aesInitKey would show.
        std::memset(context.counter, 0xa5, 16);
        aesInitKey(&context, bytes(key));
        QCOMPARE(block(context.counter), QByteArray(16, '\xa5')); // the key alone
        // Encryption works in place, so it gets a copy and plain stays for the round trip.
        QByteArray b = plain;
        QVERIFY(aesEcbEncrypt(&context, bytes(b)));
        QCOMPARE(b.toHex(), "69c4e0d86a7b0430d8cdb78070b4c55a");
        // The same context decrypts: one aesInitKey has to serve both directions.
        QVERIFY(aesEcbDecrypt(&context, bytes(b)));
        QCOMPARE(b, plain);
    }

    void aesCbcKnownAnswersAndChain()
    {
        // SP 800-38A F.2.1 (encrypt) and F.2.2 (decrypt), whole and as one chain over two calls.
        AesContext whole = nistContext(nistCbcIv);
        QByteArray buffer = nistPlain;
        QVERIFY(aesCbcEncrypt(&whole, bytes(buffer), length(buffer)));
        QCOMPARE(buffer.toHex(), nistCbcCipher.toHex());
        // The next CBC call chains on from the last cipher block, so this is what the context must
        // hold now.
        QCOMPARE(block(whole.counter), nistCbcCipher.right(16));

        AesContext back = nistContext(nistCbcIv);
        QVERIFY(aesCbcDecrypt(&back, bytes(buffer), length(buffer)));
        QCOMPARE(buffer.toHex(), nistPlain.toHex());
        // Decryption leaves the last cipher block here too, not the last plain one. As the buffer
        // is overwritten in place, that block has to be saved before it is decrypted.
        QCOMPARE(block(back.counter), nistCbcCipher.right(16));

        AesContext chain = nistContext(nistCbcIv);
        buffer = nistPlain;
        QVERIFY(aesCbcEncrypt(&chain, bytes(buffer), 16));
        // 16 and 48 bytes make up the 64. The second call must start from the cipher block that
        // the first left in the counter; starting from the IV again would make bytes 16 onwards
        // differ.
        QVERIFY(aesCbcEncrypt(&chain, bytes(buffer) + 16, 48));
        QCOMPARE(buffer.toHex(), nistCbcCipher.toHex());
        // Puts the chain back to its start and keeps the key. Without it, decryption would begin
        // with the last cipher block as chain value and the first 16 bytes would come out wrong.
        aesSetIv(&chain, bytes(nistCbcIv));
        QVERIFY(aesCbcDecrypt(&chain, bytes(buffer), 32));
        QVERIFY(aesCbcDecrypt(&chain, bytes(buffer) + 32, 32));
        QCOMPARE(buffer.toHex(), nistPlain.toHex());

        // Only whole blocks: anything else changes nothing.
        AesContext partial = nistContext(nistCbcIv);
        buffer = nistPlain;
        // 20 bytes hold one whole block and 4 more; the call must refuse them all, not process the
        // first 16. The 15 below are less than one block.
        QVERIFY(!aesCbcEncrypt(&partial, bytes(buffer), 20));
        QVERIFY(!aesCbcDecrypt(&partial, bytes(buffer), 15));
        QCOMPARE(buffer, nistPlain);
        QCOMPARE(block(partial.counter), nistCbcIv);
        // Zero is a whole number of blocks, so the call succeeds, and the counter stays at the IV
        // because there is no last cipher block.
        QVERIFY(aesCbcEncrypt(&partial, bytes(buffer), 0));
        QCOMPARE(block(partial.counter), nistCbcIv);
    }

    void aesCtrKnownAnswerAndCounterRule()
    {
        // SP 800-38A F.5.1; decryption (F.5.2) is the same step.
        AesContext whole = nistContext(nistCounter);
        QByteArray buffer = nistPlain;
        QVERIFY(aesCtrCrypt(&whole, bytes(buffer), length(buffer)));
        QCOMPARE(buffer.toHex(), nistCtrCipher.toHex());
        AesContext back = nistContext(nistCounter);
        // Runs on the cipher text with a new context, since the first one's counter has already
        // moved four blocks on.
        QVERIFY(aesCtrCrypt(&back, bytes(buffer), length(buffer)));
        QCOMPARE(buffer, nistPlain);

        // 20 bytes use two counter values; the next call starts at the third,
        // not with the 12 unused keystream bytes.
        AesContext split = nistContext(nistCounter);
        QByteArray first = nistPlain.left(20);
        // Starts at byte 32, the third block: the first 20 bytes are rounded up to two blocks, and
        // bytes 20 to 31 of the text are left out.
        QByteArray rest = nistPlain.mid(32);
        QVERIFY(aesCtrCrypt(&split, bytes(first), 20));
        QVERIFY(aesCtrCrypt(&split, bytes(rest), length(rest)));
        QCOMPARE(first.toHex(), nistCtrCipher.left(20).toHex());
        QCOMPARE(rest.toHex(), nistCtrCipher.mid(32).toHex());
        // The first call uses the counters ending in feff and ff00, the second ff01 and ff02 for
        // its 32 bytes, which leaves ff03 for the next.
        QCOMPARE(block(split.counter).toHex(), "f0f1f2f3f4f5f6f7f8f9fafbfcfdff03");

        // Sixteen 0xFF bytes are followed by sixteen zeros.
        AesContext wrap = nistContext(QByteArray(16, '\xff'));
        // Zeros as input make the output the bare key stream, so the expected value shows the
        // encrypted counters themselves.
        QByteArray zeros(32, '\0');
        QVERIFY(aesCtrCrypt(&wrap, bytes(zeros), 16));
        // The carry out of the first byte is dropped; the counter wraps over its full 128 bits.
        QCOMPARE(block(wrap.counter), QByteArray(16, '\0'));
        // A separate call, so the wrapped value is also proved to be the one used for the next
        // block.
        QVERIFY(aesCtrCrypt(&wrap, bytes(zeros) + 16, 16));
        // Made with: head -c 32 /dev/zero | openssl enc -aes-128-ctr -K <nistKey> -iv ff..ff
        QCOMPARE(zeros.toHex(), "8af2860142f786f409307c1a3f7eaaac7df76b0c1ab899b33e42f047b91b546f");
    }

    // FIPS 180-4's examples: "abc" and the two-block message of each family.
    void hashKnownAnswers_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("digest");
        const QByteArray abc("abc");
        // 56 bytes: with the padding byte and the 8-byte length that makes 65, one more than a
        // 64-byte block, so the padding spills into a second block.
        const QByteArray twoBlocks256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
        // The same edge for the 128-byte block: 112 + 1 + 16 = 129.
        const QByteArray twoBlocks512("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmn"
                                      "hijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu");
        QTest::newRow("SHA-224 abc") << 224 << abc
                                     << hex("23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7");
        QTest::newRow("SHA-224 two blocks")
            << 224 << twoBlocks256 << hex("75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525");
        QTest::newRow("SHA-256 abc")
            << 256 << abc << hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        QTest::newRow("SHA-256 two blocks")
            << 256 << twoBlocks256 << hex("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        QTest::newRow("SHA-384 abc") << 384 << abc
                                     << hex("cb00753f45a35e8bb5a03d699ac65007272c32ab0eded163"
                                            "1a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7");
        QTest::newRow("SHA-384 two blocks") << 384 << twoBlocks512
                                            << hex("09330c33f71147e83d192fc782cd1b4753111b173b3b05d2"
                                                   "2fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039");
        QTest::newRow("SHA-512 abc")
            << 512 << abc
            << hex("ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                   "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
        QTest::newRow("SHA-512 two blocks")
            << 512 << twoBlocks512
            << hex("8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
                   "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909");
    }
    // Runs once per row. A failed check returns only from checkHash, which is enough because
    // nothing follows the call in any case.
    void hashKnownAnswers()
    {
        QFETCH(int, bits);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, digest);
        // The variants are of two different template types, so a row carries a number and the
        // table is chosen here.
        switch (bits) {
        case 224:
            checkHash(sha224Variant, message, digest);
            break;
        case 256:
            checkHash(sha256Variant, message, digest);
            break;
        case 384:
            checkHash(sha384Variant, message, digest);
            break;
        // Takes every other value as SHA-512; a row with a new bit size needs a case of its own.
        default:
            checkHash(sha512Variant, message, digest);
            break;
        }
    }

    // RFC 4231, test cases 1 to 7 for each of the four MACs (case 5 truncated
    // to 128 bits; cases 6 and 7 with a key longer than the block).
    void hmacKnownAnswers_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("mac");
        // 131 bytes is more than both block sizes, 64 and 128, so all four variants have to hash
        // this key first.
        const QByteArray longKey(131, '\xaa');
        const struct
        {
            QByteArray key;
            QByteArray message;
            // Kept as hex text and decoded when a row is added. The position in the array decides
            // which variant a MAC belongs to.
            const char *macs[4]; // SHA-224, -256, -384, -512
        } cases[] = {
            {QByteArray(20, '\x0b'),
             "Hi There",
             {"896fb1128abbdf196832107cd49df33f47b4b1169912ba4f53684b22",
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7",
              "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59c"
              "faea9ea9076ede7f4af152e8b2fa9cb6",
              "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cde"
              "daa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f1702e696c203a126854"}},
            {"Jefe",
             "what do ya want for nothing?",
             {"a30e01098bc6dbbf45690f3a7e9e6d0f8bbea2a39e6148008fd05e44",
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843",
              "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e"
              "8e2240ca5e69e2c78b3239ecfab21649",
              "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
              "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"}},
            {QByteArray(20, '\xaa'),
             QByteArray(50, '\xdd'),
             {"7fb3cb3588c6c1f6ffa9694d7d6ad2649365b0c1f65d69d1ec8333ea",
              "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe",
              "88062608d3e6ad8a0aa2ace014c8a86f0aa635d947ac9febe83ef4e55966144b"
              "2a5ab39dc13814b94e3ab6e101a34f27",
              "fa73b0089d56a284efb0f0756c890be9b1b5dbdd8ee81a3655f83e33b2279d39"
              "bf3e848279a722c806b485a47e67c807b946a337bee8942674278859e13292fb"}},
            {hex("0102030405060708090a0b0c0d0e0f10111213141516171819"),
             QByteArray(50, '\xcd'),
             {"6c11506874013cac6a2abc1bb382627cec6a90d86efc012de7afec5a",
              "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b",
              "3e8a69b7783c25851933ab6290af6ca77a9981480850009cc5577c6e1f573b4e"
              "6801dd23c4a7d679ccf8a386c674cffb",
              "b0ba465637458c6990e5a8c5f61d4af7e576d97ff94b872de76f8050361ee3db"
              "a91ca5c11aa25eb4d679275cc5788063a5f19741120c4f2de2adebeb10a298dd"}},
            {QByteArray(20, '\x0c'),
             "Test With Truncation",
             {"0e2aea68a90c8d37c988bcdb9fca6fa8", "a3b6167473100ee06e0c796c2955552b",
              "3abf34c3503b2a23a46efc619baef897", "415fad6271580a531d4179bc891d87a6"}},
            {longKey,
             "Test Using Larger Than Block-Size Key - Hash Key First",
             {"95e9a0db962095adaebe9b2d6f0dbce2d499f112f2d2b7273fa6870e",
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54",
              "4ece084485813e9088d2c63a041bc5b44f9ef1012a2b588f3cd11f05033ac4c6"
              "0c2ef6ab4030fe8296248df163f44952",
              "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f352"
              "6b56d037e05f2598bd0fd2215d6a1e5295e64f73f63f0aec8b915a985d786598"}},
            {longKey,
             "This is a test using a larger than block-size key and a larger than block-size data. "
             "The key needs to be hashed before being used by the HMAC algorithm.",
             {"3a854166ac5d9f023f54d517d0b39dbd946770db9c2b95c9f6f565d1",
              "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2",
              "6617178e941f020d351e2f254e8fd32c602420feb0b8fb9adccebb82461e99c5"
              "a678cc31e799176d3860e6110c46523e",
              "e37b6a775dc87dbaa4dfa9f96e5e3ffddebd71f8867289865df5a32d20cdc944"
              "b6022cac3c4982b10d5eeb55c3e4de15134676fb6de0446065c97440fa8c6a58"}},
        };
        // Must stay in the order of macs, as both are read with the same index v.
        const int variants[] = {224, 256, 384, 512};
        // Seven cases by four variants make 28 rows, named from "case 1, SHA-224" to "case 7,
        // SHA-512"; the name tells which vector failed.
        for (int c = 0; c < int(std::size(cases)); ++c) {
            for (int v = 0; v < 4; ++v)
                QTest::addRow("case %d, SHA-%d", c + 1, variants[v])
                    << variants[v] << cases[c].key << cases[c].message << hex(cases[c].macs[v]);
        }
    }
    void hmacKnownAnswers()
    {
        QFETCH(int, bits);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, mac);
        // Only the variant is chosen here; the length of mac tells checkHmac whether the result is
        // truncated.
        switch (bits) {
        case 224:
            checkHmac(hmac224Variant, key, message, mac);
            break;
        case 256:
            checkHmac(hmac256Variant, key, message, mac);
            break;
        case 384:
            checkHmac(hmac384Variant, key, message, mac);
            break;
        default:
            checkHmac(hmac512Variant, key, message, mac);
            break;
        }
    }

    void hmacWithAnEmptyKeyAndMessage()
    {
        // An empty key is a block of zeros, not "the key set before".
        QByteArray empty(32, '\0');
        // Null pointers are allowed for key and message as long as their lengths are 0.
        QVERIFY(hmacSha256(nullptr, 0, nullptr, 0, bytes(empty), 32));
        const QByteArray zeroKey(32, '\0');
        QByteArray zero(32, '\0');
        QVERIFY(hmacSha256(bytes(zeroKey), 32, nullptr, 0, bytes(zero), 32));
        // Two equal results could still both be wrong, hence the fixed value from another
        // implementation below.
        QCOMPARE(empty.toHex(), zero.toHex());
        // Made with: printf '' | openssl dgst -sha256 -mac HMAC -macopt hexkey:00
        QCOMPARE(empty.toHex(), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    }
};

// Starts a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestBlockCipher)
#include "tst_blockcipher.moc"
