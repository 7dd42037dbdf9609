/*
 * Presents one table message, found by a path below a configuration root, as rows, columns and
 * headers, and derives each cell's colours from its place between the smallest and largest value.
 * A new path or root leads to resolvePath(), which finds the parent message and field and fills
 * m_tableCopy; the counts, data() and headerData() read only that copy. Later changes arrive in
 * rootDataChanged(), which compares copy and live table and then either resets the model or
 * repaints it. Whenever the copy is refilled, updateValueRange() must follow, because the colours
 * depend on both.
 */
#include "configtablemodel.h"

#include "colorfunctions.h"
#include "configdifferencereporter.h"
#include "configroothandlers.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>

#include <cmath>
#include <limits>

const QList<QColor> &ConfigTableModel::defaultTableColors()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<QColor> colours{QColor("aqua"), QColor("lime"), QColor("yellow"), QColor("orange"),
                                       QColor("red")};
    return colours;
}

ConfigTableModel::ConfigTableModel(QObject *parent)
    : QAbstractTableModel(parent), m_textColorLight("white"), m_textColorDark("black"),
      m_tableColors(defaultTableColors())
{
    // set_path() only stores the path and emits; the lookup hangs on this connection. Being made
    // in the constructor, it runs before handlers that are connected later, so those already see
    // the new table.
    connect(this, &ConfigTableModel::pathChanged, this, &ConfigTableModel::resolvePath);
}

ConfigTableModel::~ConfigTableModel() = default;

void ConfigTableModel::setRoot(ConfigRoot *root)
{
    // Inserting and removing share one handler, since both can shift an index inside the path.
    const ConfigRootHandlers<ConfigTableModel> handlers{
        .resolve = &ConfigTableModel::resolvePath,
        .endInsertRows = &ConfigTableModel::rootRowsChanged,
        .endRemoveRows = &ConfigTableModel::rootRowsChanged,
        .dataChanged = &ConfigTableModel::rootDataChanged,
    };
    handlers.setRoot(this, m_root, root);
}

