#pragma once

#include "testwebsocketserver.h"

#include <QJsonDocument>
#include <QJsonObject>

// The chat service as the text client meets it, on 127.0.0.1: "/validate"
// answers as set (200 by default) and the "/text" WebSocket relays every text
// message back to the sender, as the real service does for the whole team.
struct ChatPeer
{
    TestWebSocketServer server;

    ChatPeer()
    {
        acceptLogins();
        QObject::connect(&server, &TestWebSocketServer::textMessageReceived, &server,
                         [this](const QString &m) { server.sendText(m); });
    }

    void acceptLogins() { server.setHttpResponse("/validate", {200, "{}", {}}); }
    void refuseLogins(int status, const QByteArray &body, const QByteArray &extraHeaders = {})
    {
        server.setHttpResponse("/validate", {status, body, extraHeaders});
    }

    static QString chatFrame(const QJsonObject &object)
    {
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
};
