#pragma once

#include "plotdatasource.h"
#include "statictextcache.h"
#include "ticklayout.h"
#include "xymapping.h"

#include <QColor>
#include <QHash>
#include <QOpenGLFunctions>
#include <QPainterPath>
#include <QQuickFramebufferObject>
#include <QRect>
#include <QStaticText>

#include <array>
#include <atomic>
#include <limits>
#include <optional>
#include <vector>

class QFontMetrics;
class QPainter;
class PlotSeriesConfig;
class PlotXYView;

// What the renderer keeps of one x or y series between frames.
struct SeriesRenderState
{
    CorvakId::Raw seriesId = 0; // 0: nothing is plotted in this position
    double min = 0.0;           // never above max
    double max = 0.0;
    int decPlaces = 3;
    QStaticText label;
    QColor colourOnDark;
    QColor colourOnLight;
    bool referenceMinVisible = false;
    bool referenceMaxVisible = false;
    double referenceMin = 0.0;
    double referenceMax = 0.0;
    // x series only
    bool additionalScaleVisible = false;
    double additionalScaleMultiplier = 10.0;
    QStaticText additionalScaleLabel;
};

// The samples of one y series at one data index, with the cursor there.
struct TraceData
{
    PlotSeriesPair samples; // first: x values, second: y values
    float cursorX = 0.0f;
    float cursorY = 0.0f;
};

// Paints a PlotXYView with QPainter into a multisampled OpenGL framebuffer on the
// scene graph's render thread. synchronize copies everything it needs from the
// item and pulls the samples from the data sources while the GUI thread waits;
// render draws from that copy only.
class XYRenderer : public QQuickFramebufferObject::Renderer, protected QOpenGLFunctions
{
public:
    static constexpr int maxYSeries = 16;
    static constexpr int indexCount = PlotDataSource::INDEX_COUNT;
    // QML's idNone: a series set to it draws nothing and shows cursor values 0.
    static constexpr CorvakId::Raw noChannelId = 0x21000002;
    // Bounds on what a saved configuration or a binding may ask of one frame: the
    // minor ticks of an axis are laid out in one list, and a double shows no more
    // decimals than these.
    static constexpr unsigned maxMinorDivisions = 100;
    static constexpr int maxDecPlaces = std::numeric_limits<double>::max_digits10;

    XYRenderer();
    ~XYRenderer() override;

    void render() override;
    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override;
    void synchronize(QQuickFramebufferObject *item) override;

    // A window reporting a device pixel ratio of 0 counts as 1.
    static double effectivePixelRatio(double reported);

    // Paints one frame of `size` into the framebuffer bound now.
    void paintFrame(QSize size);

    // The data indexes drawn, in drawing order: available ones ascending, the
    // selected one swapped to the end.
    static std::vector<int> traceOrder(const PlotDataSource::AvailableDataIndexes &available, int selected);

    // Appends the mapped samples to `path` (cleared first). Nothing when the x and
    // y lengths differ. A sample with a NaN coordinate is a gap: the line ends
    // before it and starts again after it.
    static void buildTracePath(QPainterPath &path, const PlotSeriesPair &samples, const XYRanges &ranges,
                               const QRect &rect);

    // State a test or benchmark inspects.
    int ySeriesCount() const { return m_ySeriesCount; }
    const SeriesRenderState &xSeries() const { return m_xSeries; }
    const SeriesRenderState &ySeries(int i) const { return m_ySeries[size_t(i)]; }
    const TraceData &trace(int index, int series) const { return m_traces[size_t(index)][size_t(series)]; }
    QRect plotRect() const { return m_plotRect; }
    double devicePixelRatio() const { return m_devicePixelRatio; }
    QString crosshairXText() const { return m_crosshairXText; }
    QString crosshairYText() const { return m_crosshairYText; }

private:
    void synchronizeItemState(PlotXYView *view);
    void synchronizeConfiguration(PlotXYView *view);
    void fillSeriesState(SeriesRenderState &state, const PlotSeriesConfig &config, PlotDataSource *source);
    void synchronizeData(PlotDataSource *source);
    void synchronizeHover(PlotXYView *view);
    void synchronizeCursor(PlotXYView *view);

    void layOut(QSize size, int fontHeight);
    XYRanges rangesFor(int ySeries) const;
    QColor traceColour(int index, const SeriesRenderState &series) const;
    QColor pairColour(const QColor &onDark, const QColor &onLight) const;
    int textWidth(const QFontMetrics &metrics, const QString &text);

    void drawGrid(QPainter &painter);
    void drawReferenceLines(QPainter &painter);
    void drawAxisLines(QPainter &painter);
    void drawTicksAndLabels(QPainter &painter, const QFontMetrics &metrics);
    void drawAxisTitles(QPainter &painter, const QFontMetrics &metrics);
    void drawTraces(QPainter &painter, int index);
    void drawCursor(QPainter &painter, int index, int fontHeight);
    void drawLegend(QPainter &painter, const QFontMetrics &metrics);
    void drawCrosshair(QPainter &painter, QSize size);

    // text caches
    StaticTextCache m_staticTexts;
    QHash<QString, int> m_textWidths; // never cleared, also not when the font changes

    // layout, framebuffer pixels
    QRect m_plotRect;
    QRect m_xAxisBand;
    QRect m_yAxisBand;

    // item state
    bool m_hasFocus = false;
    QColor m_focusColor = Qt::blue;
    bool m_realTimeTracesVisible = true;
    bool m_referenceBestTracesVisible = true;
    bool m_showXAxisTitle = true;
    bool m_showYAxisTitle = true;
    bool m_showLegend = true;
    int m_dataLineWidth = 1;
    int m_fontPixelSize = 16;
    bool m_darkBackground = true;
    QColor m_backgroundColor = Qt::black;
    QColor m_foregroundColor = Qt::white;
    QColor m_majorGridColor = QColor::fromRgbF(1, 1, 1, 0.5);
    QColor m_minorGridColor = QColor::fromRgbF(1, 1, 1, 0.25);
    QColor m_cursorColor = Qt::yellow;

    // axes
    int m_xMajorDivisions = 5;
    int m_xMinorDivisions = 10;
    bool m_xAxisVisible = true;
    int m_yMajorDivisions = 5;
    int m_yMinorDivisions = 10;
    bool m_yAxisVisible = true;

    // hover
    bool m_crosshairActive = false;
    QPointF m_crosshairPoint;
    QString m_crosshairXText;
    QString m_crosshairYText;

    // cursor, item pixels
    QPoint m_lastCursorPosition;

    // configuration
    bool m_scaleAllYSeries = false;
    int m_legendDataIndex = 0;
    int m_cursorDataIndex = 0;
    int m_selectedDataIndex = 0;
    double m_devicePixelRatio = 1.0;

    // series
    SeriesRenderState m_xSeries;
    int m_ySeriesCount = 0;
    std::array<SeriesRenderState, maxYSeries> m_ySeries;

    // traces
    std::array<std::array<TraceData, maxYSeries>, indexCount> m_traces;
    std::array<std::optional<DataIndexColors>, indexCount> m_indexColors;

    // flags
    std::atomic<bool> m_synchronized{false};
    PlotDataSource::AvailableDataIndexes m_available{};

    // reused from frame to frame
    TickLayout m_xTicks;
    TickLayout m_yTicks;
    QPainterPath m_path;
};
