/*
 * Resolves dotted paths such as "a.b[2].c" inside a protobuf message and moves field values
 * between protobuf reflection and QVariant. The path functions that take a message step through
 * childMessage, which hands out mutable sub-messages, so even a lookup marks an absent singular
 * message field on its way as present. fieldAtPath ends such a walk with a message and a field
 * descriptor, the pair the reading and writing functions take. Those check for null and for the
 * singular or repeated label before they use reflection, since protobuf ends the process on a
 * mismatched accessor. Nothing is kept between calls, and returned message pointers stay owned by
 * the root message.
 */
#include "protobufreflection.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <cstdlib>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

const FieldDescriptor *findField(const Message *message, const QString &name)
{
    // splitIndex returns an empty name for a piece it cannot split, and "[12]" has nothing in
    // front of its bracket either.
    if (name.isEmpty())
        return nullptr;
    return message->GetDescriptor()->FindFieldByName(name.toStdString());
}

bool isMessageField(const FieldDescriptor *field)
{
    return field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
}

QVariant messageToVariant(const Message &message)
{
    google::protobuf::util::JsonPrintOptions options;
    // Without this the printer turns field names into lowerCamelCase: "max_speed" would become the
    // key "maxSpeed" and no longer match the name used in paths.
    options.preserve_proto_field_names = true;
    std::string json;
    if (!google::protobuf::util::MessageToJsonString(message, &json, options).ok())
        return QVariantHash();
    return jsonToVariantHash(QString::fromStdString(json));
}

QVariantList bytesToList(const std::string &bytes)
{
    QVariantList list;
    list.reserve(int(bytes.size()));
    // Going through unsigned char keeps each entry in 0 to 255; as a signed char the byte 0xFF
    // would become -1.
    for (unsigned char c : bytes)
        list.append(int(c));
    return list;
}

// Inverse of bytesToList. Each entry keeps its low eight bits, so 256 is stored as 0 and -1 as
// 255, and an entry that does not convert to a number becomes 0. A value that does not convert to
// a list gives empty bytes.
std::string listToBytes(const QVariant &value)
{
    std::string bytes;
    for (const QVariant &v : value.toList())
        bytes.push_back(char(v.toInt() & 0xFF));
    return bytes;
}

} // namespace

std::pair<QString, QString> splitLastPathPiece(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {QString(), path};
    return {path.left(dot), path.mid(dot + 1)};
}

std::pair<QString, int> splitIndex(const QString &piece)
{
    // The shortest indexed piece has four characters, as in "a[0]"; anything shorter cannot hold a
    // name, two brackets and a digit.
    if (piece.size() < 4 || !piece.contains(QLatin1Char('[')))
        return {QString(), 0};
    const qsizetype open = piece.lastIndexOf(QLatin1Char('['));
    // For "axis[-1]" open is 4 and the size 8, so mid(5, 2) yields "-1". The last character is
    // dropped as the closing bracket without being looked at.
    const QString number = piece.mid(open + 1, piece.size() - open - 2);
    return {piece.left(open), number.toInt()};
}

std::pair<Message *, int> childMessage(Message *message, const QString &piece)
{
    if (!message)
        return {nullptr, 0};
    const Reflection *reflection = message->GetReflection();
    if (piece.contains(QLatin1Char('['))) {
        auto [name, index] = splitIndex(piece);
        const FieldDescriptor *field = findField(message, name);
        if (!field || !field->is_repeated() || !isMessageField(field))
            return {nullptr, 0};
        const int n = reflection->FieldSize(*message, field);
        // With n = 3 the indices -3 to 2 pass; below, -1 becomes 2 and -3 becomes 0. The range
        // must be settled here because the reflection call does not report a bad index.
        if (n <= 0 || index < -n || index >= n)
            return {nullptr, 0};
        if (index < 0)
            index += n;
        return {reflection->MutableRepeatedMessage(message, field, index), index};
    }
    const FieldDescriptor *field = findField(message, piece);
    // A repeated field named without an index is refused, as the piece does not say which element
    // is meant.
    if (!field || field->is_repeated() || !isMessageField(field))
        return {nullptr, 0};
    return {reflection->MutableMessage(message, field), 0};
}

