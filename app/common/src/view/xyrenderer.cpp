/*
 * Copies the item's state, configuration and samples into members during synchronize, then paints
 * a whole frame from them with QPainter in render. Qt Quick holds the GUI thread still during
 * synchronize, which makes it the place to read the item and its sources. paintFrame lays out the
 * plot first and then works from back to front: background, grid, axes, traces, legend, crosshair.
 * The rectangle it lays out stays in m_plotRect, where the next synchronize uses it to publish the
 * plotting surface and to turn pointer positions into data values.
 */
#include "xyrenderer.h"

#include "plotaxisconfig.h"
#include "plotconfig.h"
#include "plotseriesconfig.h"
#include "plotxyview.h"

#include <QFontMetrics>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {

// Sizes a font given only in points at the 96 dpi that Qt Quick lays out with.
int fontPixelSize(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    // A font set in points reports a pixel size of -1 and lands here: 12 points give 12 * 96 / 72
    // = 16 pixels. The lower bound of 1 keeps the size valid for a font.
    return qMax(1, qRound(font.pointSizeF() * 96.0 / 72.0));
}

int boundedDecPlaces(qint64 places)
{
    // Clamped while still 64 bits wide, so a huge count cannot wrap when narrowed to int.
    return int(std::clamp<qint64>(places, 0, XYRenderer::maxDecPlaces));
}

int boundedMinorDivisions(unsigned divisions)
{
    // The minimum is taken unsigned, before the conversion, so a very large count cannot turn into
    // a negative int.
    return int(std::min(divisions, XYRenderer::maxMinorDivisions));
}

QPen plainPen(const QColor &colour, qreal width, Qt::PenCapStyle cap = Qt::SquareCap,
              Qt::PenJoinStyle join = Qt::BevelJoin)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, cap, join);
}

} // namespace

XYRenderer::XYRenderer() = default;

XYRenderer::~XYRenderer() = default;

double XYRenderer::effectivePixelRatio(double reported)
{
    // The ratio is used as a divisor in synchronize, so a reported 0 has to become 1.
    return reported == 0 ? 1.0 : reported;
}

// Mesa's software rasteriser allows at most 4 samples: the 8 asked for clamp to 4 there.
QOpenGLFramebufferObject *XYRenderer::createFramebufferObject(const QSize &size)
{
    initializeOpenGLFunctions();
    QOpenGLFramebufferObjectFormat format;
    // QPainter's OpenGL engine uses the stencil buffer for filling paths and for complex clips, so
    // the framebuffer must carry one.
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(8);
    // Qt Quick takes ownership of the returned object and asks for a new one when the item's size
    // changes.
    return new QOpenGLFramebufferObject(size, format);
}

// Runs in a fixed order. The pixel ratio comes first because the font size depends on it; the
// configuration precedes the data because synchronizeData loops over the series ids it sets; hover
// and cursor come last because they need the ranges and decimals.
void XYRenderer::synchronize(QQuickFramebufferObject *item)
{
    auto *view = qobject_cast<PlotXYView *>(item);
    if (!view) {
        m_synchronized.store(true);
        return;
    }
    // Before layOut has first run there is no plot rectangle, so the item's bounds stand in to
    // give the pointer mapping an extent.
    if (m_plotRect.height() == 0)
        m_plotRect = view->boundingRect().toRect();

    // The surface published is the one laid out by the previous frame.
    if (QQuickWindow *window = view->window()) {
        m_devicePixelRatio = effectivePixelRatio(window->devicePixelRatio());
        const double r = m_devicePixelRatio;
        // m_plotRect is in framebuffer pixels and the item wants its own, so each value is divided
        // and truncated: at ratio 2, a rectangle at x 51 and 749 wide is published at 25 and 374
        // wide.
        view->set_plottingSurfaceRect(QRect(int(m_plotRect.x() / r), int(m_plotRect.y() / r),
                                            int(m_plotRect.width() / r), int(m_plotRect.height() / r)));
    }
    synchronizeItemState(view);
    if (view->plotConfig())
        synchronizeConfiguration(view);
    // Cleared once, before both sources, since synchronizeData only adds to the flags.
    m_available.fill(false);
    if (view->plotData())
        synchronizeData(view->plotData());
    // Runs after the primary source, so for an index that both offer, the colours and cursor
    // values of this one stand.
    if (view->plotDataSecondary())
        synchronizeData(view->plotDataSecondary());
    synchronizeHover(view);
    synchronizeCursor(view);
    m_synchronized.store(true);
}

