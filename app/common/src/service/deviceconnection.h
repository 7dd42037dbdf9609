#pragma once

#include <memory>

#include "deviceservice.grpc.pb.h"

class DataStreams;
class QThread;

// One device connection, owned by a concrete device client: the channel and
// stub for unary calls, and the receive object with the thread it runs on.
struct DeviceConnection
{
    DeviceConnection();
    ~DeviceConnection();

    // Stops the receive cycle and discards the receive object and its thread.
    // Both stay when the thread does not finish in time: a receive cycle that
    // still runs must not lose its object.
    void stopDataStreams();

    DataStreams *dataStreams = nullptr;
    QThread *dataStreamThread = nullptr;
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<api::BackendServiceCommon::Stub> stub;
};
