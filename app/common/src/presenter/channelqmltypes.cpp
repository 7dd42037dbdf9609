/*
 * Makes three classes known to QML under one module name. The presenter can only be registered as
 * uncreatable, because its constructor needs a channel manager.
 */
#include "channelqmltypes.h"

#include "channelpreferencespresenter.h"
#include "channelproperty.h"
#include "siftmodelfilter.h"

#include <QtQml>

void registerChannelQmlTypes()
{
    const char *uri = "Corvak";
    qmlRegisterType<ChannelProperty>(uri, 1, 0, "ChannelProperty");
    qmlRegisterType<SiftModelFilter>(uri, 1, 0, "SiftModelFilter");
    qmlRegisterUncreatableType<ChannelPreferencesPresenter>(uri, 1, 0, "ChannelPreferencesPresenter",
                                                            QString());
}
