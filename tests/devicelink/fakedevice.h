#pragma once

#include "deviceservice.grpc.pb.h"

#include <grpcpp/grpcpp.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace corvak::test {

// A device on 127.0.0.1 built from the service skeleton. Its three streams
// write their scripted messages, then either stay open until the call is
// cancelled or, with endStreams, return at once, which ends the stream.
// A busy device writes its scripted messages over and over, one each
// millisecond, until the call is cancelled: its streams never fall silent.
class FakeDevice : public api::BackendServiceCommon::Service
{
public:
    std::vector<api::SignalValues> liveMessages;
    std::vector<api::CANRxMsgGroup> canGroups;
    std::vector<api::Notification> notifications;
    bool endStreams = false;
    bool busy = false;
    std::string preferences;

    std::string uploadedPreferences() const;
    int openStreams() const { return m_openStreams; }

    grpc::Status LiveValueStream(grpc::ServerContext *context, const google::protobuf::Empty *request,
                                 grpc::ServerWriter<api::SignalValues> *writer) override;
    grpc::Status CanMsgRxStream(grpc::ServerContext *context, const google::protobuf::Empty *request,
                                grpc::ServerWriter<api::CANRxMsgGroup> *writer) override;
    grpc::Status NotificationStream(grpc::ServerContext *context, const google::protobuf::Empty *request,
                                    grpc::ServerWriter<api::Notification> *writer) override;
    grpc::Status DownloadPreferences(grpc::ServerContext *context, const google::protobuf::Empty *request,
                                     api::FileData *response) override;
    grpc::Status UploadPreferences(grpc::ServerContext *context, const api::FileData *request,
                                   google::protobuf::Empty *response) override;

private:
    template <class Message>
    grpc::Status stream(grpc::ServerContext *context, const std::vector<Message> &messages,
                        grpc::ServerWriter<Message> *writer);

    mutable std::mutex m_mutex;
    std::string m_uploaded;
    std::atomic<int> m_openStreams{0};
};

// Serves a service on 127.0.0.1 at a free port, with a ping policy that lets
// the client's 500 ms keepalives through. Records the path of every call.
class FakeDeviceServer
{
public:
    explicit FakeDeviceServer(grpc::Service *service);
    ~FakeDeviceServer();

    int port() const { return m_port; }
    std::string target() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::vector<std::string> calledPaths() const;
    void stop();

private:
    class PathRecorder;
    std::shared_ptr<std::vector<std::string>> m_paths;
    std::shared_ptr<std::mutex> m_pathsMutex;
    std::unique_ptr<grpc::Server> m_server;
    int m_port = 0;
};

} // namespace corvak::test
