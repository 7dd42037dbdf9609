/*
 * Shows the column or row headers of the inherited table copy as a single row with one column per
 * position. m_axis selects the side for values, column count and channel id alike, so changing it
 * resets the model and then refreshes the id. An axis number other than the two known ones gives
 * no columns, no values and channel id 0.
 */
#include "configtableaxismodel.h"

ConfigTableAxisModel::ConfigTableAxisModel(QObject *parent) : ConfigTableModel(parent)
{
    // The id is derived from the axis and both table ids, so a change of any of the three
    // recomputes it.
    connect(this, &ConfigTableModel::columnChannelIdChanged, this,
            &ConfigTableAxisModel::updateAxisChannelId);
    connect(this, &ConfigTableModel::rowChannelIdChanged, this, &ConfigTableAxisModel::updateAxisChannelId);
    connect(this, &ConfigTableAxisModel::axisChanged, this, &ConfigTableAxisModel::updateAxisChannelId);
}

ConfigTableAxisModel::~ConfigTableAxisModel() = default;

bool ConfigTableAxisModel::set_axis(int axis)
{
    if (axis == m_axis)
        return false;
    // The other axis has another column count: views must start over.
    beginResetModel();
    // Changed inside the reset, so that views asking again at its end get the new axis' column
    // count.
    m_axis = axis;
    endResetModel();
    emit axisChanged(m_axis);
    return true;
}

void ConfigTableAxisModel::updateAxisChannelId()
{
    // With column id 3 and row id 8, AxisY gives 8.
    const int id = m_axis == AxisX ? columnChannelId() : m_axis == AxisY ? rowChannelId() : 0;
    if (id == m_axisChannelId)
        return;
    m_axisChannelId = id;
    emit axisChannelIdChanged(m_axisChannelId);
}

const google::protobuf::RepeatedField<double> *ConfigTableAxisModel::headers() const
{
    // The result points into the table copy; callers read it at once and do not store it.
    if (m_axis == AxisX)
        return &tableCopy().columnheaders();
    if (m_axis == AxisY)
        return &tableCopy().rowheaders();
    return nullptr;
}

int ConfigTableAxisModel::rowCount(const QModelIndex &parent) const
{
    // A flat model: no element has children.
    if (parent.isValid())
        return 0;
    return 1;
}

int ConfigTableAxisModel::columnCount(const QModelIndex &parent) const
{
    // A flat model: no element has children.
    if (parent.isValid())
        return 0;
    // The table's stated count, not the number of header values: with a count of 5 and 4 values,
    // data returns an empty variant for column 4.
    if (m_axis == AxisX)
        return int(tableCopy().columncount());
    if (m_axis == AxisY)
        return int(tableCopy().rowcount());
    return 0;
}

QVariant ConfigTableAxisModel::data(const QModelIndex &index, int role) const
{
    // Qt's typed roles (size hint, font, alignment, colours, check state) expect
    // values of their own type, never a header value.
    const bool textRole = role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole ||
                          role == Qt::StatusTipRole || role == Qt::WhatsThisRole || role >= Qt::UserRole;
    const auto *values = headers();
    if (!textRole || !index.isValid() || index.model() != this || index.row() != 0 || !values ||
        index.column() >= values->size())
        return {};
    return values->Get(index.column());
}

QVariant ConfigTableAxisModel::headerData(int section, Qt::Orientation, int) const
{
    // Sections are numbered from 1, so section 0 shows 1.
    return section + 1;
}

QVariant ConfigTableAxisModel::headerValue(int index)
{
    const auto *values = headers();
    // Out of range gives the number 0, where data gives an empty variant.
    if (!values || index < 0 || index >= values->size())
        return 0;
    return values->Get(index);
}