void XYRenderer::synchronizeItemState(PlotXYView *view)
{
    // Painting happens in framebuffer pixels, so the item's font size is scaled up: 16 at ratio
    // 1.5 becomes 24.
    m_fontPixelSize = int(fontPixelSize(view->font()) * m_devicePixelRatio);
    m_backgroundColor = view->backgroundColor();
    m_foregroundColor = view->foregroundColor();
    m_focusColor = view->focusColor();
    m_cursorColor = view->cursorColor();
    // Decides which colour of each dark and light pair pairColour picks.
    m_darkBackground = m_backgroundColor.lightnessF() < 0.5;
    m_hasFocus = view->hasFocus();
    m_majorGridColor = m_foregroundColor;
    m_majorGridColor.setAlphaF(0.35f);
    m_minorGridColor = m_foregroundColor;
    m_minorGridColor.setAlphaF(0.1f);
    m_realTimeTracesVisible = view->realTimeTracesVisible();
    m_referenceBestTracesVisible = view->referenceBestTracesVisible();
    m_showXAxisTitle = view->showXAxisLabel();
    m_showYAxisTitle = view->showYAxisLabel();
    m_showLegend = view->showLegend();
    m_dataLineWidth = view->dataLineWidth();
    m_legendDataIndex = view->legendDataIndex();
    m_cursorDataIndex = view->cursorDataIndex();
    m_selectedDataIndex = view->selectedDataIndex();
}

void XYRenderer::synchronizeConfiguration(PlotXYView *view)
{
    PlotConfig *config = view->plotConfig();
    PlotDataSource *source = view->plotData();
    m_scaleAllYSeries = config->scaleAllYSeriesOffFirstChannel();

    if (const PlotSeriesConfig *x = config->xSeries() ? config->xSeries()->recordAt(0) : nullptr) {
        fillSeriesState(m_xSeries, *x, source);
        m_xSeries.decPlaces = boundedDecPlaces(x->decPlaces());
        // The second scale needs the consent of both the series and the x axis.
        m_xSeries.additionalScaleVisible =
            x->additionalScaleVisible() && config->xAxis() && config->xAxis()->additionalScaleVisible();
        m_xSeries.additionalScaleMultiplier = x->additionalScaleMultiplier();
        QString additional = x->additionalScaleName();
        if (!x->additionalScaleUnits().isEmpty())
            additional += QStringLiteral(" (") + x->additionalScaleUnits() + QLatin1Char(')');
        // Setting the text of a QStaticText discards its prepared layout, so it is set only when
        // it differs.
        if (m_xSeries.additionalScaleLabel.text() != additional)
            m_xSeries.additionalScaleLabel.setText(additional);
    }

    m_ySeriesCount = 0;
    if (const PlotSeriesConfigs *ys = config->ySeries()) {
        // The states live in an array of fixed size; series beyond maxYSeries are not drawn.
        const int count = qMin(int(ys->rowCount()), maxYSeries);
        for (int i = 0; i < count; ++i) {
            const PlotSeriesConfig *y = ys->recordAt(i);
            SeriesRenderState &state = m_ySeries[size_t(i)];
            fillSeriesState(state, *y, source);
            // Without a primary source the configuration's own decimals stand.
            state.decPlaces =
                boundedDecPlaces(source ? qint64(source->decPlaces(y->seriesId())) : qint64(y->decPlaces()));
            ++m_ySeriesCount;
        }
    }

    if (const PlotAxisConfig *axis = config->xAxis()) {
        m_xMajorDivisions = int(axis->majorDivisions());
        m_xMinorDivisions = boundedMinorDivisions(axis->minorDivisions());
        m_xAxisVisible = axis->isVisible();
    }
    if (const PlotAxisConfig *axis = config->yAxis()) {
        m_yMajorDivisions = int(axis->majorDivisions());
        m_yMinorDivisions = boundedMinorDivisions(axis->minorDivisions());
        m_yAxisVisible = axis->isVisible();
    }
}

