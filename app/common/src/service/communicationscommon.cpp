/*
 * Moves the device's preferences over unary calls and turns the live-message counter into a rate.
 * Both transfers go through callRpc, which blocks the calling thread until the reply or its
 * deadline, so a slow device holds up the object's thread. A download reports its result by
 * signal, and a failed one emits nothing.
 */
#include "communicationscommon.h"
#include "logcategories.h"

#include "datastreams.h"
#include "deviceservice.grpc.pb.h"
#include "propertyassign.h"

#include <google/protobuf/empty.pb.h>

CommunicationsCommon::CommunicationsCommon(QObject *parent) : QObject(parent) {}

bool CommunicationsCommon::set_forceLocalhostConnection(bool forceLocalhostConnection)
{
    return assignProperty(this, m_forceLocalhostConnection, forceLocalhostConnection,
                          &CommunicationsCommon::forceLocalhostConnectionChanged);
}

void CommunicationsCommon::downloadPreferences()
{
    if (!connection())
        return;
    const google::protobuf::Empty request;
    api::FileData response;
    if (callRpc(&api::BackendServiceCommon::Stub::DownloadPreferences, request, &response,
                "DownloadPreferences"))
        emit preferencesDownloaded(QByteArray::fromStdString(response.data()));
}

void CommunicationsCommon::uploadPreferences(QByteArray data)
{
    if (!connection())
        return;
    qCInfo(lcDeviceLink) << "Uploading preferences...";
    api::FileData request;
    request.set_data(data.toStdString());
    google::protobuf::Empty response;
    callRpc(&api::BackendServiceCommon::Stub::UploadPreferences, request, &response, "UploadPreferences");
}

void CommunicationsCommon::updateDataRate()
{
    DeviceConnection *link = connection();
    if (!link || !link->dataStreams)
        return;
    const auto count = qint64(link->dataStreams->liveMessageCount.load());
    // The rate is the count gained since the previous call, with no division by time, so it is in
    // hertz when the calls come one second apart: 1200 then 1250 gives 50.
    const float rate = float(count - m_lastLiveMessageCount);
    if (rate != m_liveDataRateHz) {
        m_liveDataRateHz = rate;
        emit liveDataRateHzChanged(m_liveDataRateHz);
    }
    // Stored even when the rate is unchanged, since the next difference starts here.
    m_lastLiveMessageCount = count;
}

void CommunicationsCommon::logFailedCall(const char *name, const grpc::Status &status)
{
    qCInfo(lcDeviceLink).noquote() << QString::fromLatin1(name) + QStringLiteral(" rpc failed.")
                                   << QString::fromStdString(status.error_message())
                                   << int(status.error_code())
                                   << QString::fromStdString(status.error_details());
}