Message *messageAtPath(Message *message, const QString &path)
{
    // Splitting an empty string still yields one empty piece, which childMessage would reject, so
    // the root is returned before the split.
    if (path.isEmpty())
        return message;
    const QStringList pieces = path.split(QLatin1Char('.'));
    Message *current = message;
    for (const QString &piece : pieces) {
        current = childMessage(current, piece).first;
        if (!current)
            return nullptr;
    }
    return current;
}

QString resolveNegativeIndices(Message *message, const QString &path)
{
    // Without a minus sign there is nothing to convert, and skipping the walk also avoids creating
    // sub-messages.
    if (!path.contains(QLatin1Char('-')))
        return path;
    QStringList pieces = path.split(QLatin1Char('.'));
    Message *current = message;
    // The last piece is left out because it may name a scalar field, which childMessage cannot
    // step into.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const auto [child, index] = childMessage(current, pieces[i]);
        // Returning the original path discards the indices already rewritten in pieces, so a
        // failed walk never yields a half-converted path.
        if (!child)
            return path;
        current = child;
        QString &piece = pieces[i];
        const qsizetype minus = piece.indexOf(QLatin1Char('-'));
        if (minus >= 0) {
            qsizetype close = piece.indexOf(QLatin1Char(']'));
            if (close < minus)
                close = piece.size() - 1;
            // For "axis[-1]" with three elements index is 2, minus 5 and close 7: two characters
            // are replaced and the piece becomes "axis[2]".
            piece.replace(minus, close - minus, QString::number(index));
        }
    }
    return pieces.join(QLatin1Char('.'));
}

namespace {
// Walks path through message and writes every index it passes as counted from
// the start; resolved tells whether each piece named a message.
QStringList walkIndices(Message *message, const QString &path, bool *resolved)
{
    // Unlike resolveNegativeIndices, the walk includes the last piece and keeps what it rewrote
    // before a failure. With three elements in axis and a scalar field speed, "axis[-1].speed"
    // becomes "axis[2].speed" while resolved ends up false.
    QStringList pieces = path.split(QLatin1Char('.'));
    Message *current = message;
    *resolved = true;
    for (QString &piece : pieces) {
        const auto [child, index] = childMessage(current, piece);
        if (!child) {
            *resolved = false;
            break;
        }
        current = child;
        // Indices that were not negative are rewritten too, so "axis[01]" comes out as "axis[1]".
        if (piece.contains(QLatin1Char('[')))
            piece = splitIndex(piece).first + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
    }
    return pieces;
}
} // namespace

QString resolveAllIndices(Message *message, const QString &path)
{
    if (!path.contains(QLatin1Char('-')))
        return path;
    bool resolved = false;
    return walkIndices(message, path, &resolved).join(QLatin1Char('.'));
}

QString absolutePath(Message *message, const QString &path)
{
    if (path.isEmpty())
        return path;
    bool resolved = false;
    const QStringList pieces = walkIndices(message, path, &resolved);
    // A path ending in a scalar field also gives the empty string. As the root's own path is empty
    // as well, the result alone does not tell the root from a failure.
    return resolved ? pieces.join(QLatin1Char('.')) : QString();
}

