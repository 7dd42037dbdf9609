#pragma once

#include "channelmanagercommon.h"

#include <QObject>
#include <QPointer>
#include <QQmlProperty>
#include <QQmlPropertyValueSource>

// A QML property value source that keeps its target showing one piece of a
// channel's information: "ChannelProperty on text { channelId: ...; property: ChannelProperty.Name }".
class ChannelProperty : public QObject, public QQmlPropertyValueSource
{
    Q_OBJECT
    Q_INTERFACES(QQmlPropertyValueSource)
    Q_PROPERTY(PropertyType property READ property WRITE set_property NOTIFY propertyChanged)
    Q_PROPERTY(int channelId READ channelId WRITE set_channelId NOTIFY channelIdChanged)

public:
    enum PropertyType
    {
        Name = 0,
        Units = 1,
        NameWithUnits = 2,
        DecPlaces = 3
    };
    Q_ENUM(PropertyType)

    explicit ChannelProperty(QObject *parent = nullptr);

    PropertyType property() const { return m_property; }
    int channelId() const { return m_channelId; }

    void setTarget(const QQmlProperty &target) override;

public slots:
    bool set_property(PropertyType property);
    bool set_channelId(int channelId);
    void update();

signals:
    void propertyChanged(ChannelProperty::PropertyType property);
    void channelIdChanged(int channelId);

private:
    void connectRegistry(ChannelManagerCommon *registry);

    // Shared by every instance whose own context does not name a registry; a
    // QPointer, so a destroyed registry is never used again.
    static QPointer<ChannelManagerCommon> s_registry;

    PropertyType m_property = Name;
    int m_channelId = 0;
    QQmlProperty m_target;
    QPointer<ChannelManagerCommon> m_registry;
    QMetaObject::Connection m_unitsConnection;
    QMetaObject::Connection m_propertiesConnection;
};
