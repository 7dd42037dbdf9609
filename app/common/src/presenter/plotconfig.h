#pragma once

#include "plotaxisconfig.h"
#include "plotseriesconfigs.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QJsonArray;
class PlotSeriesConfig;

// The setup of an XY plot: three axes, three series lists (one x series, eight y
// series, any number of z series) and the scale-all flag, announced through one
// `updated` signal, with an indented JSON text form.
//
// `updated` follows the axes (also ones set later), the rows of the lists made here
// and the scale-all flag. It does not follow the title, a list set later, or a
// property written straight on a series object rather than through its list.
class PlotConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE set_title NOTIFY titleChanged)
    Q_PROPERTY(PlotAxisConfig *xAxis READ xAxis WRITE set_xAxis NOTIFY xAxisChanged)
    Q_PROPERTY(PlotAxisConfig *yAxis READ yAxis WRITE set_yAxis NOTIFY yAxisChanged)
    Q_PROPERTY(PlotAxisConfig *zAxis READ zAxis WRITE set_zAxis NOTIFY zAxisChanged)
    Q_PROPERTY(PlotSeriesConfigs *xSeries READ xSeries WRITE set_xSeries NOTIFY xSeriesChanged)
    Q_PROPERTY(PlotSeriesConfigs *ySeries READ ySeries WRITE set_ySeries NOTIFY ySeriesChanged)
    Q_PROPERTY(PlotSeriesConfigs *zSeries READ zSeries WRITE set_zSeries NOTIFY zSeriesChanged)
    Q_PROPERTY(bool scaleAllYSeriesOffFirstChannel READ scaleAllYSeriesOffFirstChannel WRITE
                   set_scaleAllYSeriesOffFirstChannel NOTIFY scaleAllYSeriesOffFirstChannelChanged)
public:
    explicit PlotConfig(QObject *parent = nullptr);
    ~PlotConfig() override;

    QString title() const { return m_title; }
    PlotAxisConfig *xAxis() const { return m_xAxis; }
    PlotAxisConfig *yAxis() const { return m_yAxis; }
    PlotAxisConfig *zAxis() const { return m_zAxis; }
    PlotSeriesConfigs *xSeries() const { return m_xSeries; }
    PlotSeriesConfigs *ySeries() const { return m_ySeries; }
    PlotSeriesConfigs *zSeries() const { return m_zSeries; }
    bool scaleAllYSeriesOffFirstChannel() const { return m_scaleAllYSeriesOffFirstChannel; }

public slots:
    bool set_title(const QString &title);
    bool set_xAxis(PlotAxisConfig *xAxis);
    bool set_yAxis(PlotAxisConfig *yAxis);
    bool set_zAxis(PlotAxisConfig *zAxis);
    bool set_xSeries(PlotSeriesConfigs *xSeries);
    bool set_ySeries(PlotSeriesConfigs *ySeries);
    bool set_zSeries(PlotSeriesConfigs *zSeries);
    bool set_scaleAllYSeriesOffFirstChannel(bool scaleAllYSeriesOffFirstChannel);

    QString save();
    // False, with nothing changed, when the text is not a JSON object.
    bool load(QString config);
    void notifyPlotsOfChange();
    PlotSeriesConfig *getXSeriesConfig(int index);
    PlotSeriesConfig *getYSeriesConfig(int index);

signals:
    void titleChanged(QString title);
    void xAxisChanged(PlotAxisConfig *xAxis);
    void yAxisChanged(PlotAxisConfig *yAxis);
    void zAxisChanged(PlotAxisConfig *zAxis);
    void xSeriesChanged(PlotSeriesConfigs *xSeries);
    void ySeriesChanged(PlotSeriesConfigs *ySeries);
    void zSeriesChanged(PlotSeriesConfigs *zSeries);
    void scaleAllYSeriesOffFirstChannelChanged(bool scaleAllYSeriesOffFirstChannel);
    void updated();

private:
    void followAxis(PlotAxisConfig *axis);
    static PlotSeriesConfig *makeSeries(PlotSeriesConfigs *list);
    void applySeries(PlotSeriesConfigs *list, const QJsonArray &elements);

    QString m_title;
    // Guarded: an axis or list set from QML may be destroyed before the configuration.
    QPointer<PlotAxisConfig> m_xAxis;
    QPointer<PlotAxisConfig> m_yAxis;
    QPointer<PlotAxisConfig> m_zAxis;
    QPointer<PlotSeriesConfigs> m_xSeries;
    QPointer<PlotSeriesConfigs> m_ySeries;
    QPointer<PlotSeriesConfigs> m_zSeries;
    bool m_scaleAllYSeriesOffFirstChannel = false;
};
