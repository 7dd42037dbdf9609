/*
 * Registers four types with QML in one module at version 1.0; call it before loading QML that
 * imports them.
 */
#include "liveqmltypes.h"

#include "canmessagefiltermodel.h"
#include "canmessagelistmodel.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluemodel.h"

#include <QQmlEngine>

void registerLiveQmlTypes()
{
    const char *uri = "Corvak";
    qmlRegisterType<RealtimeChannelValueModel>(uri, 1, 0, "RealtimeChannelValueModel");
    // QML can refer to this type but not create it; an attempt reports the given message.
    qmlRegisterUncreatableType<RealtimeChannelData>(uri, 1, 0, "RealtimeChannelData",
                                                    QStringLiteral("Published by the program"));
    qmlRegisterType<CanMessageListModel>(uri, 1, 0, "CanMessageListModel");
    qmlRegisterType<CanMessageFilterModel>(uri, 1, 0, "CanMessageFilterModel");
}
