/*
 * Lists the elements of one repeated field, found by its path under a configuration root.
 * resolvePath() turns root and path into a parent message, a field descriptor and a reflection,
 * which are set or cleared together and which the row count and data reads depend on. The root's
 * change notices arrive in the root slots: those for this very field become Qt row or data
 * signals, those from above it cause a new resolution. Row changes come as a begin and an end
 * notice, and two flags remember which kind is open.
 */
#include "configfieldlistmodel.h"
#include "logcategories.h"

#include "configroothandlers.h"
#include "protobufreflection.h"

#include <QDebug>
#include <QRegularExpression>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

ConfigFieldListModel::ConfigFieldListModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &ConfigFieldListModel::pathChanged, this, &ConfigFieldListModel::resolvePath);
}

ConfigFieldListModel::~ConfigFieldListModel() = default;

void ConfigFieldListModel::setRoot(ConfigRoot *root)
{
    const ConfigRootHandlers<ConfigFieldListModel> handlers{
        .resolve = &ConfigFieldListModel::resolvePath,
        .beginInsertRows = &ConfigFieldListModel::rootBeginInsertRows,
        .endInsertRows = &ConfigFieldListModel::rootEndInsertRows,
        .beginRemoveRows = &ConfigFieldListModel::rootBeginRemoveRows,
        .endRemoveRows = &ConfigFieldListModel::rootEndRemoveRows,
        .dataChanged = &ConfigFieldListModel::rootDataChanged,
    };
    handlers.setRoot(this, m_root, root);
}

bool ConfigFieldListModel::set_path(QString path)
{
    if (path == m_path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

void ConfigFieldListModel::resolvePath()
{
    if (m_path.isEmpty() || !m_root || !m_root->message()) {
        const bool hadRows = rowCount() > 0;
        if (hadRows)
            beginResetModel();
        clearResolution();
        if (hadRows)
            endResetModel();
        return;
    }
    beginResetModel();
    const auto [parent, field] = fieldAtPath(m_root->message(), m_path);
    // Only a repeated field has elements to list.
    const bool listed = field && field->is_repeated();
    // The three pointers are either all set or all null, so m_field alone tells below whether the
    // path names a list.
    m_parent = listed ? parent : nullptr;
    m_field = listed ? field : nullptr;
    m_reflection = listed ? parent->GetReflection() : nullptr;
    // The reset replaces a row change that was still open. With the flags down, a late end notice
    // does not call endInsertRows() or endRemoveRows() without its begin.
    m_inserting = m_removing = false;
    endResetModel();
    // Comes after the reset, so listeners of validChanged already see the new rows.
    setValid(m_field != nullptr);
}

void ConfigFieldListModel::clearResolution()
{
    m_parent = nullptr;
    m_field = nullptr;
    m_reflection = nullptr;
    m_inserting = m_removing = false;
    setValid(false);
}

void ConfigFieldListModel::setValid(bool valid)
{
    if (valid == m_valid)
        return;
    m_valid = valid;
    emit validChanged(m_valid);
}

int ConfigFieldListModel::rowCount(const QModelIndex &parent) const
{
    // A flat model: no element has children.
    if (parent.isValid())
        return 0;
    if (!m_parent || !m_field || !m_reflection)
        return 0;
    return m_reflection->FieldSize(*m_parent, m_field);
}

QVariant ConfigFieldListModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against the current size, since a caller's index may be older than the
    // last removal.
    if (!index.isValid() || index.model() != this || role != Qt::DisplayRole || index.row() >= rowCount())
        return {};
    return repeatedFieldValue(m_parent, m_field, index.row());
}

// Returns true if the model was resolved anew. rootDataChanged() then stops, as the reset already
// covers the change.
bool ConfigFieldListModel::reResolvedForAncestor(const QString &path)
{
    // A change above the field may have freed the message that holds it.
    if (!m_parent || !m_root || !m_root->message() || !isAncestor(m_root->relationOf(path, m_path)))
        return false;
    resolvePath();
    return true;
}

// The row signals take the field only by its exact path; an unresolved model
// has no rows to announce.
void ConfigFieldListModel::rootBeginInsertRows(QString path, int first, int last)
{
    if (path != m_path || !m_field || m_inserting || m_removing)
        return;
    qCInfo(lcConfiguration) << "ConfigFieldListModel::rootBeginInsertRows" << first << last;
    // Set only together with beginInsertRows(), so that the end handler knows it has a pair to
    // close.
    m_inserting = true;
    beginInsertRows(QModelIndex(), first, last);
}

void ConfigFieldListModel::rootBeginRemoveRows(QString path, int first, int last)
{
    if (path != m_path || !m_field || m_inserting || m_removing)
        return;
    m_removing = true;
    beginRemoveRows(QModelIndex(), first, last);
}

void ConfigFieldListModel::rootEndInsertRows(QString path)
{
    // With no insertion of this field open, the notice matters only if it came from a list above.
    if (m_inserting && path == m_path) {
        m_inserting = false;
        endInsertRows();
        return;
    }
    reResolvedForAncestor(path);
}

void ConfigFieldListModel::rootEndRemoveRows(QString path)
{
    if (m_removing && path == m_path) {
        m_removing = false;
        endRemoveRows();
        return;
    }
    reResolvedForAncestor(path);
}

void ConfigFieldListModel::rootDataChanged(QString path)
{
    // Must come first: the rowCount() below reads the parent message, which a change above may
    // have replaced.
    if (reResolvedForAncestor(path))
        return;
    const int n = rowCount();
    if (!path.startsWith(m_path) || n <= 0)
        return;
    qCInfo(lcConfiguration) << "ConfigFieldListModel::rootDataChanged" << path;
    static const QRegularExpression elementChange(QStringLiteral("\\[([\\-0-9]+)\\]\\.([a-zA-Z0-9.]+)"));
    QString rest = path;
    rest.remove(m_path);
    // The pattern wants an index, a dot and a field name. In a list of 4, a rest of [-1].x gives
    // row 3. A bare [2] does not match, so the conversion to a number fails and all rows are
    // announced.
    const QRegularExpressionMatch match = elementChange.match(rest);
    bool ok = false;
    int row = match.captured(1).toInt(&ok);
    if (ok) {
        if (row < 0)
            row += n;
        if (row < 0 || row >= n)
            return;
        emit dataChanged(index(row), index(row), {Qt::DisplayRole});
    } else {
        emit dataChanged(index(0), index(n - 1), {Qt::DisplayRole});
    }
}

ConfigRoot *ConfigFieldListModel::root() const
{
    return m_root;
}
