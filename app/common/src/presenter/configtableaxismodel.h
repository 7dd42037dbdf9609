#pragma once

#include "configtablemodel.h"

// The header values of one axis of a configuration table, as a single row.
class ConfigTableAxisModel : public ConfigTableModel
{
    Q_OBJECT
    Q_PROPERTY(int axis READ axis WRITE set_axis NOTIFY axisChanged)
    Q_PROPERTY(int axisChannelId READ axisChannelId NOTIFY axisChannelIdChanged)
public:
    enum TableAxis
    {
        AxisX = 0, // the column axis
        AxisY = 1, // the row axis
    };
    Q_ENUM(TableAxis)

    explicit ConfigTableAxisModel(QObject *parent = nullptr);
    ~ConfigTableAxisModel() override;

    int axis() const { return m_axis; }
    // The channel of the axis' header values: the table's columnChannelId for
    // the column axis, its rowChannelId for the row axis.
    int axisChannelId() const { return m_axisChannelId; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void axisChanged(int axis);
    void axisChannelIdChanged(int axisChannelId);

public slots:
    bool set_axis(int axis);
    QVariant headerValue(int index);

private:
    const google::protobuf::RepeatedField<double> *headers() const;
    void updateAxisChannelId();

    int m_axis = AxisX;
    int m_axisChannelId = 0;
};
