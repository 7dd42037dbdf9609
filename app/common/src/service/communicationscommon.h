#pragma once

#include "deviceconnection.h"

#include <QByteArray>
#include <QDebug>
#include <QObject>
#include <QThread>

#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>

#include <chrono>

// The abstract base of a device client: the live-message rate, the device's
// preferences, and every unary call through callRpc. A concrete client
// supplies the connection; everything here runs on the object's own thread.
class CommunicationsCommon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float liveDataRateHz READ liveDataRateHz NOTIFY liveDataRateHzChanged)
    Q_PROPERTY(bool forceLocalhostConnection READ forceLocalhostConnection WRITE set_forceLocalhostConnection
                   NOTIFY forceLocalhostConnectionChanged)
public:
    explicit CommunicationsCommon(QObject *parent = nullptr);

    float liveDataRateHz() const { return m_liveDataRateHz; }
    bool forceLocalhostConnection() const { return m_forceLocalhostConnection; }

    virtual DeviceConnection *connection() = 0;

    // One unary call on a READY channel with a 3 s deadline; a channel that is
    // not ready makes no call and logs nothing (reading its state asks it to
    // connect, so a later call can find it ready).
    template <class Request, class Response, class Method>
    bool callRpc(Method method, const Request &request, Response *response, const char *name);

signals:
    void liveDataRateHzChanged(float liveDataRateHz);
    void forceLocalhostConnectionChanged(bool forceLocalhostConnection);
    void preferencesDownloaded(QByteArray data);

public slots:
    bool set_forceLocalhostConnection(bool forceLocalhostConnection);
    void downloadPreferences();
    void uploadPreferences(QByteArray data);
    void updateDataRate();

private:
    static void logFailedCall(const char *name, const grpc::Status &status);

    float m_liveDataRateHz = 0;
    bool m_forceLocalhostConnection = false;
    qint64 m_lastLiveMessageCount = 0;
};

template <class Request, class Response, class Method>
bool CommunicationsCommon::callRpc(Method method, const Request &request, Response *response,
                                   const char *name)
{
    Q_ASSERT(thread() == QThread::currentThread());
    DeviceConnection *link = connection();
    if (!link || !link->channel || !link->stub)
        return false;
    if (link->channel->GetState(true) != GRPC_CHANNEL_READY)
        return false;
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(3));
    const grpc::Status status = ((*link->stub).*method)(&context, request, response);
    if (!status.ok()) {
        logFailedCall(name, status);
        return false;
    }
    return true;
}