// Fills the part of the state that x and y series share; the caller adds the decimals, which the
// two derive differently.
void XYRenderer::fillSeriesState(SeriesRenderState &state, const PlotSeriesConfig &config,
                                 PlotDataSource *source)
{
    state.seriesId = config.seriesId();
    state.min = config.displayMin();
    state.max = config.displayMax();
    // Limits entered the wrong way round are swapped, so min is never above max for the layout and
    // mapping code.
    if (state.min > state.max)
        std::swap(state.min, state.max);

    QString label;
    // Both arguments are replaced in one pass, so a channel name that itself contains %2 is left
    // intact.
    if (source)
        label = QStringLiteral("%1 (%2)").arg(source->channelName(state.seriesId),
                                              source->channelUnits(state.seriesId));
    // A name override replaces the whole label, units included: an override of Speed with units
    // kph reads Speed (kph), and without units just Speed. A units override counts only together
    // with a name override.
    if (!config.nameOverride().isEmpty()) {
        label = config.nameOverride();
        if (!config.unitsOverride().isEmpty())
            label += QStringLiteral(" (%1)").arg(config.unitsOverride());
    }
    if (state.label.text() != label)
        state.label.setText(label);

    const QColor colour(config.displayColor());
    // A configured series has a single colour, used on either background; only the per-index
    // colours can differ between the two.
    state.colourOnDark = colour;
    state.colourOnLight = colour;
    state.referenceMinVisible = config.referenceLineMinVisible();
    state.referenceMaxVisible = config.referenceLineMaxVisible();
    state.referenceMin = config.referenceLineMin();
    state.referenceMax = config.referenceLineMax();
}

// Merges one source into the frame: its flags are added to m_available, and for each index it
// offers, the colours, samples and cursor values are stored per y series.
void XYRenderer::synchronizeData(PlotDataSource *source)
{
    const PlotDataSource::AvailableDataIndexes flags = source->availableDataIndexes();
    for (size_t i = 0; i < flags.size(); ++i)
        m_available[i] = m_available[i] || flags[i];

    const CorvakId::Raw xId = m_xSeries.seriesId;
    bool cursorKnown = false;
    double cursorX = 0.0;
    // The cursor's x is read once, from the cursor index of this same source. If the source does
    // not offer that index, its traces get a cursor of 0, 0.
    if (m_cursorDataIndex >= 0 && m_cursorDataIndex < indexCount && flags[size_t(m_cursorDataIndex)] &&
        xId != noChannelId) {
        cursorX = source->getCursorValue(PlotDataSource::DataIndex(m_cursorDataIndex), xId);
        cursorKnown = true;
    }

    for (int i = 0; i < indexCount; ++i) {
        if (!flags[size_t(i)])
            continue;
        const auto index = PlotDataSource::DataIndex(i);
        m_indexColors[size_t(i)] = source->dataIndexColors(index);
        for (int k = 0; k < m_ySeriesCount; ++k) {
            const CorvakId::Raw yId = m_ySeries[size_t(k)].seriesId;
            TraceData &trace = m_traces[size_t(i)][size_t(k)];
            if (xId == noChannelId || yId == noChannelId) {
                trace.cursorX = 0.0f;
                trace.cursorY = 0.0f;
                continue;
            }
            if (yId == 0)
                continue;
            trace.cursorX = cursorKnown ? float(cursorX) : 0.0f;
            // Every index is evaluated at the same x, which lets the legend compare the traces at
            // one cursor position.
            trace.cursorY = cursorKnown ? float(source->getValueAtValue(index, yId, xId, cursorX)) : 0.0f;
            source->getXYSeries(index, xId, yId, trace.samples);
        }
    }
}

