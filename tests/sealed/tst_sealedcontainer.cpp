/*
 * Pins the sealed container down byte for byte and exercises the string, file and part-file
 * helpers around it. A container is a 24-byte head (magic, plain length, counter), the encrypted
 * LZ4 block and a 32-byte HMAC tag over everything before it. Opening goes through the tag, then
 * the magic and the length, then the unpacking. Tests of the later steps therefore edit the head
 * and renew the tag, since the edit alone would already fail verification.
 */
#include "alterfile.h"
#include "blockcipher.h"
#include "sealedbytes.h"
#include "sealedcontainer.h"
#include "sealedpartfile.h"
#include "testbytes.h"
#include "testenvironment.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// The initial counter block of NIST SP 800-38A, F.5.1.
const QByteArray nistCounter = hex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");

// The function writes into a buffer of the caller's, so the array is sized first. Failure gives an
// empty array.
QByteArray hmac(const QByteArray &key, const QByteArray &message, int length = 32)
{
    QByteArray mac(length, '\0');
    if (!hmacSha256(bytes(key), std::uint32_t(key.size()), bytes(message), std::uint32_t(message.size()),
                    bytes(mac), std::uint32_t(length)))
        return {};
    return mac;
}

// The build's default keys (sealedcontainer.cmake); the vectors below hold for them.
const QByteArray defaultCipherKey("Velmoran.sealed-parts/cipher.k01");
// Lets retag produce valid tags. Tests that rely on it skip themselves in builds with other keys,
// where such tags would not verify.
const QByteArray defaultMacKey("Velmoran.sealed-parts/mac-key.01");

// With a counter the output is repeatable, which the known answer needs; without one, pack
// supplies its own. The buffer has the size packedBound gives and is cut to the length written; a
// failed pack gives an empty array.
QByteArray packed(const QByteArray &plain, const QByteArray &counter = {})
{
    QByteArray out(SealedContainer::packedBound(int(plain.size())), '\0');
    const int length =
        counter.isEmpty()
            ? SealedContainer::pack(bytes(plain), int(plain.size()), bytes(out), int(out.size()))
            : SealedContainer::packWithCounter(bytes(plain), int(plain.size()), bytes(out), int(out.size()),
                                               bytes(counter));
    return length > 0 ? out.left(length) : QByteArray();
}

// Replaces the tag as the holder of the MAC key would.
void retag(QByteArray &sealed)
{
    // The old tag goes first, because the new one covers only the bytes in front of it.
    sealed.chop(SealedContainer::tagSize);
    sealed.append(hmac(defaultMacKey, sealed));
}

// Writes the length to bytes 4 to 7, lowest byte first: 2805 is 0x0af5 and becomes f5 0a 00 00.
// The tag no longer matches until retag is called.
void storeLength(QByteArray &sealed, quint32 length)
{
    for (int i = 0; i < 4; ++i)
        sealed[4 + i] = char(length >> (8 * i));
}

// Plain bytes shaped like a saved grid group: names, numbers, repeats.
QByteArray configLike(int size)
{
    QByteArray plain;
    // Whole records are added until the size is reached or passed, and the surplus is cut off. The
    // repeating text keeps the result compressible, which roundTripsWithFreshCounters relies on.
    for (int i = 0; plain.size() < size; ++i)
        plain += "\x0a\x0bGroup " + QByteArray::number(i % 97) + "\x12\x08\x10\x03\x18\x02\x22" +
                 QByteArray::number(i * 7919);
    plain.truncate(size);
    return plain;
}

} // namespace