// Compares text only and looks nothing up, so negative indices count as written: "a[-1]" and
// "a[2]" are siblings even when both name the last of three elements. Callers that need them equal
// must convert both paths first.
PathRelation comparePaths(const QString &test, const QString &reference)
{
    const QStringList testPieces = test.split(QLatin1Char('.'));
    const QStringList referencePieces = reference.split(QLatin1Char('.'));
    const qsizetype difference = std::abs(testPieces.size() - referencePieces.size());
    if (difference > 0) {
        if (test.startsWith(reference))
            return difference == 1   ? PathRelation::DescendantOneLevel
                   : difference == 2 ? PathRelation::DescendantTwoLevels
                                     : PathRelation::DescendantDeeper;
        if (reference.startsWith(test))
            return difference == 1   ? PathRelation::AncestorOneLevel
                   : difference == 2 ? PathRelation::AncestorTwoLevels
                                     : PathRelation::AncestorHigher;
        return PathRelation::Unrelated;
    }
    const bool testIndexed = testPieces.last().contains(QLatin1Char('['));
    const bool referenceIndexed = referencePieces.last().contains(QLatin1Char('['));
    // Only the index of the last piece is disregarded: "axis[2]" and "axis" are the same, an
    // element against its whole field, while "a[0].b[1]" and "a[1].b" fall through and end as
    // unrelated.
    if (testIndexed != referenceIndexed) {
        const QString &indexed = testIndexed ? test : reference;
        const QString &other = testIndexed ? reference : test;
        if (indexed.left(indexed.lastIndexOf(QLatin1Char('['))) == other)
            return PathRelation::Same;
    }
    if (test == reference)
        return PathRelation::Same;
    if (testPieces.size() == 1)
        return PathRelation::Sibling;
    if (splitLastPathPiece(test).first == splitLastPathPiece(reference).first)
        return PathRelation::Sibling;
    return PathRelation::Unrelated;
}

bool isAncestor(PathRelation relation)
{
    return relation == PathRelation::AncestorOneLevel || relation == PathRelation::AncestorTwoLevels ||
           relation == PathRelation::AncestorHigher;
}

std::pair<Message *, const FieldDescriptor *> fieldAtPath(Message *message, const QString &path)
{
    const auto [parentPath, last] = splitLastPathPiece(path);
    Message *parent = messageAtPath(message, parentPath);
    if (!parent)
        return {nullptr, nullptr};
    // For the empty path this gives the root message with a null field.
    return {parent, last.isEmpty() ? nullptr : parent->GetDescriptor()->FindFieldByName(last.toStdString())};
}

QVariant fieldValue(const Message *message, const FieldDescriptor *field)
{
    if (!message || !field)
        return {};
    if (field->is_repeated()) {
        const int n = fieldSize(message, field);
        QVariantList list;
        list.reserve(n);
        for (int i = 0; i < n; ++i)
            list.append(repeatedFieldValue(message, field, i));
        return list;
    }
    const Reflection *r = message->GetReflection();
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return r->GetDouble(*message, field);
    case FieldDescriptor::CPPTYPE_FLOAT:
        return r->GetFloat(*message, field);
    case FieldDescriptor::CPPTYPE_INT64:
        // The cast is needed where int64_t is long, a type for which QVariant has no constructor
        // of its own.
        return qint64(r->GetInt64(*message, field));
    case FieldDescriptor::CPPTYPE_UINT64:
        return quint64(r->GetUInt64(*message, field));
    case FieldDescriptor::CPPTYPE_INT32:
        return int(r->GetInt32(*message, field));
    case FieldDescriptor::CPPTYPE_UINT32:
        return uint(r->GetUInt32(*message, field));
    case FieldDescriptor::CPPTYPE_BOOL:
        return r->GetBool(*message, field);
    case FieldDescriptor::CPPTYPE_STRING:
        // Text and bytes share CPPTYPE_STRING, so type() has to tell them apart. Arbitrary bytes
        // need not be valid UTF-8 and would not survive the conversion to QString.
        if (field->type() == FieldDescriptor::TYPE_BYTES)
            return bytesToList(r->GetString(*message, field));
        return QString::fromStdString(r->GetString(*message, field));
    case FieldDescriptor::CPPTYPE_ENUM:
        return r->GetEnumValue(*message, field);
    case FieldDescriptor::CPPTYPE_MESSAGE:
        if (field->type() == FieldDescriptor::TYPE_GROUP)
            return {};
        // Inside the hash the JSON mapping applies instead of the cases above: 64-bit integers
        // arrive as strings and bytes as base64 text.
        return messageToVariant(r->GetMessage(*message, field));
    }
    return {};
}