void XYRenderer::synchronizeHover(PlotXYView *view)
{
    m_crosshairActive = view->hovering();
    if (!m_crosshairActive)
        return;
    // Item pixels become framebuffer pixels, the unit of m_plotRect and of the painter.
    const QPointF point = QPointF(view->hoverPosition()) * m_devicePixelRatio;
    if (qFuzzyCompare(point.x(), m_crosshairPoint.x()) && qFuzzyCompare(point.y(), m_crosshairPoint.y()))
        return;
    m_crosshairPoint = point;
    // The readout follows the first y series, the one the y axis is labelled for: one decimal for
    // x, that series' decimals for y.
    const QPointF value = pixelToData(rangesFor(0), point.toPoint(), m_plotRect);
    m_crosshairXText = QStringLiteral("%1").arg(value.x(), 0, 'f', 1);
    m_crosshairYText = QStringLiteral("%1").arg(value.y(), 0, 'f', m_ySeries[0].decPlaces);
}

void XYRenderer::synchronizeCursor(PlotXYView *view)
{
    const QPoint position = view->cursorPosition();
    // Only a changed position moves the source's cursor. Otherwise each frame would pull it back
    // to the last click and undo the steps made with the arrow keys.
    if (position == m_lastCursorPosition)
        return;
    m_lastCursorPosition = position;
    const QPointF value =
        pixelToData(rangesFor(0), (QPointF(position) * m_devicePixelRatio).toPoint(), m_plotRect);
    // The samples were copied before this call, so the traces pick up the moved cursor at the next
    // synchronize.
    if (PlotDataSource *source = view->plotData())
        source->setCursorFromValue(PlotDataSource::INDEX_ADDITIONAL_REFERENCE_0, m_xSeries.seriesId,
                                   value.x());
}

void XYRenderer::render()
{
    // Nothing is painted until a first synchronize has filled the members.
    if (!m_synchronized.load())
        return;
    paintFrame(framebufferObject()->size());
}

void XYRenderer::paintFrame(QSize size)
{
    QOpenGLPaintDevice device(size);
    QPainter painter(&device);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::LosslessImageRendering);
    QFont font = painter.font();
    // The scaled size is truncated and may reach 0, which is not a valid pixel size.
    font.setPixelSize(qMax(1, m_fontPixelSize));
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int h = metrics.height();

    // Must come before any drawing, as ticks, grid and traces all take their place from
    // m_plotRect.
    layOut(size, h);
    painter.fillRect(QRect(QPoint(0, 0), size), m_backgroundColor);
    if (m_hasFocus) {
        painter.setPen(plainPen(m_focusColor, 2));
        painter.drawRect(1, 1, size.width() - 2, size.height() - 2);
    }

    computeAxisTicks(m_xTicks, m_plotRect.x(), m_plotRect.width(), m_xSeries.min, m_xSeries.max,
                     m_xMajorDivisions, m_xMinorDivisions, false);
    // The y ticks describe the first y series only. Other traces are measured against them only
    // when all series share its scale.
    computeAxisTicks(m_yTicks, m_plotRect.y(), m_plotRect.height(), m_ySeries[0].min, m_ySeries[0].max,
                     m_yMajorDivisions, m_yMinorDivisions, true);
    drawGrid(painter);
    drawReferenceLines(painter);
    drawAxisLines(painter);
    drawTicksAndLabels(painter, metrics);
    drawAxisTitles(painter, metrics);

    // Set after the axis labels and titles, which lie outside the plot. It stays in force for the
    // legend and crosshair as well.
    painter.setClipRect(m_plotRect);
    for (int index : traceOrder(m_available, m_selectedDataIndex)) {
        if (index >= PlotDataSource::INDEX_UNKNOWN ||
            (index == PlotDataSource::INDEX_ADDITIONAL_REFERENCE_BEST && !m_referenceBestTracesVisible))
            continue;
        drawTraces(painter, index);
        // The cursor is drawn within the loop, so traces later in the order lie above it.
        if (index == m_cursorDataIndex)
            drawCursor(painter, index, h);
    }
    if (m_showLegend)
        drawLegend(painter, metrics);
    if (m_crosshairActive)
        drawCrosshair(painter, size);
    painter.end();
}