class TestSealedContainer : public QObject
{
    Q_OBJECT
private slots:
    void knownAnswerContainer()
    {
#ifndef CORVAK_CONTAINER_DEFAULT_KEYS
        QSKIP("the vector was made with the default container keys");
#endif
        // An input under 13 bytes is one LZ4 literal run: token 0xa0 and the bytes.
        // Made with (CK = the first 16 bytes of the cipher key in hex, MK = the MAC key in hex):
        //   CK=$(printf 'Velmoran.sealed-parts/cipher.k01' | head -c16 | xxd -p)
        //   MK=$(printf 'Velmoran.sealed-parts/mac-key.01' | xxd -p -c64)
        //   printf '\xa0grid-group' > block
        //   openssl enc -aes-128-ctr -K $CK -iv f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff -in block -out ct
        //   printf '\x45\x4d\x01\x00\x0a\x00\x00\x00\xf0\xf1...\xff' > head   # magic, length 10, counter
        //   cat head ct > body
        //   openssl dgst -sha256 -mac HMAC -macopt hexkey:$MK -binary body > tag
        //   cat body tag | xxd -p -c100
        const QByteArray sealed = packed("grid-group", nistCounter);
        QCOMPARE(sealed.toHex(),
                 "454d01000a000000f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff5abab0ecb18f97471c12f3ca5db263"
                 "4f364b8c32dcb9980c2e061c1bdd20a623500a9929a578e355a3e5de");
        // 24 bytes of head, 11 of block (the token and ten literals) and 32 of tag.
        QCOMPARE(sealed.size(), 67);
        QCOMPARE(SealedContainer::plainLength(bytes(sealed), int(sealed.size())), 10);
        QCOMPARE(unsealString(sealed), QByteArray("grid-group"));
    }

    void roundTripsWithFreshCounters()
    {
        const QByteArray plain = configLike(5000);
        const QByteArray a = sealString(plain);
        const QByteArray b = sealString(plain);
        QVERIFY(!a.isEmpty());
        // Equal input must not give equal output: in counter mode, a counter reused under one key
        // repeats the key stream.
        QVERIFY(a != b);
        QVERIFY(a.size() < plain.size());
        QCOMPARE(unsealString(a), plain);
        QCOMPARE(unsealString(b), plain);
        QCOMPARE(sealString("0123456789").size(), 67);
    }

    // Flips one bit in each byte in turn, head and tag included, so no part of the container is
    // left outside the check.
    void everyAlteredByteFailsVerification()
    {
        QByteArray sealed = sealString(configLike(300));
        QVERIFY(SealedContainer::verify(bytes(sealed), int(sealed.size())));
        for (int i = 0; i < sealed.size(); ++i) {
            QByteArray altered = sealed;
            altered[i] = char(altered[i] ^ 0x01);
            QVERIFY2(!SealedContainer::verify(bytes(altered), int(altered.size())),
                     qPrintable(QString::number(i)));
        }
        QVERIFY(!SealedContainer::verify(bytes(sealed), int(sealed.size()) - 1));
        // Head and tag alone take 56 bytes, so 55 cannot be a container.
        QVERIFY(!SealedContainer::verify(bytes(sealed), 55));
        QTest::ignoreMessage(QtInfoMsg, "Attemping to open a tampered with string");
        QByteArray flipped = sealed;
        flipped[30] = char(flipped[30] ^ 0x80);
        QVERIFY(unsealString(flipped).isEmpty());
    }

    void forgedMagicIsRefusedUntouched()
    {
#ifndef CORVAK_CONTAINER_DEFAULT_KEYS
        QSKIP("the forgery needs the default MAC key");
#endif
        QByteArray sealed = sealString("a forged container");
        sealed[0] = char(sealed[0] ^ 0x01);
        retag(sealed);
        // The renewed tag is valid, so the refusals below come from the magic alone.
        QVERIFY(SealedContainer::verify(bytes(sealed), int(sealed.size())));
        QCOMPARE(SealedContainer::plainLength(bytes(sealed), int(sealed.size())), -1);
        const QByteArray before = sealed;
        QByteArray out(64, '\0');
        QCOMPARE(SealedContainer::unpack(bytes(sealed), int(sealed.size()), bytes(out), int(out.size())), -1);
        // unpack receives the caller's own buffer, so it has to refuse before it changes any of
        // it.
        QCOMPARE(sealed, before);
        QTest::ignoreMessage(QtInfoMsg, "Failed to unpack string -1");
        QVERIFY(unsealString(sealed).isEmpty());
    }

