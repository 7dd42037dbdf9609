/*
 * Checks free functions that find messages by text paths and read or write protobuf fields as
 * QVariant. Most tests come as a pair: the slot ending in _data fills a table, and QTest then runs
 * the slot of the same name once for each row. Path tests resolve against a configuration with
 * three groups of two views, while field reads use the message from filledAllTypes. Each run
 * builds its own message, so a write or a sub-message created in one row can't reach the next.
 */
#include "configfixture.h"
#include "protobufreflection.h"
#include "testenvironment.h"
#include "testmessages.pb.h"

#include <google/protobuf/descriptor.h>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Lets a PathRelation travel inside a QVariant, which is how QTest stores the "relation" column
// and how QFETCH gets it back. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(PathRelation)

namespace {

// FindFieldByName gives null for a name the message type doesn't have, and callers pass the result
// straight on, so each name in the tables must be spelled as in the .proto definition.
const FieldDescriptor *field(const Message &m, const char *name)
{
    return m.GetDescriptor()->FindFieldByName(name);
}

// What a resolved message is, for readable tables.
QString describe(const Message *m, const Message *root)
{
    if (!m)
        return QStringLiteral("null");
    // The root is recognised by its address, not by its type, so an equal copy of it would not be
    // described as "root". This test comes before the casts for that reason.
    if (m == root)
        return QStringLiteral("root");
    // Groups and views are told apart by their names, such as "A" or "B/1", so a table row can say
    // exactly which element a path should reach.
    if (auto g = dynamic_cast<const api::GridViewGroup *>(m))
        return QString::fromStdString(g->name());
    if (auto v = dynamic_cast<const api::GridView *>(m))
        return QString::fromStdString(v->name());
    // Any other message shows its type name, so a path that lands on the wrong kind of message
    // fails with a readable text.
    return QString::fromStdString(m->GetTypeName());
}

// Gives each singular field the tests read a value other than its default, except "child". That
// one stays unset on purpose, because the row "absent message is empty" depends on it.
configtest::AllTypes filledAllTypes()
{
    configtest::AllTypes m;
    m.set_d(1.5);
    m.set_f(2.5f);
    m.set_i64(-5);
    m.set_s64(-6);
    m.set_sf64(-7);
    // This is 2^64 - 1. A detour through double would round it to 2^64, and one through qint64
    // would turn it into -1, so the row "uint64 stays exact" notices both.
    m.set_u64(18446744073709551615ull);
    m.set_f64(9);
    m.set_i32(-10);
    m.set_s32(-11);
    m.set_sf32(-12);
    // Above 2147483647, the largest int, so reading it as signed would give -294967296.
    m.set_u32(4000000000u);
    m.set_f32(13);
    m.set_b(true);
    m.set_s("Grüße");
    // The length is given explicitly, and 0xff is not valid UTF-8, so treating these bytes as text
    // would damage them. They are expected back as 65 and 255.
    m.set_raw(std::string("\x41\xff", 2));
    m.set_colour(configtest::Green);
    // 2^40 doesn't fit in 32 bits. The protobuf JSON mapping writes 64-bit integers as strings,
    // which is why the read test expects text for this field.
    m.mutable_leaf()->set_big(1099511627776ull);
    m.mutable_leaf()->set_label("x");
    m.add_leaves()->set_label("first");
    m.add_doubles(1);
    m.add_doubles(2);
    m.add_names("a");
    m.add_blobs("zz");
    return m;
}

} // namespace

