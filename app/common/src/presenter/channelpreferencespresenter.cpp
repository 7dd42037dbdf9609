/*
 * Takes preference requests, logs them and hands them to the channel manager, which holds the
 * settings; no preference is stored here. Reading goes the other way: the list model created in
 * the constructor wraps the manager's fixed channels and calls back into this object for unit
 * symbols and the manager. The two sides meet in the manager alone.
 */
#include "channelpreferencespresenter.h"
#include "logcategories.h"

#include "channelmanager.h"
#include "channelonlyfilter.h"
#include "channelpreferenceslistmodel.h"

#include <QDebug>

namespace {
// The unit, low-pass and decimal place settings are filed under this base id, so ids that share
// one base id also share those settings.
uint32_t baseIdOf(uint channelId)
{
    return CorvakId(channelId).baseId();
}
} // namespace

ChannelPreferencesPresenter::ChannelPreferencesPresenter(ChannelManager *channelManager, QObject *parent)
    : QObject(parent), m_channelManager(channelManager), m_channels(new ChannelPreferencesListModel(this))
{
    // The manager is used at once, so it must not be null. The list model has only stored the
    // presenter's address so far, which is why it could be created before this body runs.
    m_channels->setSourceModel(channelManager->fixedChannels());
    emit channelsChanged(m_channels);
}

QAbstractItemModel *ChannelPreferencesPresenter::channels() const
{
    return m_channels;
}

QStringList ChannelPreferencesPresenter::conversionSymbols(int unitId) const
{
    const UnitConversion *units = m_channelManager->unitConversion();
    QStringList symbols;
    // The symbols keep the order of conversionsFrom(), and a unit without conversions gives an
    // empty list.
    for (int to : units->conversionsFrom(unitId))
        symbols.append(units->unitSymbol(to));
    return symbols;
}

QStringList ChannelPreferencesPresenter::conversionsForUnitName(QString unit) const
{
    const int unitId = m_channelManager->unitConversion()->unitIdForSymbol(unit);
    // A negative id means that the symbol is unknown, and the caller gets an empty list.
    if (unitId < 0)
        return {};
    return conversionSymbols(unitId);
}

void ChannelPreferencesPresenter::overrideChannelUnit(uint channelId, QString newUnitName)
{
    // The log shows the id as the caller gave it, before it is reduced to the base id; the other
    // requests do the same.
    qCInfo(lcRegistry) << "Unit change request" << channelId << newUnitName;
    m_channelManager->overrideChannelUnits(baseIdOf(channelId), newUnitName);
}

void ChannelPreferencesPresenter::overrideUnit(QString oldUnitName, QString newUnitName)
{
    qCInfo(lcRegistry) << "Unit change request" << oldUnitName << newUnitName;
    // Works on unit names and not on a channel, so no id is reduced here.
    m_channelManager->overrideUnitForAll(oldUnitName, newUnitName);
}

void ChannelPreferencesPresenter::overrideLowpassFilterHz(uint channelId, double hz)
{
    qCInfo(lcRegistry) << "Lowpass filter change request" << channelId << hz;
    m_channelManager->overrideLowpassFilterHz(baseIdOf(channelId), hz);
}

void ChannelPreferencesPresenter::clearLowpassFilterHz(uint channelId)
{
    qCInfo(lcRegistry) << "Lowpass filter clear request" << channelId;
    m_channelManager->clearLowpassFilterOverride(baseIdOf(channelId));
}

void ChannelPreferencesPresenter::resetAllFilters()
{
    qCInfo(lcRegistry) << "Reset all filters";
    m_channelManager->resetAllLowpassFilters();
}

void ChannelPreferencesPresenter::overrideDecimalPlaces(uint channelId, int places)
{
    qCInfo(lcRegistry) << "Decimal places change request" << channelId << places;
    m_channelManager->overrideDecimalPlaces(baseIdOf(channelId), places);
}

void ChannelPreferencesPresenter::resetDecimalPlaces(uint channelId)
{
    qCInfo(lcRegistry) << "Decimal places reset request" << channelId;
    m_channelManager->clearDecimalPlacesOverride(baseIdOf(channelId));
}

void ChannelPreferencesPresenter::setExportEnabled(uint channelId, bool enabled)
{
    qCInfo(lcRegistry) << "Export enabled change request" << channelId << enabled;
    // Unlike the settings above, this one is passed on under the full id, which is also what the
    // list model uses to read the flag.
    m_channelManager->setExportEnabled(channelId, enabled);
}
