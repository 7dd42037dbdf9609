/*
 * Keeps the properties of one channel in step with a live data source and its channel registry. A
 * change of source or channel id rebinds the signal connections and then reads everything afresh;
 * later signals from the source, the channel's notifier or the registry trigger just the update
 * they concern. The update methods take no data from the signals but query the source again, so
 * they can run at any time and in any number. Their results pass through setters that emit only on
 * a real change.
 */
#include "realtimechannelvaluemodel.h"

#include "channelmanager.h"
#include "realtimechannelnotifier.h"

RealtimeChannelValueModel::RealtimeChannelValueModel(QObject *parent) : QObject(parent)
{
    // Qt runs directly connected slots in the order of connection, so the new channel's notifier
    // is already being watched when its current value is read.
    connect(this, &RealtimeChannelValueModel::channelIdChanged, this,
            &RealtimeChannelValueModel::watchChannel);
    connect(this, &RealtimeChannelValueModel::channelIdChanged, this,
            &RealtimeChannelValueModel::updateChannelValue);
    connect(this, &RealtimeChannelValueModel::channelIdChanged, this,
            &RealtimeChannelValueModel::updateChannelStatus);
    connect(this, &RealtimeChannelValueModel::channelIdChanged, this,
            &RealtimeChannelValueModel::updateUnits);
    connect(this, &RealtimeChannelValueModel::realTimeDataSourceChanged, this,
            &RealtimeChannelValueModel::onSourceChanged);
}

bool RealtimeChannelValueModel::set_realTimeDataSource(RealtimeChannelData *realTimeDataSource)
{
    // Once a source is destroyed the guarded pointer compares equal to null, so setting null
    // afterwards reports no change.
    if (m_realTimeDataSource == realTimeDataSource)
        return false;
    m_realTimeDataSource = realTimeDataSource;
    emit realTimeDataSourceChanged(realTimeDataSource);
    return true;
}

bool RealtimeChannelValueModel::set_channelId(CorvakId::Raw channelId)
{
    if (m_channelId == channelId)
        return false;
    m_channelId = channelId;
    emit channelIdChanged(channelId);
    return true;
}

void RealtimeChannelValueModel::onSourceChanged()
{
    // Only the current source drives the model.
    for (const auto &c : std::as_const(sourceConnections))
        disconnect(c);
    sourceConnections.clear();
    if (RealtimeChannelData *source = m_realTimeDataSource) {
        sourceConnections.append(connect(source, &RealtimeChannelData::realtimeChannelStatusChanged, this,
                                         &RealtimeChannelValueModel::updateChannelStatus));
        // A source that goes away leaves the model without one, as if set to null.
        sourceConnections.append(
            connect(source, &QObject::destroyed, this, [this] { emit realTimeDataSourceChanged(nullptr); }));
        // The connections go to the registry the source has at this moment, while
        // updateChannelValue and updateUnits ask the source for it each time.
        if (ChannelManager *registry = source->channelManager()) {
            sourceConnections.append(connect(registry, &ChannelManagerCommon::channelUnitsChanged, this,
                                             &RealtimeChannelValueModel::channelManagerChannelUnitsChanging));
            // Display preferences change the text of a value that may not arrive again.
            sourceConnections.append(connect(registry, &ChannelManagerCommon::channelPropertiesChanged, this,
                                             &RealtimeChannelValueModel::updateChannelValue));
        }
    }
    // The new source may already hold data for the channel, so everything is read now instead of
    // at its next signal.
    watchChannel();
    updateChannelValue();
    updateChannelStatus();
    updateUnits();
}

void RealtimeChannelValueModel::watchChannel()
{
    // On the first call the handle is still empty, and disconnecting an empty handle does nothing.
    disconnect(channelConnection);
    channelConnection = {};
    if (RealtimeChannelData *source = m_realTimeDataSource; source && m_channelId != 0)
        channelConnection =
            connect(source->notifier(CorvakId(m_channelId)), &RealtimeChannelNotifier::valueArrived, this,
                    &RealtimeChannelValueModel::updateChannelValue);
}

void RealtimeChannelValueModel::updateChannelValue()
{
    RealtimeChannelData *source = m_realTimeDataSource;
    if (source && m_channelId != 0) {
        const QVariant v = source->getChannelValue(m_channelId);
        if (v.isValid()) {
            ChannelManager *registry = source->channelManager();
            const QString text = registry ? registry->displayValue(m_channelId, v, true) : v.toString();
            // The valid flag is raised last and, further down, dropped first: whoever reacts to it
            // turning true finds value and text in place, and whoever sees it turn false has not
            // yet seen them emptied.
            set_value(v);
            set_displayValue(text);
            set_valid(true);
            return;
        }
    }
    set_valid(false);
    set_value(QVariant());
    set_displayValue(QString());
}

void RealtimeChannelValueModel::updateChannelStatus()
{
    RealtimeChannelData *source = m_realTimeDataSource;
    if (source && m_channelId != 0) {
        const RealtimeChannelData::ChannelStatus s = source->channelStatus(CorvakId(m_channelId));
        // One status drives both flags, so after the two calls at most one of them is set. They
        // change one after the other, each with its own signal.
        set_stale(s == RealtimeChannelData::ChannelStatus::Stale);
        set_timedOut(s == RealtimeChannelData::ChannelStatus::TimedOut);
        return;
    }
    set_stale(false);
    set_timedOut(false);
}

void RealtimeChannelValueModel::updateUnits()
{
    // Units come from the registry alone and do not depend on whether a value has arrived.
    RealtimeChannelData *source = m_realTimeDataSource;
    ChannelManager *registry = source ? source->channelManager() : nullptr;
    set_units(registry ? registry->units(m_channelId) : QString());
}

void RealtimeChannelValueModel::channelManagerChannelUnitsChanging(CorvakId id)
{
    // The registry's signal covers other channels as well; the id filters them out.
    if (id.raw() != m_channelId)
        return;
    updateUnits();
    // The value's text follows the new unit at once.
    updateChannelValue();
}

bool RealtimeChannelValueModel::set_value(const QVariant &value)
{
    if (m_value == value)
        return false;
    // The member is assigned before the signal goes out, so a slot that calls the getter sees the
    // new value. The other setters keep the same order.
    m_value = value;
    emit valueChanged(m_value);
    return true;
}

bool RealtimeChannelValueModel::set_displayValue(const QString &displayValue)
{
    if (m_displayValue == displayValue)
        return false;
    m_displayValue = displayValue;
    emit displayValueChanged(m_displayValue);
    return true;
}

bool RealtimeChannelValueModel::set_units(const QString &units)
{
    if (m_units == units)
        return false;
    m_units = units;
    emit unitsChanged(m_units);
    return true;
}

bool RealtimeChannelValueModel::set_valid(bool valid)
{
    if (m_valid == valid)
        return false;
    m_valid = valid;
    emit validChanged(m_valid);
    return true;
}

bool RealtimeChannelValueModel::set_stale(bool stale)
{
    if (m_stale == stale)
        return false;
    m_stale = stale;
    emit staleChanged(m_stale);
    return true;
}

bool RealtimeChannelValueModel::set_timedOut(bool timedOut)
{
    if (m_timedOut == timedOut)
        return false;
    m_timedOut = timedOut;
    emit timedOutChanged(m_timedOut);
    return true;
}
