/*
 * Assigns axis settings through one shared helper and chains three of the change signals into a
 * single updated.
 */
#include "plotaxisconfig.h"

#include "propertyassign.h"

PlotAxisConfig::PlotAxisConfig(QObject *parent) : QObject(parent)
{
    // Connected signal to signal, so a changed division count emits its own signal and then
    // updated, with no slot in between.
    connect(this, &PlotAxisConfig::majorDivisionsChanged, this, &PlotAxisConfig::updated);
    connect(this, &PlotAxisConfig::minorDivisionsChanged, this, &PlotAxisConfig::updated);
    connect(this, &PlotAxisConfig::isVisibleChanged, this, &PlotAxisConfig::updated);
}

bool PlotAxisConfig::set_majorDivisions(quint32 majorDivisions)
{
    return assignProperty(this, m_majorDivisions, majorDivisions, &PlotAxisConfig::majorDivisionsChanged);
}

bool PlotAxisConfig::set_minorDivisions(quint32 minorDivisions)
{
    return assignProperty(this, m_minorDivisions, minorDivisions, &PlotAxisConfig::minorDivisionsChanged);
}

bool PlotAxisConfig::set_isVisible(bool isVisible)
{
    return assignProperty(this, m_isVisible, isVisible, &PlotAxisConfig::isVisibleChanged);
}

bool PlotAxisConfig::set_additionalScaleVisible(bool additionalScaleVisible)
{
    // Not chained in the constructor, so a change here is announced by
    // additionalScaleVisibleChanged alone.
    return assignProperty(this, m_additionalScaleVisible, additionalScaleVisible,
                          &PlotAxisConfig::additionalScaleVisibleChanged);
}
