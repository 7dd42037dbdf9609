/*
 * Joins a readable list of channels with slots that change their preferences, both working on one
 * channel manager. QML reads through the channels property and writes through the slots, which
 * take the channel id found in the rows.
 */
#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QStringList>

class ChannelManager;
class ChannelPreferencesListModel;

// The QML front of the per-channel preferences.
class ChannelPreferencesPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *channels READ channels NOTIFY channelsChanged)

public:
    explicit ChannelPreferencesPresenter(ChannelManager *channelManager, QObject *parent = nullptr);

    QAbstractItemModel *channels() const;
    // Gives the list model the same manager that the slots write to.
    ChannelManager *channelManager() const { return m_channelManager; }

    Q_INVOKABLE QStringList conversionsForUnitName(QString unit) const;
    // The symbols of the units that the unit converts to, in the table's order.
    QStringList conversionSymbols(int unitId) const;

public slots:
    void overrideChannelUnit(uint channelId, QString newUnitName);
    void overrideUnit(QString oldUnitName, QString newUnitName);
    void overrideLowpassFilterHz(uint channelId, double hz);
    void clearLowpassFilterHz(uint channelId);
    void resetAllFilters();
    void overrideDecimalPlaces(uint channelId, int places);
    void resetDecimalPlaces(uint channelId);
    void setExportEnabled(uint channelId, bool enabled);

signals:
    void channelsChanged(QAbstractItemModel *channels);

private:
    // Not owned: the manager has to outlive this object.
    ChannelManager *m_channelManager;
    // Created with this object as its parent, which deletes it.
    ChannelPreferencesListModel *m_channels;
};