// Puts the selected index last so that it is painted on top. It trades places with the last entry
// and the others stay where they are: indexes 0, 2, 3, 5 with 2 selected give 0, 5, 3, 2. A
// selection that is not available changes nothing.
std::vector<int> XYRenderer::traceOrder(const PlotDataSource::AvailableDataIndexes &available, int selected)
{
    std::vector<int> order;
    order.reserve(available.size());
    for (size_t i = 0; i < available.size(); ++i) {
        if (available[i])
            order.push_back(int(i));
    }
    const auto found = std::find(order.begin(), order.end(), selected);
    if (found != order.end() && order.size() >= 2)
        std::iter_swap(found, order.end() - 1);
    return order;
}

void XYRenderer::buildTracePath(QPainterPath &path, const PlotSeriesPair &samples, const XYRanges &ranges,
                                const QRect &rect)
{
    // Keeps the path's memory, so repainting long traces does not allocate each time.
    path.clear();
    const size_t count = samples.first.size();
    // Lists of unequal length cannot be paired and leave the path empty, which drawTraces skips.
    if (count != samples.second.size() || count == 0)
        return;
    path.reserve(int(count));
    bool drawing = false;
    for (size_t i = 0; i < count; ++i) {
        const float x = samples.first[i];
        const float y = samples.second[i];
        if (std::isnan(x) || std::isnan(y)) {
            // A NaN lifts the pen, so the next valid sample starts a new stretch: y values 1, 2,
            // NaN, 4, 5 give two separate lines. A lone sample between two gaps draws no line.
            drawing = false;
            continue;
        }
        const QPoint pixel = dataToPixel(ranges, x, y, rect);
        if (drawing)
            path.lineTo(pixel);
        else
            path.moveTo(pixel);
        drawing = true;
    }
}

// Reserves bands for the axis labels, measured in font heights, and gives the rest to the plot. At
// 800 by 600 with a font height of 20 and both axes visible, the left band is 50 and the bottom
// one 40, leaving a plot of 750 by 560; the additional x scale raises the bottom band to 60.
void XYRenderer::layOut(QSize size, int fontHeight)
{
    const double left = m_yAxisVisible ? fontHeight * 2.5 : 0.0;
    int bottom = 0;
    if (m_xAxisVisible)
        bottom = m_xSeries.additionalScaleVisible ? fontHeight * 3 : fontHeight * 2;
    m_plotRect = QRect(int(left), 0, int(size.width() - left), size.height() - bottom);
    m_xAxisBand = QRect(int(left), m_plotRect.height(), m_plotRect.width(), bottom);
    m_yAxisBand = QRect(0, 0, int(left), m_plotRect.height());
}

// Pairs the common x range with the y range of one series; index 0 is the range the y axis shows.
XYRanges XYRenderer::rangesFor(int ySeries) const
{
    const SeriesRenderState &y = m_ySeries[size_t(ySeries)];
    return {m_xSeries.min, m_xSeries.max, y.min, y.max};
}

// A series without a colour (or with one that does not parse) draws in the
// foreground colour, which shows on the background.
QColor XYRenderer::pairColour(const QColor &onDark, const QColor &onLight) const
{
    const QColor &colour = m_darkBackground ? onDark : onLight;
    return colour.isValid() ? colour : m_foregroundColor;
}

