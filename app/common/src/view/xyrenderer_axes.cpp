// Axes of the XY plot: grid, reference lines, axis lines, tick marks and labels,
// axis titles. All drawn before the painter is clipped to the plot rectangle.
#include "xyrenderer.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// Square caps carry a stroke half the pen width past its end points, so a 2 pixel wide axis line
// reaches 1 pixel further at both ends.
QPen axisPen(const QColor &colour, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(colour), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// Six significant digits hide rounding noise in computed tick values: 0.30000000000000004 reads
// "0.3". Large values switch to an exponent, so 1234567 reads "1.23457e+06".
QString tickLabel(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void XYRenderer::drawGrid(QPainter &painter)
{
    // Lines across the plot rectangle at each position: vertical for the x axis.
    auto across = [this](const QList<double> &positions, bool vertical) {
        // QRect::right() is x + width - 1, so the lines are measured on a QRectF: with x 10 and
        // width 100 they run from 10 to 110, not to 109.
        const QRectF r(m_plotRect);
        QPainterPath path;
        for (double p : positions) {
            path.moveTo(vertical ? QPointF(p, r.y()) : QPointF(r.x(), p));
            path.lineTo(vertical ? QPointF(p, r.y() + r.height()) : QPointF(r.x() + r.width(), p));
        }
        return path;
    };
    // drawPath fills as well as strokes; without a brush only the lines appear.
    painter.setBrush(Qt::NoBrush);
    const QPen major = axisPen(m_majorGridColor, 1);
    const QPen minor = axisPen(m_minorGridColor, 1);
    painter.setPen(major);
    painter.drawPath(across(m_xTicks.majorTickPixelPositions, true));
    painter.setPen(minor);
    painter.drawPath(across(m_xTicks.minorTickPixelPositions, true));
    painter.setPen(major);
    painter.drawPath(across(m_yTicks.majorTickPixelPositions, false));
    painter.setPen(minor);
    painter.drawPath(across(m_yTicks.minorTickPixelPositions, false));
}

// Not clipped: a reference value outside the displayed range draws outside the
// plot. A value that is no finite number has no place and draws nothing (the
// mapping would put NaN on the plot's top edge).
void XYRenderer::drawReferenceLines(QPainter &painter)
{
    const QPen kept = painter.pen();
    QPen pen = axisPen(m_foregroundColor, 3, Qt::DashLine);
    painter.setPen(pen);
    // Drawing from min to max of the first y series spans the plot's full height. The array has a
    // fixed size, so this entry exists even when m_ySeriesCount is 0.
    const SeriesRenderState &y0 = m_ySeries[0];
    const XYRanges ranges0 = rangesFor(0);
    const auto drawVertical = [&](bool visible, double x) {
        if (visible && std::isfinite(x))
            painter.drawLine(dataToPixel(ranges0, x, y0.min, m_plotRect),
                             dataToPixel(ranges0, x, y0.max, m_plotRect));
    };
    drawVertical(m_xSeries.referenceMinVisible, m_xSeries.referenceMin);
    drawVertical(m_xSeries.referenceMaxVisible, m_xSeries.referenceMax);
    for (int i = 0; i < m_ySeriesCount; ++i) {
        const SeriesRenderState &series = m_ySeries[size_t(i)];
        // A horizontal line is placed with its own series' ranges and colour, so equal reference
        // values of two series may lie at different heights.
        const XYRanges ranges = rangesFor(i);
        pen.setColor(pairColour(series.colourOnDark, series.colourOnLight));
        painter.setPen(pen);
        const auto drawHorizontal = [&](bool visible, double y) {
            if (visible && std::isfinite(y))
                painter.drawLine(dataToPixel(ranges, m_xSeries.min, y, m_plotRect),
                                 dataToPixel(ranges, m_xSeries.max, y, m_plotRect));
        };
        drawHorizontal(series.referenceMinVisible, series.referenceMin);
        drawHorizontal(series.referenceMaxVisible, series.referenceMax);
    }
    painter.setPen(kept);
}

void XYRenderer::drawAxisLines(QPainter &painter)
{
    painter.setPen(axisPen(m_foregroundColor, 2));
    // The lines lie on the band edges from which the tick marks start. They are drawn even when
    // m_xAxisVisible or m_yAxisVisible is false; those flags govern marks, labels and titles.
    painter.drawLine(m_xAxisBand.topLeft(), m_xAxisBand.topRight());
    painter.drawLine(m_yAxisBand.topRight(), m_yAxisBand.bottomRight());
}

void XYRenderer::drawTicksAndLabels(QPainter &painter, const QFontMetrics &metrics)
{
    painter.setPen(axisPen(m_foregroundColor, 2));
    const int majorLength = m_fontPixelSize;
    const int minorLength = m_fontPixelSize / 2;
    QPainterPath marks;

    if (m_xAxisVisible) {
        const int top = m_xAxisBand.top();
        // drawStaticText takes the top left corner, not the baseline. Ascent and overline position
        // nearly cancel: with an overline one pixel above the ascent, labels start at top +
        // majorLength - 1, where the major marks end.
        const double labelTop = top + majorLength - metrics.ascent() + metrics.overlinePos() - 2;
        for (qsizetype i = 0; i < m_xTicks.majorTickPixelPositions.size(); ++i) {
            const double px = m_xTicks.majorTickPixelPositions[i];
            // Positions and values are parallel lists; the value list must be at least as long as
            // the position list.
            const double value = m_xTicks.majorTickValues[i];
            marks.moveTo(px, top);
            marks.lineTo(px, top + majorLength);
            painter.drawStaticText(QPointF(int(px), labelTop), m_staticTexts.lookup(tickLabel(value)));
            // The second row repeats the tick one text height lower in the other unit: value 2.5
            // with multiplier 10 reads "25".
            if (m_xSeries.additionalScaleVisible)
                painter.drawStaticText(
                    QPointF(int(px), labelTop + metrics.height()),
                    m_staticTexts.lookup(tickLabel(value * m_xSeries.additionalScaleMultiplier)));
        }
        // as_const keeps the loop from detaching, and so possibly copying, the implicitly shared
        // list.
        for (double px : std::as_const(m_xTicks.minorTickPixelPositions)) {
            marks.moveTo(px, top);
            marks.lineTo(px, top + minorLength);
        }
    }
    if (m_yAxisVisible) {
        const int right = m_yAxisBand.right();
        for (qsizetype i = 0; i < m_yTicks.majorTickPixelPositions.size(); ++i) {
            const double py = m_yTicks.majorTickPixelPositions[i];
            marks.moveTo(right, py);
            marks.lineTo(right - majorLength, py);
            // Subtracting the ascent puts the label's baseline on the tick: at py 200 with ascent
            // 12 the text starts at 188.
            painter.drawStaticText(QPointF(m_yAxisBand.x(), int(py - metrics.ascent())),
                                   m_staticTexts.lookup(tickLabel(m_yTicks.majorTickValues[i])));
        }
        for (double py : std::as_const(m_yTicks.minorTickPixelPositions)) {
            marks.moveTo(right, py);
            marks.lineTo(right - minorLength, py);
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(marks);
}

void XYRenderer::drawAxisTitles(QPainter &painter, const QFontMetrics &metrics)
{
    // Static text is drawn in the pen's colour, so the titles share the major grid lines' colour.
    painter.setPen(axisPen(m_majorGridColor, 1));
    const int ascent = metrics.ascent();
    if (m_xAxisVisible && m_showXAxisTitle) {
        const int right = m_xAxisBand.x() + m_xAxisBand.width() - 5;
        const int top = m_xAxisBand.top();
        int raise = 0;
        if (m_xSeries.additionalScaleVisible) {
            const QStaticText &additional = m_xSeries.additionalScaleLabel;
            painter.drawStaticText(QPointF(right - textWidth(metrics, additional.text()), top - ascent - 5),
                                   additional);
            // The additional label takes the place next to the axis and pushes the main title up
            // one text height. With top 400, ascent 12 and height 16 they start at 383 and 367;
            // alone, the main title starts at 383.
            raise = metrics.height();
        }
        painter.drawStaticText(
            QPointF(right - textWidth(metrics, m_xSeries.label.text()), top - raise - ascent - 5),
            m_xSeries.label);
    }
    if (m_yAxisVisible && m_showYAxisTitle) {
        const QStaticText &label = m_ySeries[0].label;
        painter.save();
        // After the turn, local x runs up the screen and local y to the right, so the title reads
        // upwards. A text 80 pixels wide starts 85 pixels below the band's top and ends 5 below
        // it. The move must precede the rotation, or its offsets would be turned too.
        painter.translate(m_yAxisBand.x() + m_yAxisBand.width() + metrics.overlinePos(), m_yAxisBand.top());
        painter.rotate(-90);
        painter.drawStaticText(QPointF(-5 - textWidth(metrics, label.text()), -ascent), label);
        painter.restore();
    }
}
