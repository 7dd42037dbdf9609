#pragma once

#include <QWebSocket>
#include <QtGlobal>

// QWebSocket reports socket errors through the overloaded signal
// error(QAbstractSocket::SocketError) up to Qt 6.4 and through errorOccurred
// from 6.5 on. The service clients connect through this one function.
template <typename Receiver, typename Slot>
QMetaObject::Connection connectWebSocketError(QWebSocket *socket, const Receiver *receiver, Slot slot)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QObject::connect(socket, &QWebSocket::errorOccurred, receiver, slot);
#else
    return QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), receiver,
                            slot);
#endif
}