QColor XYRenderer::traceColour(int index, const SeriesRenderState &series) const
{
    if (index >= 0 && index < indexCount) {
        // Colours given by the source for an index take precedence over the configured series
        // colour.
        if (const std::optional<DataIndexColors> &colours = m_indexColors[size_t(index)])
            return pairColour(colours->first, colours->second);
    }
    return pairColour(series.colourOnDark, series.colourOnLight);
}

int XYRenderer::textWidth(const QFontMetrics &metrics, const QString &text)
{
    auto found = m_textWidths.constFind(text);
    if (found != m_textWidths.constEnd())
        return found.value();
    const int width = metrics.horizontalAdvance(text);
    m_textWidths.insert(text, width);
    return width;
}

void XYRenderer::drawTraces(QPainter &painter, int index)
{
    if (index == PlotDataSource::INDEX_REALTIME_FIXED_WINDOW && !m_realTimeTracesVisible)
        return;
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < m_ySeriesCount; ++k) {
        const SeriesRenderState &series = m_ySeries[size_t(k)];
        if (series.seriesId == 0)
            continue;
        // Each series fills the plot's height with its own range unless all are scaled off the
        // first.
        buildTracePath(m_path, m_traces[size_t(index)][size_t(k)].samples,
                       rangesFor(m_scaleAllYSeries ? 0 : k), m_plotRect);
        if (m_path.isEmpty())
            continue;
        // The selected index stands out by 2 extra pixels.
        const int width = m_dataLineWidth + (index == m_selectedDataIndex ? 2 : 0);
        painter.setPen(plainPen(traceColour(index, series), width));
        painter.drawPath(m_path);
    }
}

