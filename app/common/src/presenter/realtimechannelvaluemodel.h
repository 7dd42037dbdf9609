/*
 * Declares a QObject with two writable inputs, the data source and the channel id, and six
 * read-only outputs derived from them. Writing an input emits its change signal, to which the
 * private slots respond by refreshing the outputs. The output setters are private, so QML can bind
 * to the results but not overwrite them.
 */
#pragma once

#include "corvakid.h"
#include "realtimechanneldata.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

// One channel of a RealtimeChannelData for QML: its value, display text,
// units and the stale and timed-out flags.
class RealtimeChannelValueModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RealtimeChannelData *realTimeDataSource READ realTimeDataSource WRITE set_realTimeDataSource
                   NOTIFY realTimeDataSourceChanged)
    Q_PROPERTY(CorvakId::Raw channelId READ channelId WRITE set_channelId NOTIFY channelIdChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString displayValue READ displayValue NOTIFY displayValueChanged)
    Q_PROPERTY(QString units READ units NOTIFY unitsChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool stale READ stale NOTIFY staleChanged)
    Q_PROPERTY(bool timedOut READ timedOut NOTIFY timedOutChanged)

public:
    explicit RealtimeChannelValueModel(QObject *parent = nullptr);

    // May be null, also after a source was set, because the source can be destroyed first.
    RealtimeChannelData *realTimeDataSource() const { return m_realTimeDataSource; }
    CorvakId::Raw channelId() const { return m_channelId; }
    QVariant value() const { return m_value; }
    QString displayValue() const { return m_displayValue; }
    QString units() const { return m_units; }
    bool valid() const { return m_valid; }
    bool stale() const { return m_stale; }
    bool timedOut() const { return m_timedOut; }

public slots:
    // Both return true only if the input changed; the outputs have then been refreshed before the
    // call returns.
    bool set_realTimeDataSource(RealtimeChannelData *realTimeDataSource);
    bool set_channelId(CorvakId::Raw channelId);

signals:
    void realTimeDataSourceChanged(RealtimeChannelData *realTimeDataSource);
    void channelIdChanged(CorvakId::Raw channelId);
    void valueChanged(QVariant value);
    void displayValueChanged(QString displayValue);
    void unitsChanged(QString units);
    void validChanged(bool valid);
    void staleChanged(bool stale);
    void timedOutChanged(bool timedOut);

private slots:
    void updateChannelValue();
    void updateChannelStatus();
    void updateUnits();
    void channelManagerChannelUnitsChanging(CorvakId id);

private:
    // Must run after every change of source, since it drops the old source's connections and makes
    // the new ones.
    void onSourceChanged();
    // Follows only the batches that carry the channel.
    void watchChannel();
    bool set_value(const QVariant &value);
    bool set_displayValue(const QString &displayValue);
    bool set_units(const QString &units);
    bool set_valid(bool valid);
    bool set_stale(bool stale);
    bool set_timedOut(bool timedOut);

    // A guarded pointer: a source destroyed before the model reads as none.
    QPointer<RealtimeChannelData> m_realTimeDataSource;
    // Zero stands for no channel: value and text stay empty and all flags false.
    CorvakId::Raw m_channelId = 0;
    QVariant m_value;
    QString m_displayValue;
    QString m_units;
    bool m_valid = false;
    bool m_stale = false;
    bool m_timedOut = false;
    // Connections to the source and its registry, replaced together when the source changes.
    QList<QMetaObject::Connection> sourceConnections;
    // Kept apart because it also has to change with the channel id, while the source stays the
    // same.
    QMetaObject::Connection channelConnection;
};
