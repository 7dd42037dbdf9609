/*
 * Shuts down a connection's receive side and deletes its two objects once the thread has finished.
 */
#include "deviceconnection.h"
#include "logcategories.h"

#include "datastreams.h"
#include "deviceservice.grpc.pb.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

namespace {
// 500 ms more than the receive loop's event wait.
constexpr int stopWaitMs = 3500;
} // namespace

DeviceConnection::DeviceConnection() = default;
DeviceConnection::~DeviceConnection() = default;

void DeviceConnection::stopDataStreams()
{
    if (!dataStreams || !dataStreamThread)
        return;
    // quit takes effect only when run has returned to the thread's event loop, so shutdown must
    // end the cycle first.
    dataStreams->shutdown();
    dataStreamThread->quit();
    if (!dataStreamThread->wait(QDeadlineTimer(stopWaitMs, Qt::CoarseTimer))) {
        qCInfo(lcDeviceLink) << "Data stream thread did not exit in time";
        return;
    }
    delete dataStreams;
    delete dataStreamThread;
    dataStreams = nullptr;
    dataStreamThread = nullptr;
}