// Draws a cross through the cursor's data point on the first y series, spanning the full x and y
// ranges, with a dot at the centre and the x value written near the bottom edge.
void XYRenderer::drawCursor(QPainter &painter, int index, int fontHeight)
{
    const SeriesRenderState &y0 = m_ySeries[0];
    const TraceData &trace = m_traces[size_t(index)][0];
    const XYRanges ranges = rangesFor(0);

    QColor lineColour = m_cursorColor;
    lineColour.setAlphaF(0.5f);
    painter.setPen(plainPen(lineColour, 1, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(dataToPixel(ranges, trace.cursorX, y0.min, m_plotRect),
                     dataToPixel(ranges, trace.cursorX, y0.max, m_plotRect));
    painter.drawLine(dataToPixel(ranges, m_xSeries.min, trace.cursorY, m_plotRect),
                     dataToPixel(ranges, m_xSeries.max, trace.cursorY, m_plotRect));

    // A point drawn with a round cap becomes a disc as wide as the pen, here 10 pixels.
    painter.setPen(plainPen(pairColour(y0.colourOnDark, y0.colourOnLight), 10, Qt::RoundCap, Qt::RoundJoin));
    const QPoint dot = dataToPixel(ranges, trace.cursorX, trace.cursorY, m_plotRect);
    painter.drawPoint(dot);
    int baseline = m_plotRect.y() + m_plotRect.height() - 5;
    if (m_xSeries.additionalScaleVisible) {
        painter.drawText(
            QPoint(dot.x(), baseline),
            QString::number(trace.cursorX * m_xSeries.additionalScaleMultiplier, 'f', m_xSeries.decPlaces));
        // The additional scale takes the bottom line, so the plain x value moves up by one text
        // height.
        baseline -= fontHeight;
    }
    painter.drawText(QPoint(dot.x(), baseline), QString::number(trace.cursorX, 'f', m_xSeries.decPlaces));
}

void XYRenderer::drawLegend(QPainter &painter, const QFontMetrics &metrics)
{
    const int h = metrics.height();
    const QPoint origin = m_plotRect.topLeft();
    int baseline = origin.y() + h;
    painter.setPen(plainPen(m_foregroundColor, 1));
    painter.setBrush(Qt::NoBrush);

    // The widest label sets where the values start, so they line up in one column below each
    // other.
    int nameColumn = 0;
    for (int k = 0; k < m_ySeriesCount; ++k) {
        const SeriesRenderState &series = m_ySeries[size_t(k)];
        if (series.seriesId != 0)
            nameColumn = qMax(nameColumn, textWidth(metrics, series.label.text()) + 10);
    }
    const int valueX = origin.x() + 2 * m_fontPixelSize + nameColumn;

    // The realtime legend has a single value column read from slot 0. The other legend indexes
    // show one column for each available additional reference.
    if (m_legendDataIndex == PlotDataSource::INDEX_REALTIME_FIXED_WINDOW) {
        if (!m_available[0])
            return;
        for (int k = 0; k < m_ySeriesCount; ++k) {
            const SeriesRenderState &series = m_ySeries[size_t(k)];
            if (series.seriesId == 0)
                continue;
            painter.setPen(plainPen(traceColour(0, series), 1));
            // Static text is placed by its top edge and drawText by its baseline, so the ascent is
            // subtracted to bring both onto one line.
            painter.drawStaticText(QPointF(origin.x() + 5, baseline - metrics.ascent()), series.label);
            painter.drawText(QPoint(valueX, baseline),
                             QString::number(m_traces[0][size_t(k)].cursorY, 'f', series.decPlaces));
            baseline += h;
        }
        return;
    }
    if (m_legendDataIndex < 1 || m_legendDataIndex >= indexCount)
        return;

    const int columnStep = int(150 * m_devicePixelRatio);
    for (int k = 0; k < m_ySeriesCount; ++k) {
        const SeriesRenderState &series = m_ySeries[size_t(k)];
        if (series.seriesId == 0)
            continue;
        painter.setPen(plainPen(traceColour(m_legendDataIndex, series), 1));
        painter.drawStaticText(QPointF(origin.x() + 5, baseline - metrics.ascent()), series.label);
        int columnOffset = 0;
        for (int j = PlotDataSource::INDEX_ADDITIONAL_REFERENCE_FIRST;
             j <= PlotDataSource::INDEX_ADDITIONAL_REFERENCE_LAST; ++j) {
            // An unavailable index leaves no gap, as the offset grows only after a drawn column.
            if (!m_available[size_t(j)])
                continue;
            const int x = valueX + columnOffset;
            QPen pen = plainPen(traceColour(j, series), 1);
            painter.setPen(pen);
            painter.drawText(QPoint(x, baseline),
                             QString::number(m_traces[size_t(j)][size_t(k)].cursorY, 'f', series.decPlaces));
            // Frames the value that belongs to the legend's own index among the references.
            if (j == m_legendDataIndex) {
                pen.setWidth(3);
                painter.setPen(pen);
                painter.drawRect(x - 5, baseline - h + 5, 150, h);
            }
            columnOffset += columnStep;
        }
        baseline += h;
    }
}

void XYRenderer::drawCrosshair(QPainter &painter, QSize size)
{
    const double px = m_crosshairPoint.x();
    const double py = m_crosshairPoint.y();
    painter.setPen(plainPen(QColor(QStringLiteral("white")), 1));
    painter.setBrush(Qt::NoBrush);
    // The four lines end 8 pixels from the centre, at the circle's edge, so the spot under the
    // pointer stays uncovered. They start at the framebuffer's borders, and the clip set in
    // paintFrame trims them to the plot.
    painter.drawEllipse(m_crosshairPoint, 8, 8);
    painter.drawLine(QPointF(0, py), QPointF(px - 8, py));
    painter.drawLine(QPointF(px, 0), QPointF(px, py - 8));
    painter.drawLine(QPointF(size.width(), py), QPointF(px + 8, py));
    painter.drawLine(QPointF(px, size.height()), QPointF(px, py + 8));
    painter.drawText(QPoint(int(px), m_plotRect.bottom() - 2), m_crosshairXText);
    painter.drawText(QPoint(m_plotRect.left() + 2, int(py - 2)), m_crosshairYText);
}
