#pragma once

#include "accesslevel.h"
#include "corvakid.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

// The abstract face of the channel registry that every other subsystem holds.
class ChannelManagerCommon : public QObject
{
    Q_OBJECT
public:
    explicit ChannelManagerCommon(QObject *parent = nullptr) : QObject(parent) {}
    ~ChannelManagerCommon() override = default;

    // The registry held by the "channelManager" context property of the
    // object's QML context; null when there is none.
    static ChannelManagerCommon *fromQmlContext(QObject *object);

public slots:
    virtual QString name(CorvakId::Raw id) = 0;
    virtual QString variableName(CorvakId::Raw id) = 0;
    virtual QString displayValue(CorvakId::Raw id, QVariant value, bool convertUnits = true) = 0;
    virtual QString units(CorvakId::Raw id) = 0;
    virtual int decPlaces(CorvakId::Raw id) = 0;
    virtual double value(CorvakId::Raw id, double rawValue) = 0;
    virtual double rawValue(CorvakId::Raw id, double value) = 0;
    virtual AccessLevel::Level accessLevel(CorvakId::Raw id) = 0;
    virtual QByteArray getPreferencesDatabaseAsBytes() = 0;
    virtual void setPreferencesDatabaseFromBytes(QByteArray data) = 0;
    virtual bool exportEnabled(CorvakId::Raw id) = 0;

signals:
    void channelUnitsChanged(CorvakId id);
    void channelLowpassFilterChanged(CorvakId id);
    void channelDecimalPlacesChanged(CorvakId id);
    void channelExportedChanged(CorvakId id);
    void channelPropertiesChanged();
};