    // Authentic but absurd stored lengths are refused before anything is reserved.
    void storedLengthIsCapped_data()
    {
        QTest::addColumn<quint32>("stored");
        QTest::newRow("negative") << quint32(0x80000000u);
        QTest::newRow("above the cap") << quint32(SealedContainer::maxPlainLength + 1);
        // The ten digits make an 11-byte block. Counting at most 255 plain bytes per block byte,
        // 2805 is the limit and 2806 is one too many.
        QTest::newRow("above the block's expansion") << quint32(255 * 11 + 1);
    }
    void storedLengthIsCapped()
    {
#ifndef CORVAK_CONTAINER_DEFAULT_KEYS
        QSKIP("the forgery needs the default MAC key");
#endif
        QFETCH(quint32, stored);
        QByteArray sealed = sealString("0123456789");
        storeLength(sealed, stored);
        retag(sealed);
        const SealedOpening opening = openSealed(sealed);
        // The tag was renewed, so the failure is reported as a code and not as tampering.
        QVERIFY(!opening.tampered);
        QCOMPARE(opening.code, -1);
        QVERIFY(opening.plain.isEmpty());
        QTest::ignoreMessage(QtInfoMsg, "Failed to unpack string -1");
        QVERIFY(unsealString(sealed).isEmpty());

        // A stored length smaller than the block is an error of LZ4's; one that
        // is larger but within the cap opens to the real length.
        storeLength(sealed, 4);
        retag(sealed);
        QVERIFY(openSealed(sealed).code < 0);
        // Exactly the limit from the last data row, so it is accepted. The result still has the
        // ten bytes the block holds, not 2805.
        storeLength(sealed, 255 * 11);
        retag(sealed);
        QCOMPARE(openSealed(sealed).plain, QByteArray("0123456789"));
    }

    void emptyAndShortInputs()
    {
        const QByteArray empty = sealString({});
        // Empty input still makes a block of one token byte: 24 + 1 + 32.
        QCOMPARE(empty.size(), 57);
        QVERIFY(SealedContainer::verify(bytes(empty), 57));
        QCOMPARE(SealedContainer::plainLength(bytes(empty), 57), 0);
        const SealedOpening opening = openSealed(empty);
        QVERIFY(!opening.opened());
        // An authentic but empty container does not count as opened; emptyPlain tells it apart
        // from a damaged one.
        QVERIFY(opening.emptyPlain());
        QTest::ignoreMessage(QtInfoMsg, "Failed to unpack string 0");
        QVERIFY(unsealString(empty).isEmpty());

        // Dropping the last byte leaves room for head and tag but none for a block.
        const QByteArray header = empty.left(56);
        QCOMPARE(SealedContainer::plainLength(bytes(header), 56), -1);
        QVERIFY(!SealedContainer::verify(bytes(header), 55));
        QVERIFY(!SealedContainer::verify(nullptr, 0));
        QTest::ignoreMessage(QtInfoMsg, "Attemping to open a tampered with string");
        QVERIFY(unsealString("short").isEmpty());
    }

    void packRefusesSmallBuffersWithoutLeavingPlainBlocks()
    {
        // Literals LZ4 cannot shrink, so the block overflows a small buffer.
        QRandomGenerator random(7);
        // The fixed seed makes each run use the same bytes. Sixteen rounds of 25 bytes give
        // exactly 400.
        QByteArray plain;
        while (plain.size() < 400) {
            plain += "Group";
            for (int i = 0; i < 20; ++i)
                plain += char(random.bounded(256));
        }
        QByteArray out(56, 'x');
        QCOMPARE(SealedContainer::pack(bytes(plain), int(plain.size()), bytes(out), 56), -1);
        // 56 bytes leave no room for a block, so the call refuses before it writes anything.
        QCOMPARE(out, QByteArray(56, 'x'));
        out = QByteArray(120, 'x');
        QCOMPARE(SealedContainer::pack(bytes(plain), int(plain.size()), bytes(out), int(out.size())), -1);
        // 120 bytes leave 64 for the block, so compression may start and then run out of room.
        // Literals it copied by then would be readable text in the caller's buffer.
        QVERIFY(!out.contains("Group"));
    }