bool ConfigTableModel::set_path(QString path)
{
    // The member is written before the signal goes out, because resolvePath() reads m_path and not
    // the signal's argument.
    if (path == m_path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

bool ConfigTableModel::set_textColorLight(QColor textColorLight)
{
    if (textColorLight == m_textColorLight)
        return false;
    m_textColorLight = textColorLight;
    emit textColorLightChanged(m_textColorLight);
    return true;
}

bool ConfigTableModel::set_textColorDark(QColor textColorDark)
{
    if (textColorDark == m_textColorDark)
        return false;
    m_textColorDark = textColorDark;
    emit textColorDarkChanged(m_textColorDark);
    return true;
}

bool ConfigTableModel::set_tableColors(QList<QColor> tableColors)
{
    if (tableColors == m_tableColors)
        return false;
    m_tableColors = tableColors;
    emit tableColorsChanged(m_tableColors);
    return true;
}

void ConfigTableModel::setOrAddTableColor(int index, QColor color)
{
    // An index past the end adds one colour at the end, however large it is: with five colours,
    // index 9 becomes entry 5. A negative index does nothing.
    if (index >= 0 && index < m_tableColors.size())
        m_tableColors[index] = color;
    else if (index >= 0)
        m_tableColors.append(color);
}

void ConfigTableModel::clearTableColors()
{
    m_tableColors.clear();
}

const api::Table *ConfigTableModel::liveTable() const
{
    // Null while no table is resolved. GetMessage() needs a singular message field, which
    // resolvePath() checks before it sets m_field. For an unset field it gives the default
    // instance, so an absent table reads as an empty one.
    if (!m_parent || !m_field)
        return nullptr;
    return google::protobuf::DynamicCastToGenerated<api::Table>(
        &m_parent->GetReflection()->GetMessage(*m_parent, m_field));
}

void ConfigTableModel::setValid(bool valid)
{
    if (valid == m_valid)
        return;
    m_valid = valid;
    emit validChanged(m_valid);
}

void ConfigTableModel::readChannelIds(const api::Table &table)
{
    if (int(table.columnchannelid()) != m_columnChannelId) {
        m_columnChannelId = int(table.columnchannelid());
        emit columnChannelIdChanged(m_columnChannelId);
    }
    if (int(table.rowchannelid()) != m_rowChannelId) {
        m_rowChannelId = int(table.rowchannelid());
        emit rowChannelIdChanged(m_rowChannelId);
    }
}

void ConfigTableModel::resolvePath()
{
    if (m_path.isEmpty() || !m_root || !m_root->message()) {
        // The reset must begin before clearResolution() empties the copy that rowCount() and
        // columnCount() read. A model without cells has nothing to reset.
        const bool hadCells = rowCount() > 0 || columnCount() > 0;
        if (hadCells)
            beginResetModel();
        clearResolution();
        if (hadCells)
            endResetModel();
        return;
    }
    const auto [parent, field] = fieldAtPath(m_root->message(), m_path);
    beginResetModel();
    // Cleared first, so that liveTable() returns null below unless the field passes the check.
    m_parent = nullptr;
    m_field = nullptr;
    if (parent) {
        // Only a singular api.Table field is shown; anything else shows an empty table.
        if (field && !field->is_repeated() && field->message_type() == api::Table::descriptor()) {
            m_parent = parent;
            m_field = field;
        }
        if (const api::Table *table = liveTable()) {
            readChannelIds(*table);
            m_tableCopy.CopyFrom(*table);
            updateValueRange();
        } else {
            m_tableCopy.Clear();
            m_minValue = m_maxValue = 0;
        }
    } else {
        clearResolution();
    }
    endResetModel();
    // Valid means that the parent message was found: a path to another kind of field gives a valid
    // model with an empty table. A change to true is announced after the reset, when handlers can
    // already read the new cells.
    setValid(parent != nullptr);
}

void ConfigTableModel::clearResolution()
{
    m_parent = nullptr;
    m_field = nullptr;
    m_tableCopy.Clear();
    m_minValue = 0;
    m_maxValue = 0;
    setValid(false);
}

void ConfigTableModel::updateValueRange()
{
    const api::Table *table = liveTable();
    if (!table)
        return;
    // The limits start at opposite extremes, so the first number replaces both. NaN fails both
    // comparisons and leaves the range alone: cells 3, NaN and -2 give -2 to 3.
    double minimum = std::numeric_limits<double>::max();
    double maximum = std::numeric_limits<double>::lowest();
    for (const api::TableRow &row : table->rows()) {
        for (double v : row.columns()) {
            if (v < minimum)
                minimum = v;
            if (v > maximum)
                maximum = v;
        }
    }
    m_minValue = minimum;
    m_maxValue = maximum;
}

int ConfigTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat model: no element has children.
    if (parent.isValid())
        return 0;
    return int(m_tableCopy.rowcount());
}

int ConfigTableModel::columnCount(const QModelIndex &parent) const
{
    // A flat model: no element has children.
    if (parent.isValid())
        return 0;
    return int(m_tableCopy.columncount());
}

QColor ConfigTableModel::backgroundColorFor(double value) const
{
    // The maximum goes before the minimum in this call.
    return gradientColorAt(m_maxValue, m_minValue, m_tableColors, value);
}

QColor ConfigTableModel::textColorFor(const QColor &background) const
{
    return contrastingColor(background, m_textColorDark, m_textColorLight);
}

QVariantList ConfigTableModel::cellColorPair(double value) const
{
    const QColor background = backgroundColorFor(value);
    return {background, textColorFor(background)};
}

QVariant ConfigTableModel::data(const QModelIndex &index, int role) const
{
    // The row and column counts are numbers stored in the table, not the sizes of its lists. With
    // a row count of 4 and three stored rows, row 3 exists for views but must return an empty
    // value here.
    if (!index.isValid() || index.model() != this || index.row() >= m_tableCopy.rows_size())
        return {};
    const api::TableRow &row = m_tableCopy.rows(index.row());
    if (index.column() >= row.columns_size())
        return {};
    const double v = row.columns(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return v;
    case BackgroundRole:
        return backgroundColorFor(v);
    case ForegroundRole:
        return textColorFor(backgroundColorFor(v));
    case CellColorsRole:
        return cellColorPair(v);
    default:
        return {};
    }
}

QVariant ConfigTableModel::headerData(int section, Qt::Orientation orientation, int) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_tableCopy.columnheaders_size())
        return m_tableCopy.columnheaders(section);
    if (orientation == Qt::Vertical && section >= 0 && section < m_tableCopy.rowheaders_size())
        return m_tableCopy.rowheaders(section);
    // A section without a stored header shows its own zero-based number.
    return section;
}

