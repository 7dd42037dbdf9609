/*
 * Presents the elements of one repeated field as rows, with roles made from the fields of the
 * element message. resolvePath() finds the parent message and the field under the root and
 * rebuilds the role names; row count and data reads start from these pointers. Notices from the
 * root are compared with the model's own path: changes of this list become row or data signals,
 * while changes above it lead to a new resolution if they may affect the element the path runs
 * through. Converted message elements are cached by row number, so changes to the list have to
 * drop them.
 */
#include "configlistmodel.h"

#include "configroothandlers.h"
#include "protobufreflection.h"

#include <QRegularExpression>

#include <utility>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// True for a path that ends in a plain field name, such as rows, and false for one that ends in an
// element, such as rows[2]. Row notices count only for a whole list.
bool namesList(const QString &path)
{
    return !splitLastPathPiece(path).second.contains(QLatin1Char('['));
}

} // namespace

ConfigListModel::ConfigListModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &ConfigListModel::pathChanged, this, &ConfigListModel::resolvePath);
}

ConfigListModel::~ConfigListModel() = default;

void ConfigListModel::setRoot(ConfigRoot *root)
{
    const ConfigRootHandlers<ConfigListModel> handlers{
        .resolve = &ConfigListModel::resolvePath,
        .beginInsertRows = &ConfigListModel::rootBeginInsertRows,
        .endInsertRows = &ConfigListModel::rootEndInsertRows,
        .beginRemoveRows = &ConfigListModel::rootBeginRemoveRows,
        .endRemoveRows = &ConfigListModel::rootEndRemoveRows,
        .dataChanged = &ConfigListModel::rootDataChanged,
    };
    handlers.setRoot(this, m_root, root);
}

bool ConfigListModel::set_path(QString path)
{
    if (path == m_path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

void ConfigListModel::resolvePath()
{
    if (m_path.isEmpty() || !m_root || !m_root->message()) {
        // Views that showed rows must forget them: the pointers are gone.
        const bool hadRows = rowCount() > 0;
        if (hadRows)
            beginResetModel();
        clearResolution();
        if (hadRows)
            endResetModel();
        return;
    }
    beginResetModel();
    m_elementValues.clear();
    // Kept with its indices resolved, so that ancestorRowsChanged() can tell whether the same path
    // has come to mean another element: rows[-1] is rows[2] in a list of three, but rows[3] after
    // one more row.
    m_resolvedPath = resolveAllIndices(m_root->message(), m_path);
    const auto [parent, field] = fieldAtPath(m_root->message(), m_path);
    // A singular field has no elements to list.
    const bool listed = field && field->is_repeated();
    m_parent = listed ? parent : nullptr;
    m_field = listed ? field : nullptr;
    m_reflection = listed ? parent->GetReflection() : nullptr;
    // The reset takes the place of a row change that was still open, so a later end notice must
    // not try to close it.
    m_inserting = m_removing = false;
    // Done inside the reset, because the roles follow the element type and a new path can change
    // that type.
    buildRoleNames();
    endResetModel();
    // Length and validity go out after the reset, when their listeners can already read the new
    // rows.
    publishLength();
    setValid(m_field != nullptr);
}

void ConfigListModel::clearResolution()
{
    m_elementValues.clear();
    m_parent = nullptr;
    m_field = nullptr;
    m_reflection = nullptr;
    m_inserting = m_removing = false;
    setValid(false);
    publishLength();
}

void ConfigListModel::setValid(bool valid)
{
    if (valid == m_valid)
        return;
    m_valid = valid;
    emit validChanged(m_valid);
}

// Compares with the length last published, so it can be called after a change that may have left
// the row count as it was.
void ConfigListModel::publishLength()
{
    const int n = rowCount();
    if (n == m_length)
        return;
    m_length = n;
    emit lengthChanged(m_length);
}

// Numbers are handed out from FirstFieldRole in descriptor order, so they hold for one element
// type only. An element with id, a single message range holding min and max, and name gets id,
// range_min, range_max and name as four consecutive roles. A repeated message field gets no role,
// while a repeated scalar gets one.
void ConfigListModel::buildRoleNames() const
{
    m_roleNames.clear();
    if (!m_parent || !m_field || !m_reflection)
        return;
    m_roleNames.insert(PathRole, "path");
    m_roleNames.insert(ModelDataRole, "modelData");
    if (m_field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return;
    int role = FirstFieldRole;
    const google::protobuf::Descriptor *type = m_field->message_type();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *f = type->field(i);
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            m_roleNames.insert(role++, QByteArray::fromStdString(f->name()));
        } else if (!f->is_repeated()) {
            const google::protobuf::Descriptor *sub = f->message_type();
            for (int j = 0; j < sub->field_count(); ++j)
                m_roleNames.insert(role++,
                                   QByteArray::fromStdString(f->name() + "_" + sub->field(j)->name()));
        }
    }
}

QHash<int, QByteArray> ConfigListModel::roleNames() const
{
    buildRoleNames();
    return m_roleNames;
}

int ConfigListModel::rowCount(const QModelIndex &parent) const
{
    // A flat model: no element has children.
    if (parent.isValid())
        return 0;
    if (!m_parent || !m_field || !m_reflection)
        return 0;
    return m_reflection->FieldSize(*m_parent, m_field);
}

// Reads one field of the message in the given row, which the caller has checked. With
// splitSubfields, range_min means field min of the child message range, and a name of more than
// two pieces gives an invalid value. Without it, the name is looked up whole in the element
// itself.
QVariant ConfigListModel::elementField(int row, const QString &name, bool splitSubfields) const
{
    Message *element = m_reflection->MutableRepeatedMessage(m_parent, m_field, row);
    const QStringList pieces = splitSubfields ? name.split(QLatin1Char('_')) : QStringList{name};
    Message *holder = element;
    QString fieldName = pieces.first();
    if (pieces.size() == 2) {
        holder = childMessage(element, pieces[0]).first;
        fieldName = pieces[1];
    } else if (pieces.size() > 2) {
        return {};
    }
    if (!holder)
        return {};
    const FieldDescriptor *f = holder->GetDescriptor()->FindFieldByName(fieldName.toStdString());
    if (!f)
        return {};
    // A role holds one value, so a repeated field is represented by its first element, or by an
    // invalid value when it is empty.
    if (f->is_repeated())
        return fieldSize(holder, f) > 0 ? repeatedFieldValue(holder, f, 0) : QVariant();
    return fieldValue(holder, f);
}

QVariant ConfigListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || !m_parent || !m_field || !m_reflection)
        return {};
    const int row = index.row();
    // Answered ahead of the row check, since the path is put together from text and needs no
    // element.
    if (role == PathRole)
        return QStringLiteral("%1[%2]").arg(m_path).arg(row);
    if (row >= rowCount())
        return {};
    if (role == ModelDataRole)
        return elementValue(row);
    if (m_field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return {};
    const auto name = m_roleNames.constFind(role);
    if (name == m_roleNames.constEnd())
        return {};
    return elementField(row, QString::fromUtf8(*name), true);
}

