#pragma once

#include "plotdatasource.h"

#include <QList>
#include <QPointF>

// A data source for XY plots whose points come from QML: one series, whatever data
// index or channels the plot asks for. Every other read answers empty or 0.
class StaticPlotPresenter : public PlotDataSource
{
    Q_OBJECT
public:
    explicit StaticPlotPresenter(QObject *parent = nullptr);

    const QList<QPointF> &points() const { return m_points; }

    void getTimeSeries(DataIndex index, CorvakId::Raw id, PlotSeriesPair &out) override;
    void getXYSeries(DataIndex index, CorvakId::Raw xId, CorvakId::Raw yId, PlotSeriesPair &out) override;
    PlotValueRange getValueRange(DataIndex index, CorvakId::Raw id) override;
    double getValueAtTime(DataIndex index, CorvakId::Raw id, TimestampMs time) override;
    double getValueAtValue(DataIndex index, CorvakId::Raw id, CorvakId::Raw valueId, double value) override;
    double getCursorValue(DataIndex index, CorvakId::Raw id) override;
    AvailableDataIndexes availableDataIndexes() override;
    void setCursorFromTimeValue(DataIndex index, double time) override;
    void setCursorFromValue(DataIndex index, CorvakId::Raw id, double value) override;
    void offsetCursorLogPosition(DataIndex index, CorvakId::Raw id, int offset) override;
    QString channelName(CorvakId::Raw id) override;
    QString channelUnits(CorvakId::Raw id) override;
    int decPlaces(CorvakId::Raw id) override;

public slots:
    void appendToSeries(double xVal, double yVal);
    void clearSeries();

private:
    QList<QPointF> m_points;
};