QHash<int, QByteArray> ConfigTableModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(BackgroundRole, "background");
    names.insert(ForegroundRole, "foreground");
    names.insert(CellColorsRole, "cellColors");
    return names;
}

void ConfigTableModel::rootRowsChanged(QString path)
{
    // Elements above the table were inserted or removed: it may have moved.
    if (m_root && m_root->message() && m_valid && isAncestor(m_root->relationOf(path, m_path)))
        resolvePath();
}

void ConfigTableModel::rootDataChanged(QString path)
{
    if (!m_root || !m_root->message() || !m_parent || path.isEmpty())
        return;
    // After a change above the table, m_parent may point to a replaced message, so the path is
    // resolved again before the pointer is used. Changes elsewhere do not concern the table.
    switch (m_root->relationOf(path, m_path)) {
    case PathRelation::AncestorOneLevel:
    case PathRelation::AncestorTwoLevels:
    case PathRelation::AncestorHigher:
        resolvePath();
        return;
    case PathRelation::Same:
    case PathRelation::DescendantOneLevel:
    case PathRelation::DescendantTwoLevels:
    case PathRelation::DescendantDeeper:
        break;
    default:
        return;
    }
    const api::Table *table = liveTable();
    if (!table)
        return;
    readChannelIds(*table);
    ConfigDifferenceReporter reporter;
    {
        // The inner scope ends the differencer, which holds a pointer to the reporter, before the
        // results are read.
        google::protobuf::util::MessageDifferencer differencer;
        differencer.ReportDifferencesTo(&reporter);
        differencer.Compare(m_tableCopy, *table);
    }
    const QStringList modified = reporter.modified();
    // Added or deleted elements and changed counts can alter the model's shape, which dataChanged
    // cannot express; those cases need a reset.
    bool structural = !reporter.added().isEmpty() || !reporter.deleted().isEmpty();
    for (const QString &p : modified)
        structural =
            structural || p.contains(QLatin1String("columnCount")) || p.contains(QLatin1String("rowCount"));
    if (structural) {
        beginResetModel();
        m_tableCopy.CopyFrom(*table);
        updateValueRange();
        endResetModel();
        return;
    }
    if (modified.isEmpty() || rowCount() <= 0 || columnCount() <= 0)
        return;
    m_tableCopy.CopyFrom(*table);
    bool columnHeaders = false;
    bool rowHeaders = false;
    for (const QString &p : modified) {
        columnHeaders = columnHeaders || p.contains(QLatin1String("columnHeaders"));
        rowHeaders = rowHeaders || p.contains(QLatin1String("rowHeaders"));
    }
    updateValueRange();
    // One changed cell can move the minimum or maximum and so recolour the others, hence the whole
    // area. If 10 was the largest value and another cell becomes 20, the cell with 10 leaves the
    // top of the gradient.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                     {Qt::DisplayRole, CellColorsRole});
    if (columnHeaders)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowHeaders)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

ConfigRoot *ConfigTableModel::root() const
{
    return m_root;
}
