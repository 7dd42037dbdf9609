#pragma once

#include "dataloggerpresenter.h"
#include "plotitemtypes.h"
#include "plotsettings.h"

#include <QPointer>
#include <QQuickItem>

// What the two GPU plot items share: the presenter they draw from, the colours,
// the channel slots and the value range, and the keyboard and wheel navigation.
// The item and its setters live on the GUI thread; the derived items read their
// settings in updatePaintNode, while the GUI thread waits.
class GpuPlotItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(DataLoggerPresenter *presenter READ presenter WRITE set_presenter NOTIFY presenterChanged)
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE set_backgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor gridlineColor READ gridlineColor WRITE set_gridlineColor NOTIFY gridlineColorChanged)
    Q_PROPERTY(IdList plottedIds READ plottedIds WRITE set_plottedIds NOTIFY plottedIdsChanged)
    Q_PROPERTY(ColorList plottedColors READ plottedColors WRITE set_plottedColors NOTIFY plottedColorsChanged)
    Q_PROPERTY(double valueMin READ valueMin WRITE set_valueMin NOTIFY valueMinChanged)
    Q_PROPERTY(double valueMax READ valueMax WRITE set_valueMax NOTIFY valueMaxChanged)
    Q_PROPERTY(int autoscaleIndex READ autoscaleIndex WRITE set_autoscaleIndex NOTIFY autoscaleIndexChanged)
    Q_PROPERTY(
        bool disableRendering READ disableRendering WRITE set_disableRendering NOTIFY disableRenderingChanged)
public:
    ~GpuPlotItem() override;

    DataLoggerPresenter *presenter() const { return m_presenter; }
    QColor backgroundColor() const { return m_settings->backgroundColor; }
    QColor gridlineColor() const { return m_settings->gridlineColor; }
    IdList plottedIds() const { return m_settings->plottedIds; }
    ColorList plottedColors() const { return m_settings->plottedColors; }
    double valueMin() const { return m_settings->valueMin; }
    double valueMax() const { return m_settings->valueMax; }
    int autoscaleIndex() const { return m_settings->autoscaleIndex; }
    bool disableRendering() const { return m_disableRendering; }

public slots:
    bool set_presenter(DataLoggerPresenter *presenter);
    bool set_backgroundColor(const QColor &backgroundColor);
    bool set_gridlineColor(const QColor &gridlineColor);
    bool set_plottedIds(const IdList &plottedIds);
    bool set_plottedColors(const ColorList &plottedColors);
    bool set_valueMin(double valueMin);
    bool set_valueMax(double valueMax);
    bool set_autoscaleIndex(int autoscaleIndex);
    bool set_disableRendering(bool disableRendering);

signals:
    void presenterChanged(DataLoggerPresenter *presenter);
    void backgroundColorChanged(QColor backgroundColor);
    void gridlineColorChanged(QColor gridlineColor);
    void plottedIdsChanged(IdList plottedIds);
    void plottedColorsChanged(ColorList plottedColors);
    void valueMinChanged(double valueMin);
    void valueMaxChanged(double valueMax);
    void autoscaleIndexChanged(int autoscaleIndex);
    void disableRenderingChanged(bool disableRendering);

protected:
    // settings: the derived item's own record, which outlives this base's use of it.
    GpuPlotItem(PlotSettings *settings, bool presenterChangeRepaints, QQuickItem *parent);

    bool event(QEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

    // Assigns and announces a changed value, and asks for a frame when it shows.
    template <typename Item, typename T, typename Signal>
    static bool change(Item *item, T &member, const T &value, Signal signal, bool repaint)
    {
        if (member == value)
            return false;
        member = value;
        emit(item->*signal)(member);
        if (repaint)
            item->update();
        return true;
    }

    QPointer<DataLoggerPresenter> m_presenter;

private:
    PlotSettings *m_settings;
    bool m_presenterChangeRepaints;
    bool m_disableRendering = false;
};
