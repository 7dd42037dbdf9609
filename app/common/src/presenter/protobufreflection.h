#pragma once

#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <utility>

namespace google::protobuf {
class FieldDescriptor;
class Message;
} // namespace google::protobuf

// How one configuration path stands to another (the tested path relative to
// the reference path). Models use it to decide whether a root's change
// notification concerns them.
enum class PathRelation
{
    Same = 0,
    Sibling = 1,
    DescendantOneLevel = 2,
    DescendantTwoLevels = 3,
    DescendantDeeper = 4,
    AncestorOneLevel = 5,
    AncestorTwoLevels = 6,
    AncestorHigher = 7,
    Unrelated = 8,
};

// Configuration paths: field names joined by "."; "name[i]" selects element i
// of a repeated field. In every piece but the last a negative index counts from
// the end. The empty path is the root message itself.

// (parent path, last piece), split at the last ".".
std::pair<QString, QString> splitLastPathPiece(const QString &path);

// (name, index) of an indexed piece "name[i]"; an empty name and 0 for a piece
// that is not one.
std::pair<QString, int> splitIndex(const QString &piece);

// One step of resolution: the sub-message a piece names (created when a
// singular field was absent) and the absolute element index; null when the
// piece names no message.
std::pair<google::protobuf::Message *, int> childMessage(google::protobuf::Message *message,
                                                         const QString &piece);

// The message a whole path names; null when any piece does not name one.
google::protobuf::Message *messageAtPath(google::protobuf::Message *message, const QString &path);

// The path with the negative indices of all pieces but the last replaced by
// absolute ones; unchanged when it does not resolve.
QString resolveNegativeIndices(google::protobuf::Message *message, const QString &path);

// The path with every negative index counted from the end, the last piece's
// too, as far as the path resolves; the pieces behind that stay as they are.
// What a model's path names after a change.
QString resolveAllIndices(google::protobuf::Message *message, const QString &path);

// The path with every index counted from the start, the last piece included;
// empty when it does not resolve to a message.
QString absolutePath(google::protobuf::Message *message, const QString &path);

PathRelation comparePaths(const QString &test, const QString &reference);

// Whether the tested path lies above the reference path: a change there may
// have replaced or freed the messages resolved below it.
bool isAncestor(PathRelation relation);

// The message holding a path's last piece and the field that piece names; the
// field is null when the piece names none (an indexed piece names none), both
// are null when the parent path does not resolve.
std::pair<google::protobuf::Message *, const google::protobuf::FieldDescriptor *>
fieldAtPath(google::protobuf::Message *message, const QString &path);

// Values as QVariant, see the value mapping of the configuration editor: a
// repeated field without index reads as a QVariantList, a message as a
// QVariantHash made through its JSON form.
QVariant fieldValue(const google::protobuf::Message *message, const google::protobuf::FieldDescriptor *field);
// One element; an index outside the field gives an invalid QVariant (an empty
// hash for message elements).
QVariant repeatedFieldValue(const google::protobuf::Message *message,
                            const google::protobuf::FieldDescriptor *field, int index);
// Writes a singular field; message and group fields are never written.
void setFieldValue(google::protobuf::Message *message, const google::protobuf::FieldDescriptor *field,
                   const QVariant &value);
// Writes one existing element; an index outside the field writes nothing.
void setRepeatedFieldValue(google::protobuf::Message *message, const google::protobuf::FieldDescriptor *field,
                           const QVariant &value, int index);
// Element count of a repeated field, 0 for a singular one.
int fieldSize(const google::protobuf::Message *message, const google::protobuf::FieldDescriptor *field);

QVariantHash jsonToVariantHash(const QString &json);
