/*
 * Implements the change step of each series property. A setter hands its member, the wanted value
 * and its change signal to assignProperty, which compares, stores and then emits, and passes back
 * true only when the value differed. Since storing comes before emitting, a directly connected
 * slot that calls the getter already sees the new value. The properties are independent: no setter
 * adjusts or checks another one.
 */
#include "plotseriesconfig.h"

#include "propertyassign.h"

PlotSeriesConfig::PlotSeriesConfig(QObject *parent) : QObject(parent) {}

bool PlotSeriesConfig::set_seriesId(quint32 seriesId)
{
    // A slot that answers the signal by setting the same value again gets false and causes no
    // second signal, so two-way bindings come to rest.
    return assignProperty(this, m_seriesId, seriesId, &PlotSeriesConfig::seriesIdChanged);
}

bool PlotSeriesConfig::set_overrideChannelManager(bool overrideChannelManager)
{
    return assignProperty(this, m_overrideChannelManager, overrideChannelManager,
                          &PlotSeriesConfig::overrideChannelManagerChanged);
}

bool PlotSeriesConfig::set_nameOverride(const QString &nameOverride)
{
    // A null and an empty QString compare equal, so setting "" on a new object changes nothing and
    // returns false.
    return assignProperty(this, m_nameOverride, nameOverride, &PlotSeriesConfig::nameOverrideChanged);
}

bool PlotSeriesConfig::set_unitsOverride(const QString &unitsOverride)
{
    return assignProperty(this, m_unitsOverride, unitsOverride, &PlotSeriesConfig::unitsOverrideChanged);
}

bool PlotSeriesConfig::set_decPlaces(quint32 decPlaces)
{
    // The default is 3, so set_decPlaces(3) on a new object emits nothing, while set_decPlaces(2)
    // stores 2 and emits it.
    return assignProperty(this, m_decPlaces, decPlaces, &PlotSeriesConfig::decPlacesChanged);
}

bool PlotSeriesConfig::set_tag(const QString &tag)
{
    return assignProperty(this, m_tag, tag, &PlotSeriesConfig::tagChanged);
}

bool PlotSeriesConfig::set_displayColor(const QString &displayColor)
{
    // The colour is compared as text and case counts: going from "#FF0000" to "#ff0000" is a
    // change, although both spell the same colour.
    return assignProperty(this, m_displayColor, displayColor, &PlotSeriesConfig::displayColorChanged);
}

bool PlotSeriesConfig::set_displayMin(double displayMin)
{
    // Exact comparison: -0.0 equals 0.0 and is dropped, but a difference in the last bit is stored
    // and announced.
    return assignProperty(this, m_displayMin, displayMin, &PlotSeriesConfig::displayMinChanged);
}

bool PlotSeriesConfig::set_displayMax(double displayMax)
{
    // The maximum is stored as given, even below displayMin. To move a range from 0..100 to
    // 200..300, two calls are needed, and listeners see the state in between.
    return assignProperty(this, m_displayMax, displayMax, &PlotSeriesConfig::displayMaxChanged);
}

bool PlotSeriesConfig::set_warningMin(double warningMin)
{
    return assignProperty(this, m_warningMin, warningMin, &PlotSeriesConfig::warningMinChanged);
}

bool PlotSeriesConfig::set_warningMax(double warningMax)
{
    return assignProperty(this, m_warningMax, warningMax, &PlotSeriesConfig::warningMaxChanged);
}

bool PlotSeriesConfig::set_referenceLineMin(double referenceLineMin)
{
    return assignProperty(this, m_referenceLineMin, referenceLineMin,
                          &PlotSeriesConfig::referenceLineMinChanged);
}

bool PlotSeriesConfig::set_referenceLineMax(double referenceLineMax)
{
    return assignProperty(this, m_referenceLineMax, referenceLineMax,
                          &PlotSeriesConfig::referenceLineMaxChanged);
}

bool PlotSeriesConfig::set_referenceLineMinVisible(bool referenceLineMinVisible)
{
    // Visibility and position are separate: hiding the line keeps referenceLineMin for when it is
    // shown again.
    return assignProperty(this, m_referenceLineMinVisible, referenceLineMinVisible,
                          &PlotSeriesConfig::referenceLineMinVisibleChanged);
}

bool PlotSeriesConfig::set_referenceLineMaxVisible(bool referenceLineMaxVisible)
{
    return assignProperty(this, m_referenceLineMaxVisible, referenceLineMaxVisible,
                          &PlotSeriesConfig::referenceLineMaxVisibleChanged);
}

bool PlotSeriesConfig::set_additionalScaleVisible(bool additionalScaleVisible)
{
    return assignProperty(this, m_additionalScaleVisible, additionalScaleVisible,
                          &PlotSeriesConfig::additionalScaleVisibleChanged);
}

bool PlotSeriesConfig::set_additionalScaleMultiplier(double additionalScaleMultiplier)
{
    // Changes the multiplier alone; the name, units and visibility of the additional scale keep
    // their values.
    return assignProperty(this, m_additionalScaleMultiplier, additionalScaleMultiplier,
                          &PlotSeriesConfig::additionalScaleMultiplierChanged);
}

bool PlotSeriesConfig::set_additionalScaleName(const QString &additionalScaleName)
{
    return assignProperty(this, m_additionalScaleName, additionalScaleName,
                          &PlotSeriesConfig::additionalScaleNameChanged);
}

bool PlotSeriesConfig::set_additionalScaleUnits(const QString &additionalScaleUnits)
{
    return assignProperty(this, m_additionalScaleUnits, additionalScaleUnits,
                          &PlotSeriesConfig::additionalScaleUnitsChanged);
}