QVariant ConfigListModel::elementValue(int row) const
{
    // A message element is converted whole: once per change, not per read.
    if (m_field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return repeatedFieldValue(m_parent, m_field, row);
    auto cached = m_elementValues.constFind(row);
    // Filled on first read; an element that no view asks for is not converted.
    if (cached == m_elementValues.cend())
        cached = m_elementValues.insert(row, repeatedFieldValue(m_parent, m_field, row));
    return *cached;
}

// Serves callers that know a field by name and not by role number. The name is not split, so this
// reaches the element's own fields and not those of a child message.
QVariant ConfigListModel::value(QString role, int row)
{
    if (!m_parent || !m_field || !m_reflection || m_field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return {};
    if (row < 0 || row >= rowCount())
        return {};
    return elementField(row, role, false);
}

// Data changes of this model are emitted here and nowhere else, so a subclass with its own role
// numbers, such as ConfigChannelListModel, can translate them by overriding this one method.
void ConfigListModel::notifyDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QList<int> &roles)
{
    emit dataChanged(topLeft, bottomRight, roles);
}

// With an own path of rows[4].columns, a change in rows from row 2 on affects element 4 and gives
// true, while one from row 6 on gives false. When the own path does not run through the list, or
// the index cannot be read, the answer is true, which leads to a new resolution.
bool ConfigListModel::movesOwnElement(const QString &listPath, int first) const
{
    // Rows from first on shift or go: only an element at or behind first that
    // this model's path runs through is affected.
    const QString list = resolveAllIndices(m_root->message(), listPath);
    const QString own = resolveAllIndices(m_root->message(), m_path);
    if (!own.startsWith(list + QLatin1Char('[')))
        return true;
    const qsizetype open = list.size();
    const qsizetype close = own.indexOf(QLatin1Char(']'), open);
    bool ok = false;
    const int element = own.mid(open + 1, close - open - 1).toInt(&ok);
    return !ok || element >= first;
}

// Returns true only if the rows of this very list are about to change. For a list above it, the
// call just records whether this model's element is affected.
bool ConfigListModel::beginsOwnRowChange(const QString &path, int first)
{
    // A change that is already open blocks another one, because Qt wants each begin call closed
    // before the next.
    if (!m_valid || !namesList(path) || m_inserting || m_removing)
        return false;
    const PathRelation relation = m_root->relationOf(path, m_path);
    // Decided now and kept for the end notice, which brings the path but not the first row.
    if (isAncestor(relation))
        m_ancestorMoved = movesOwnElement(path, first);
    return relation == PathRelation::Same;
}

void ConfigListModel::announceRowPaths()
{
    // The cache goes by row number, and the rows have just shifted.
    m_elementValues.clear();
    // Rows behind an inserted or removed one now have other paths.
    const int n = rowCount();
    if (n > 0)
        notifyDataChanged(index(0), index(n - 1), {PathRole});
    publishLength();
}

void ConfigListModel::rootBeginInsertRows(QString path, int first, int last)
{
    if (!beginsOwnRowChange(path, first))
        return;
    m_inserting = true;
    beginInsertRows(QModelIndex(), first, last);
}

void ConfigListModel::rootBeginRemoveRows(QString path, int first, int last)
{
    if (!beginsOwnRowChange(path, first))
        return;
    m_removing = true;
    beginRemoveRows(QModelIndex(), first, last);
}

void ConfigListModel::ancestorRowsChanged(const QString &path)
{
    if (!namesList(path) || !m_root || !m_root->message())
        return;
    // Takes the answer of the begin notice and puts true back, so that an end notice for which
    // nothing was recorded counts as affecting this model.
    const bool moved = std::exchange(m_ancestorMoved, true);
    if (!isAncestor(m_root->relationOf(path, m_path)))
        return;
    // An unresolved model may name an element that now exists, and a negative
    // index may now count to another element.
    if (!m_valid || moved || resolveAllIndices(m_root->message(), m_path) != m_resolvedPath)
        resolvePath();
}

void ConfigListModel::rootEndInsertRows(QString path)
{
    if (m_inserting) {
        // Cleared before endInsertRows(), so that slots reacting to the new rows find no change
        // open.
        m_inserting = false;
        endInsertRows();
        // Has to follow endInsertRows(): data signals and the new length make sense to a view only
        // once it knows the new rows.
        announceRowPaths();
        return;
    }
    ancestorRowsChanged(path);
}

void ConfigListModel::rootEndRemoveRows(QString path)
{
    if (m_removing) {
        m_removing = false;
        endRemoveRows();
        announceRowPaths();
        return;
    }
    ancestorRowsChanged(path);
}

void ConfigListModel::rootDataChanged(QString path)
{
    if (!m_valid)
        return;
    const PathRelation relation = m_root->relationOf(path, m_path);
    const int n = rowCount();
    // Any change at or below the list, however deep, changes an element's value.
    if (relation == PathRelation::Same || relation == PathRelation::DescendantOneLevel ||
        relation == PathRelation::DescendantTwoLevels || relation == PathRelation::DescendantDeeper)
        m_elementValues.clear();
    switch (relation) {
    case PathRelation::Same:
        // An empty role list tells views that all roles may have changed.
        if (n > 0)
            notifyDataChanged(index(0), index(n - 1), {});
        break;
    case PathRelation::DescendantOneLevel:
    case PathRelation::DescendantTwoLevels: {
        if (n < 1)
            return;
        static const QRegularExpression elementChange(QStringLiteral("\\[([\\-0-9]+)\\]\\.([a-zA-Z0-9.]+)"));
        // Both paths are resolved before they are compared, so that rows[-1].name and rows[3].name
        // mean the same row in a list of four.
        const QString changed = resolveAllIndices(m_root->message(), path);
        const QString own = resolveAllIndices(m_root->message(), m_path);
        const QString rest = changed.startsWith(own) ? changed.mid(own.size()) : QString();
        // A rest of [3].range.min gives row 3 and the role name range_min, the form in which
        // buildRoleNames() stores fields of a child message. A rest that does not match gives row
        // 0 and an empty name, which ends in a notice for all rows.
        const QRegularExpressionMatch match = elementChange.match(rest);
        int row = match.hasMatch() ? match.captured(1).toInt() : 0;
        const QString roleName =
            match.hasMatch() ? match.captured(2).replace(QLatin1Char('.'), QLatin1Char('_')) : QString();
        if (row < 0)
            row += n;
        if (row < 0)
            return;
        buildRoleNames();
        const int role = roleName.isEmpty() ? -1 : m_roleNames.key(roleName.toUtf8(), -1);
        // A field without a role of its own, such as a repeated message inside the element, cannot
        // be announced by number, so all rows and roles are.
        if (role < 0)
            notifyDataChanged(index(0), index(n - 1), {});
        else if (row < n)
            notifyDataChanged(index(row), index(row), {role});
        publishLength();
        break;
    }
    // A change above may have replaced the message that holds the list, so the pointers are looked
    // up again before rows are read.
    case PathRelation::AncestorOneLevel:
    case PathRelation::AncestorTwoLevels:
    case PathRelation::AncestorHigher:
        resolvePath();
        break;
    default:
        break;
    }
}

ConfigRoot *ConfigListModel::root() const
{
    return m_root;
}
