/*
 * Finds the channel registry through an object's QML context.
 */
#include "channelmanagercommon.h"

#include <QQmlContext>
#include <QQmlEngine>

ChannelManagerCommon *ChannelManagerCommon::fromQmlContext(QObject *object)
{
    if (!object)
        return nullptr;
    QQmlContext *context = QQmlEngine::contextForObject(object);
    if (!context)
        return nullptr;
    // An unset property or an object of another type yields null here.
    return qobject_cast<ChannelManagerCommon *>(
        context->contextProperty("channelManager").value<QObject *>());
}
