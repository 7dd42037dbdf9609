/*
 * Pins the number layout of CorvakId and CorvakEnum and their behaviour inside Qt: sorting,
 * hashing, debug output and storage in a QVariant. Both types wrap a single number, and the
 * expected values are raw numbers written out by hand. A change to the layout therefore shows up
 * here as a failing row.
 */
#include "testenvironment.h"

#include "corvakenum.h"
#include "corvakid.h"

#include <QHash>
#include <QMetaType>
#include <QSequentialIterable>
#include <algorithm>

// Bit layout, ordering and Qt type-system behaviour of the two identifier types.
class TestIdentifiers : public QObject
{
    Q_OBJECT

    static QString debugText(auto value)
    {
        QString text;
        // The temporary QDebug writes into the string when it is destroyed at the end of the
        // statement, so the text is complete on the next line. Trimming drops the blank QDebug
        // adds after a value.
        QDebug(&text) << value;
        return text.trimmed();
    }

private slots:
    void channelIdFields_data()
    {
        QTest::addColumn<uint>("raw");
        QTest::addColumn<uint>("baseId");
        QTest::addColumn<uint>("index");
        QTest::addColumn<uint>("version");
        QTest::addColumn<uint>("device");
        QTest::addColumn<bool>("user");
        QTest::addColumn<bool>("event");
        QTest::addColumn<bool>("string");
        // The low 16 bits are the base id and the next 8 the index. In the top byte, bit 0 is the
        // version, bits 1 to 3 the device, then follow the user, event and string bits. 0x21 is
        // thus event plus version 1.
        QTest::newRow("idNone event") << 0x21000002u << 2u << 0u << 1u << 0u << false << true << false;
        QTest::newRow("idLambda2") << 0x01020077u << 119u << 2u << 1u << 0u << false << false << false;
        QTest::newRow("idDateTime text") << 0x410005A6u << 1446u << 0u << 1u << 0u << false << false << true;
        // The top byte 0x14 is the user bit 0x10 plus 0x04; shifted past the version bit, 0x04
        // gives device 2.
        QTest::newRow("user logger wildcard")
            << 0x14FFFFFFu << 0xFFFFu << 255u << 0u << 2u << true << false << false;
        QTest::newRow("no channel") << 0u << 0u << 0u << 0u << 0u << false << false << false;
    }
    void channelIdFields()
    {
        QFETCH(uint, raw);
        const CorvakId id(raw);
        QTEST(id.baseId(), "baseId");
        QTEST(id.index(), "index");
        QTEST(id.version(), "version");
        QTEST(id.device(), "device");
        QTEST(id.isUser(), "user");
        QTEST(id.isEvent(), "event");
        QTEST(id.isString(), "string");
        QCOMPARE(CorvakId::Raw(id), raw);
    }

    void channelIdsOrderAsUnsignedNumbers()
    {
        QList<CorvakId> ids{0x410005A6u, 0x80000001u, 0x21000002u, 0x01020077u, 0x01000064u};
        std::sort(ids.begin(), ids.end());
        // 0x80000001 comes last. Compared as a signed number it would be negative and come first.
        const QList<CorvakId> expected{0x01000064u, 0x01020077u, 0x21000002u, 0x410005A6u, 0x80000001u};
        QCOMPARE(ids, expected);
        QVERIFY(CorvakId() == CorvakId(0));
    }

    void channelIdDebugOutput()
    {
        QCOMPARE(debugText(CorvakId(0x01020077)),
                 QStringLiteral("(baseID=119, index=2, user=false, version=1)"));
        // A user event: the event bit is not shown.
        QCOMPARE(debugText(CorvakId(0x31000005)),
                 QStringLiteral("(baseID=5, index=0, user=true, version=1)"));
        // The stream's spacing is restored afterwards.
        QString text;
        // The operator prints its fields without automatic blanks. If it left the stream that way,
        // the blanks around "after" would be missing.
        QDebug(&text) << CorvakId(1) << "after";
        QVERIFY(text.endsWith(QStringLiteral(") after ")));
    }

    void channelIdThroughQVariant()
    {
        QCOMPARE(QMetaType::fromType<CorvakId>().name(), "CorvakId");
        const QVariant a = QVariant::fromValue(CorvakId(0x01000064));
        const QVariant b = QVariant::fromValue(CorvakId(0x21000002));
        QVERIFY(a == QVariant::fromValue(CorvakId(0x01000064)));
        QVERIFY(a != b);
        QCOMPARE(QVariant::compare(a, b), QPartialOrdering::Less);
        // An empty variant converts to the default id, which is 0.
        QVERIFY(QVariant().value<CorvakId>() == CorvakId());
        QVERIFY(QMetaType::fromType<CorvakId>().hasRegisteredDebugStreamOperator());

        const QList<CorvakId> list{1u, 2u};
        const QVariant listVariant = QVariant::fromValue(list);
        QVERIFY(listVariant.canConvert<QVariantList>());
        QList<CorvakId> seen;
        // Walks the list through its type-erased view, the way code that knows just the variant
        // would.
        for (const QVariant &v : listVariant.value<QSequentialIterable>())
            seen.append(v.value<CorvakId>());
        QCOMPARE(seen, list);

        QHash<CorvakId, int> hash{{CorvakId(7), 1}};
        QCOMPARE(hash.value(CorvakId(7)), 1);
        // An id hashes like its raw number with the same seed.
        QCOMPARE(qHash(CorvakId(7), 11), qHash(7u, 11));
    }

    void enumIdFields()
    {
        QCOMPARE(CorvakEnum::fixed(5).raw(), 5u);
        // Bit 20 (0x100000, or 1048576) marks a user enum, so user(5) is 1048576 + 5 = 1048581.
        QCOMPARE(CorvakEnum::user(5).raw(), 1048581u);
        QCOMPARE(CorvakEnum::user(0x1FFFFF).raw(), 0x1FFFFFu);
        // fixed() strips the user bit: 0x100011 becomes 0x11.
        QCOMPARE(CorvakEnum::fixed(0x100011).raw(), 0x11u);
        const CorvakEnum user(0x100007);
        QCOMPARE(user.enumId(), 7u);
        QVERIFY(user.isUser());
        // Enum ids compare by raw number, so the user bit places 0x100007 after the fixed enum
        // with the same id.
        QVERIFY(CorvakEnum(7) < user);
        QCOMPARE(debugText(user), QStringLiteral("CorvakEnum(id=7, user=true)"));
        QCOMPARE(QMetaType::fromType<CorvakEnum>().name(), "CorvakEnum");
        QCOMPARE(QVariant::compare(QVariant::fromValue(CorvakEnum(1)), QVariant::fromValue(CorvakEnum(2))),
                 QPartialOrdering::Less);
    }
};

CORVAK_TEST_MAIN(TestIdentifiers)
#include "tst_identifiers.moc"