QVariant repeatedFieldValue(const Message *message, const FieldDescriptor *field, int index)
{
    if (!message || !field || !field->is_repeated())
        return {};
    const Reflection *r = message->GetReflection();
    const bool inRange = index >= 0 && index < r->FieldSize(*message, field);
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        if (field->type() == FieldDescriptor::TYPE_GROUP)
            return {};
        // Message elements keep their type even out of range, so a caller expecting a hash still
        // gets one.
        if (!inRange)
            return QVariantHash();
        return messageToVariant(r->GetRepeatedMessage(*message, field, index));
    }
    if (!inRange)
        return {};
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return r->GetRepeatedDouble(*message, field, index);
    case FieldDescriptor::CPPTYPE_FLOAT:
        return r->GetRepeatedFloat(*message, field, index);
    case FieldDescriptor::CPPTYPE_INT64:
        return qint64(r->GetRepeatedInt64(*message, field, index));
    case FieldDescriptor::CPPTYPE_UINT64:
        return quint64(r->GetRepeatedUInt64(*message, field, index));
    case FieldDescriptor::CPPTYPE_INT32:
        return int(r->GetRepeatedInt32(*message, field, index));
    case FieldDescriptor::CPPTYPE_UINT32:
        return uint(r->GetRepeatedUInt32(*message, field, index));
    case FieldDescriptor::CPPTYPE_BOOL:
        return r->GetRepeatedBool(*message, field, index);
    case FieldDescriptor::CPPTYPE_STRING:
        if (field->type() == FieldDescriptor::TYPE_BYTES)
            return {};
        return QString::fromStdString(r->GetRepeatedString(*message, field, index));
    case FieldDescriptor::CPPTYPE_ENUM:
        return r->GetRepeatedEnumValue(*message, field, index);
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
    return {};
}

void setFieldValue(Message *message, const FieldDescriptor *field, const QVariant &value)
{
    if (!message || !field || field->is_repeated())
        return;
    const Reflection *r = message->GetReflection();
    // The QVariant conversions give 0, false or an empty string for a value that does not convert,
    // and that result is written without any error.
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        r->SetDouble(message, field, value.toDouble());
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        r->SetFloat(message, field, value.toFloat());
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        r->SetInt64(message, field, value.toLongLong());
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        r->SetUInt64(message, field, value.toULongLong());
        break;
    case FieldDescriptor::CPPTYPE_INT32:
        r->SetInt32(message, field, value.toInt());
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        r->SetUInt32(message, field, value.toUInt());
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        r->SetBool(message, field, value.toBool());
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        if (field->type() == FieldDescriptor::TYPE_BYTES)
            r->SetString(message, field, listToBytes(value));
        else
            r->SetString(message, field, value.toString().toStdString());
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        r->SetEnumValue(message, field, value.toInt());
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
}

void setRepeatedFieldValue(Message *message, const FieldDescriptor *field, const QVariant &value, int index)
{
    if (!message || !field || !field->is_repeated())
        return;
    const Reflection *r = message->GetReflection();
    // Negative indices are not counted from the end here, as they are in paths; the caller has to
    // resolve them first.
    if (index < 0 || index >= r->FieldSize(*message, field))
        return;
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        r->SetRepeatedDouble(message, field, index, value.toDouble());
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        r->SetRepeatedFloat(message, field, index, value.toFloat());
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        r->SetRepeatedInt64(message, field, index, value.toLongLong());
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        r->SetRepeatedUInt64(message, field, index, value.toULongLong());
        break;
    case FieldDescriptor::CPPTYPE_INT32:
        r->SetRepeatedInt32(message, field, index, value.toInt());
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        r->SetRepeatedUInt32(message, field, index, value.toUInt());
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        r->SetRepeatedBool(message, field, index, value.toBool());
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        // Elements of a repeated bytes field stay as they are; repeatedFieldValue does not read
        // them either.
        if (field->type() != FieldDescriptor::TYPE_BYTES)
            r->SetRepeatedString(message, field, index, value.toString().toStdString());
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        r->SetRepeatedEnumValue(message, field, index, value.toInt());
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
}

int fieldSize(const Message *message, const FieldDescriptor *field)
{
    if (!message || !field || !field->is_repeated())
        return 0;
    return message->GetReflection()->FieldSize(*message, field);
}

QVariantHash jsonToVariantHash(const QString &json)
{
    if (json.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // Malformed JSON yields a null document, which is not an object, so it ends like a top-level
    // array: with an empty hash.
    if (!document.isObject())
        return {};
    return document.object().toVariantHash();
}