    // The two arrays share one buffer through Qt's implicit sharing, so decrypting in place
    // without detaching would change both.
    void unsealLeavesTheCallersBytesAlone()
    {
        const QByteArray sealed = sealString("shared bytes");
        const QByteArray alias = sealed;
        QCOMPARE(unsealString(alias), QByteArray("shared bytes"));
        QCOMPARE(alias, sealed);
        QVERIFY(SealedContainer::verify(bytes(sealed), int(sealed.size())));
    }

    void sealedFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("state.bin");
        QVERIFY(writeSealedFile(path, "{\"a\": 1}"));
        // Old contents show that a successful read replaces them; the failed read further down
        // must empty the array.
        QByteArray plain = "stale";
        QVERIFY(readSealedFile(path, plain));
        QCOMPARE(plain, QByteArray("{\"a\": 1}"));

        QVERIFY(!readSealedFile(dir.filePath("missing.bin"), plain));
        QVERIFY(plain.isEmpty());
        QVERIFY(!writeSealedFile(dir.filePath("no/such/folder/x.bin"), "x"));

        QVERIFY(alterFileByte(path, -1));
        QTest::ignoreMessage(QtInfoMsg, "Attemping to open a tampered with file");
        QVERIFY(!readSealedFile(path, plain));

        // Empty contents can be written, but reading them back counts as a failure.
        QVERIFY(writeSealedFile(path, {}));
        QTest::ignoreMessage(QtInfoMsg, "Failed to unpack file 0");
        QVERIFY(!readSealedFile(path, plain));
    }

    void partFileLayout()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("g.gridgroup");
        QVERIFY(writeSealedPartFile(path, "api.GridViewGroup 1", "\x0a\x01G"));
        QByteArray plain;
        QVERIFY(readSealedFile(path, plain));
        // 1024 bytes of padded header and 3 of message.
        QCOMPARE(plain.size(), 1027);
        QVERIFY(plain.startsWith("api.GridViewGroup 1\0"));
        QCOMPARE(plain.mid(19, 1024 - 19), QByteArray(1024 - 19, '\0'));
        SealedPartFile part = readSealedPartFile(path);
        QVERIFY(part.ok);
        QCOMPARE(part.header, "api.GridViewGroup 1");
        QCOMPARE(part.message, QByteArray("\x0a\x01G"));

        // A header of exactly 1024 bytes has no terminating zero: it runs on
        // into the message up to the message's first zero byte.
        QVERIFY(writeSealedPartFile(path, QString(1024, 'h'), QByteArray("ab\0c", 4)));
        part = readSealedPartFile(path);
        QCOMPARE(part.header, QString(1024, 'h') + "ab");
        // The message still starts at byte 1024 and is complete, although the header ran on into
        // it.
        QCOMPARE(part.message, QByteArray("ab\0c", 4));

        QTest::ignoreMessage(QtInfoMsg, "Header too big");
        // One byte over the limit is refused before the file is created.
        QVERIFY(!writeSealedPartFile(dir.filePath("big"), QString(1025, 'h'), {}));
        QVERIFY(!QFile::exists(dir.filePath("big")));

        QVERIFY(writeSealedFile(path, "short"));
        part = readSealedPartFile(path);
        // Contents shorter than the header area still count as a readable part: all of it is
        // header and the message is empty.
        QVERIFY(part.ok);
        QCOMPARE(part.header, "short");
        QVERIFY(part.message.isEmpty());
        QVERIFY(!readSealedPartFile(dir.filePath("missing")).ok);
    }
};

CORVAK_TEST_MAIN(TestSealedContainer)
#include "tst_sealedcontainer.moc"
