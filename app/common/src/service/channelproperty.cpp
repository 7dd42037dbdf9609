/*
 * Writes a channel's name, units, both together or decimal count to a QML property and rewrites it
 * when that information changes. The engine hands the property to setTarget, which finds a
 * registry, subscribes to its signals and makes the first write. After that, changes to the chosen
 * property or channel and the registry's signals lead to update, which does the writing.
 */
#include "channelproperty.h"
#include "logcategories.h"

#include <QDebug>

// Filled by the first instance that finds a registry in its context, and refilled after that
// registry is destroyed, since a QPointer then reads as null.
QPointer<ChannelManagerCommon> ChannelProperty::s_registry;

ChannelProperty::ChannelProperty(QObject *parent) : QObject(parent)
{
    connect(this, &ChannelProperty::propertyChanged, this, &ChannelProperty::update);
    connect(this, &ChannelProperty::channelIdChanged, this, &ChannelProperty::update);
}

void ChannelProperty::setTarget(const QQmlProperty &target)
{
    // Prefer the registry of this object's own context, so that engines with
    // different registries never see each other's channels.
    ChannelManagerCommon *registry = ChannelManagerCommon::fromQmlContext(this);
    if (registry && !s_registry)
        s_registry = registry;
    if (!registry)
        registry = s_registry;
    if (!registry)
        qCWarning(lcRegistry) << "ChannelManager instance not found in QML context";
    connectRegistry(registry);
    m_target = target;
    update();
}

void ChannelProperty::connectRegistry(ChannelManagerCommon *registry)
{
    // A second setTarget with the same registry must not connect again, or each signal would run
    // update twice.
    if (registry == m_registry)
        return;
    disconnect(m_unitsConnection);
    disconnect(m_propertiesConnection);
    m_registry = registry;
    if (!registry)
        return;
    m_unitsConnection =
        connect(registry, &ChannelManagerCommon::channelUnitsChanged, this, [this](CorvakId id) {
            if (id.raw() == CorvakId::Raw(m_channelId))
                update();
        });
    m_propertiesConnection =
        connect(registry, &ChannelManagerCommon::channelPropertiesChanged, this, &ChannelProperty::update);
}

bool ChannelProperty::set_property(PropertyType property)
{
    if (m_property == property)
        return false;
    m_property = property;
    emit propertyChanged(property);
    return true;
}

bool ChannelProperty::set_channelId(int channelId)
{
    if (m_channelId == channelId)
        return false;
    m_channelId = channelId;
    emit channelIdChanged(channelId);
    return true;
}

void ChannelProperty::update()
{
    if (!m_target.isValid())
        return;
    if (!m_registry) {
        m_target.write(QString());
        return;
    }
    const CorvakId::Raw id = CorvakId::Raw(m_channelId);
    switch (m_property) {
    case Name:
        m_target.write(m_registry->name(id));
        break;
    case Units:
        m_target.write(m_registry->units(id));
        break;
    case NameWithUnits:
        // For example Depth (m); the two-argument arg fills both places in one pass, so a %2
        // within a name is left alone.
        m_target.write(QStringLiteral("%1 (%2)").arg(m_registry->name(id), m_registry->units(id)));
        break;
    case DecPlaces:
        m_target.write(m_registry->decPlaces(id));
        break;
    }
}