class TestProtobufReflection : public QObject
{
    Q_OBJECT
private slots:
    void splitIndex_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("plain") << "a[5]"
                               << "a" << 5;
        QTest::newRow("negative") << "gridViews[-2]"
                                  << "gridViews" << -2;
        // With nothing before the bracket the 5 is not taken: the answer is an empty name and
        // index 0, the same as for "name" without brackets.
        QTest::newRow("no name, three characters") << "[5]"
                                                   << "" << 0;
        // Text that is no number becomes 0, so "abc[x]" and "abc[0]" can't be told apart. That is
        // also why "gridGroups[x]" resolves to group A in the messageAtPath table.
        QTest::newRow("not a number") << "abc[x]"
                                      << "abc" << 0;
        QTest::newRow("no bracket") << "name"
                                    << "" << 0;
        // The 5 stands where the closing bracket is expected and is dropped with it, which leaves
        // no digits and so index 0.
        QTest::newRow("last character is not read") << "ab[5"
                                                    << "ab" << 0;
        QTest::newRow("last bracket counts") << "a[1][2]"
                                             << "a[1]" << 2;
    }
    void splitIndex()
    {
        QFETCH(QString, piece);
        QFETCH(QString, name);
        QFETCH(int, index);
        // The leading :: is needed because the slot has the same name and would otherwise hide the
        // free function inside the class.
        const auto result = ::splitIndex(piece);
        QCOMPARE(result.first, name);
        QCOMPARE(result.second, index);
    }

    // The cut is at the last dot. Without a dot the whole text is the last piece and the front is
    // empty; a trailing dot leaves an empty last piece.
    void splitLastPathPiece()
    {
        QCOMPARE(::splitLastPathPiece("a.b[1].c"), std::make_pair(QString("a.b[1]"), QString("c")));
        QCOMPARE(::splitLastPathPiece("gridGroups"), std::make_pair(QString(), QString("gridGroups")));
        QCOMPARE(::splitLastPathPiece("a."), std::make_pair(QString("a"), QString()));
        QCOMPARE(::splitLastPathPiece(""), std::make_pair(QString(), QString()));
    }

    // The fixture has groups A, B and C. A negative index counts from the end by adding the size:
    // -1 becomes 2 (C), -3 becomes 0 (A), and -4 becomes -1, which is still out of range and gives
    // null.
    void messageAtPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty path is the root") << ""
                                                << "root";
        // A dot splits into two empty pieces, and an empty piece names no field. Only the wholly
        // empty path stands for the root.
        QTest::newRow("a lone dot") << "."
                                    << "null";
        QTest::newRow("first") << "gridGroups[0]"
                               << "A";
        QTest::newRow("last from the end") << "gridGroups[-1]"
                                           << "C";
        QTest::newRow("first from the end") << "gridGroups[-3]"
                                            << "A";
        QTest::newRow("before the first") << "gridGroups[-4]"
                                          << "null";
        QTest::newRow("past the end") << "gridGroups[3]"
                                      << "null";
        // Without an index a repeated field doesn't say which element is meant, so no single
        // message results.
        QTest::newRow("repeated field without index") << "gridGroups"
                                                      << "null";
        QTest::newRow("scalar as a step") << "gridGroups[0].name"
                                          << "null";
        // Index 1 is group B, and -1 among its two views becomes 1, hence "B/1".
        QTest::newRow("nested negative") << "gridGroups[1].gridViews[-1]"
                                         << "B/1";
        QTest::newRow("empty piece") << "gridGroups[0]..gridViews[0]"
                                     << "null";
        QTest::newRow("trailing dot") << "gridGroups[0]."
                                      << "null";
        QTest::newRow("unknown field") << "gridGroupz[0]"
                                       << "null";
        // The group and the view exist here; the path fails at its last step because that list has
        // no element 0.
        QTest::newRow("index on an empty field") << "gridGroups[0].gridViews[0].components[0]"
                                                 << "null";
        QTest::newRow("index text no number") << "gridGroups[x]"
                                              << "A";
    }
    void messageAtPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // The resolved message lives inside config, so config must stay alive until describe has
        // read it.
        auto config = configtest::clientConfig({"A", "B", "C"}, 2);
        QCOMPARE(describe(::messageAtPath(config.get(), path), config.get()), expected);
    }

    // Resolving is not a pure read: stepping into an unset sub-message creates it, even if a later
    // piece of the path then fails.
    void resolvingCreatesAbsentSubMessages()
    {
        api::DynoComponent component;
        QVERIFY(!component.has_numericalconfig());
        QVERIFY(!::messageAtPath(&component, "numericalConfig.nothing"));
        // The step that succeeded before the failure leaves its sub-message present.
        QVERIFY(component.has_numericalconfig());
        // A present sub-message is encoded with its tag and length even when it has no content, so
        // a failed lookup can change the bytes that get saved.
        QVERIFY(component.SerializeAsString().size() > 0);
    }

    void resolveNegativeIndices_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // Only pieces before the last are rewritten. With three groups -1 becomes 2, while the -1
        // in the final piece stays as written.
        QTest::newRow("last piece untouched") << "gridGroups[-1].gridViews[-1]"
                                              << "gridGroups[2].gridViews[-1]";
        // -9 plus 3 is -6, still no valid position, so the text is kept instead of being clamped
        // or emptied.
        QTest::newRow("out of range unchanged") << "gridGroups[-9].name"
                                                << "gridGroups[-9].name";
        QTest::newRow("two levels") << "gridGroups[-3].gridViews[-2].name"
                                    << "gridGroups[0].gridViews[0].name";
        QTest::newRow("no minus") << "gridGroups[1].name"
                                  << "gridGroups[1].name";
        // A lone piece is also the last piece, so the rule of leaving the last one alone applies
        // to it.
        QTest::newRow("single piece") << "gridGroups[-1]"
                                      << "gridGroups[-1]";
    }
    void resolveNegativeIndices()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        auto config = configtest::clientConfig({"A", "B", "C"}, 2);
        QCOMPARE(::resolveNegativeIndices(config.get(), path), expected);
    }

    // The relation describes the first path as seen from the second: "Descendant" means that test
    // lies below reference.
    void comparePaths_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<PathRelation>("relation");
        // A list and one of its elements count as the same place when one side has no index. Two
        // different indices, as in the row "two elements", make siblings.
        QTest::newRow("list against element") << "gridGroups"
                                              << "gridGroups[0]" << PathRelation::Same;
        QTest::newRow("element against list") << "gridGroups[1]"
                                              << "gridGroups" << PathRelation::Same;
        QTest::newRow("equal") << "gridGroups[0].name"
                               << "gridGroups[0].name" << PathRelation::Same;
        QTest::newRow("sibling fields") << "gridGroups[0].name"
                                        << "gridGroups[0].gridViews" << PathRelation::Sibling;
        QTest::newRow("sibling top level") << "gridGroups"
                                           << "loggingGroups" << PathRelation::Sibling;
        QTest::newRow("two elements") << "gridGroups[0]"
                                      << "gridGroups[1]" << PathRelation::Sibling;
        // Levels are counted in pieces, and an index adds none: three pieces against two is one
        // level, although the path also passes through element 1.
        QTest::newRow("one below") << "gridGroups[0].gridViews[1].name"
                                   << "gridGroups[0].gridViews" << PathRelation::DescendantOneLevel;
        QTest::newRow("two below") << "gridGroups[0].gridViews[1].components[2].type"
                                   << "gridGroups[0].gridViews" << PathRelation::DescendantTwoLevels;
        QTest::newRow("deeper") << "a.b.c.d"
                                << "a" << PathRelation::DescendantDeeper;
        QTest::newRow("one above") << "gridGroups"
                                   << "gridGroups[0].gridViews" << PathRelation::AncestorOneLevel;
        QTest::newRow("two above") << "a"
                                   << "a.b.c" << PathRelation::AncestorTwoLevels;
        QTest::newRow("higher") << "a"
                                << "a.b.c.d" << PathRelation::AncestorHigher;
        // Depth and last name agree, but the parents differ, and that alone makes the paths
        // unrelated.
        QTest::newRow("other list") << "loggingGroups[0].name"
                                    << "gridGroups[0].name" << PathRelation::Unrelated;
        QTest::newRow("other depth, other list") << "loggingGroups[0].name"
                                                 << "gridGroups" << PathRelation::Unrelated;
        // The prefix test is on text, not on pieces.
        QTest::newRow("prefix is on text") << "gridGroupsOld[0].name"
                                           << "gridGroups" << PathRelation::DescendantOneLevel;
    }
    void comparePaths()
    {
        QFETCH(QString, test);
        QFETCH(QString, reference);
        QFETCH(PathRelation, relation);
        QCOMPARE(::comparePaths(test, reference), relation);
    }

    void readSingular_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("double") << "d" << QVariant(1.5);
        QTest::newRow("float") << "f" << QVariant(2.5f);
        QTest::newRow("int64") << "i64" << QVariant(qint64(-5));
        QTest::newRow("sint64") << "s64" << QVariant(qint64(-6));
        QTest::newRow("sfixed64") << "sf64" << QVariant(qint64(-7));
        QTest::newRow("uint64 stays exact") << "u64" << QVariant(quint64(18446744073709551615ull));
        QTest::newRow("fixed64") << "f64" << QVariant(quint64(9));
        QTest::newRow("int32") << "i32" << QVariant(-10);
        QTest::newRow("sint32") << "s32" << QVariant(-11);
        QTest::newRow("sfixed32") << "sf32" << QVariant(-12);
        QTest::newRow("uint32") << "u32" << QVariant(4000000000u);
        QTest::newRow("fixed32") << "f32" << QVariant(13u);
        QTest::newRow("bool") << "b" << QVariant(true);
        QTest::newRow("string from UTF-8") << "s" << QVariant(QString::fromUtf8("Grüße"));
        QTest::newRow("bytes as ints") << "raw" << QVariant(QVariantList{65, 255});
        QTest::newRow("enum as number") << "colour" << QVariant(2);
        // The hash is built from the message's JSON form, so "big" arrives as a string and not as
        // a quint64.
        QTest::newRow("message via JSON, 64-bit as text")
            << "leaf" << QVariant(QVariantHash{{"big", "1099511627776"}, {"label", "x"}});
        QTest::newRow("repeated doubles") << "doubles" << QVariant(QVariantList{1.0, 2.0});
        QTest::newRow("repeated strings") << "names" << QVariant(QVariantList{QString("a")});
        // Only "label" was set on this element, and the unset "big" is left out of the hash
        // instead of appearing as 0.
        QTest::newRow("repeated messages")
            << "leaves" << QVariant(QVariantList{QVariantHash{{"label", "first"}}});
        // The one element still takes its place in the list, as an invalid QVariant, so the list
        // length matches the field.
        QTest::newRow("repeated bytes elements unmapped") << "blobs" << QVariant(QVariantList{QVariant()});
        QTest::newRow("absent message is empty") << "child" << QVariant(QVariantHash());
    }
    void readSingular()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, expected);
        const configtest::AllTypes m = filledAllTypes();
        const QVariant value = fieldValue(&m, field(m, name.toUtf8().constData()));
        // QVariant compares numbers by value across types, so an int 13 would equal an unsigned
        // 13. Checking the type first makes a wrong mapping fail.
        QCOMPARE(value.typeId(), expected.typeId());
        QCOMPARE(value, expected);
    }

    void readElement()
    {
        const configtest::AllTypes m = filledAllTypes();
        QCOMPARE(repeatedFieldValue(&m, field(m, "doubles"), 1), QVariant(2.0));
        QCOMPARE(repeatedFieldValue(&m, field(m, "leaves"), 0), QVariant(QVariantHash{{"label", "first"}}));
        // Out of range: an empty hash for messages, nothing for scalars.
        QCOMPARE(repeatedFieldValue(&m, field(m, "leaves"), -1), QVariant(QVariantHash()));
        QCOMPARE(repeatedFieldValue(&m, field(m, "leaves"), 1), QVariant(QVariantHash()));
        QVERIFY(!repeatedFieldValue(&m, field(m, "doubles"), 2).isValid());
        QVERIFY(!repeatedFieldValue(&m, field(m, "doubles"), -1).isValid());
        // Index 0 exists and holds "zz", so the invalid result comes from the element type and not
        // from the range.
        QVERIFY(!repeatedFieldValue(&m, field(m, "blobs"), 0).isValid());
        QCOMPARE(fieldSize(&m, field(m, "doubles")), 2);
        // "d" has a value, but a singular field has no element count and reports 0.
        QCOMPARE(fieldSize(&m, field(m, "d")), 0);
    }

    void write_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("enum name does not convert") << "colour" << QVariant("Yes") << QVariant(0);
        QTest::newRow("enum number") << "colour" << QVariant(1) << QVariant(1);
        // 322 is 256 + 66, so keeping the low 8 bits leaves 66.
        QTest::newRow("bytes low 8 bits")
            << "raw" << QVariant(QVariantList{65, 322}) << QVariant(QVariantList{65, 66});
        QTest::newRow("uint32 from no number") << "u32" << QVariant("abc") << QVariant(0u);
        QTest::newRow("int32 from text") << "i32" << QVariant("12") << QVariant(12);
        QTest::newRow("string from number") << "s" << QVariant(42) << QVariant("42");
        QTest::newRow("double from text") << "d" << QVariant("1.25") << QVariant(1.25);
        // This is 2^64 - 2, which a double can't hold, so the text has to be converted straight to
        // a 64-bit unsigned integer.
        QTest::newRow("uint64 exact")
            << "u64" << QVariant("18446744073709551614") << QVariant(quint64(18446744073709551614ull));
        QTest::newRow("bool") << "b" << QVariant(1) << QVariant(true);
        // The write leaves "leaf" unset, and an unset message reads back as an empty hash.
        QTest::newRow("message is not written")
            << "leaf" << QVariant(QVariantMap{{"label", "z"}}) << QVariant(QVariantHash());
        QTest::newRow("repeated is not written singly")
            << "doubles" << QVariant(5.0) << QVariant(QVariantList());
    }
    void write()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        // Starts from an empty message, so a write that is refused shows up as the field's
        // default.
        configtest::AllTypes m;
        setFieldValue(&m, field(m, name.toUtf8().constData()), input);
        QCOMPARE(fieldValue(&m, field(m, name.toUtf8().constData())), expected);
    }

    void writeElement()
    {
        configtest::AllTypes m = filledAllTypes();
        setRepeatedFieldValue(&m, field(m, "doubles"), QVariant(7), 1);
        // Index 2 is one past the end. The setter doesn't append, which the two-element list
        // expected below confirms.
        setRepeatedFieldValue(&m, field(m, "doubles"), QVariant(9), 2); // no such element
        setRepeatedFieldValue(&m, field(m, "blobs"), QVariant(QVariantList{1}), 0);
        QCOMPARE(fieldValue(&m, field(m, "doubles")), QVariant(QVariantList{1.0, 7.0}));
        QCOMPARE(m.blobs(0), std::string("zz"));
    }

    void jsonToVariantHash_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QVariantHash>("expected");
        QTest::newRow("empty") << "" << QVariantHash();
        QTest::newRow("array") << "[1]" << QVariantHash();
        QTest::newRow("broken") << "{\"a\":" << QVariantHash();
        // Only the outermost object becomes a QVariantHash. Nested objects arrive as QVariantMap
        // and numbers as double, so the expected value has to use those types.
        QTest::newRow("object") << "{\"a\":{\"b\":[1]}}"
                                << QVariantHash{{"a", QVariantMap{{"b", QVariantList{1.0}}}}};
    }
    void jsonToVariantHash()
    {
        QFETCH(QString, json);
        QFETCH(QVariantHash, expected);
        QCOMPARE(::jsonToVariantHash(json), expected);
    }
};

// The .moc include after this is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object would be undefined at link time.
CORVAK_TEST_MAIN(TestProtobufReflection)
#include "tst_protobufreflection.moc"
