/*
 * Plays the device's side of the service inside the test process. gRPC runs the handlers on its
 * own threads: the streaming ones share one template that plays a script, and the preferences pair
 * serves one field and stores into another. The script fields are read without a lock, so a test
 * fills them in before a client calls. The server wrapper notes the path of each call and, when
 * stopped, cancels streams that are still waiting.
 */
#include "fakedevice.h"

#include <grpcpp/support/server_interceptor.h>

#include <chrono>
#include <thread>

namespace corvak::test {

// Returns a copy under the lock, since an upload may be storing on a gRPC thread.
std::string FakeDevice::uploadedPreferences() const
{
    std::lock_guard lock(m_mutex);
    return m_uploaded;
}

template <class Message>
grpc::Status FakeDevice::stream(grpc::ServerContext *context, const std::vector<Message> &messages,
                                grpc::ServerWriter<Message> *writer)
{
    // Counts a stream until its handler returns, including the time it stays silent after its
    // script, so a test can wait for the streams to be up.
    ++m_openStreams;
    bool open = true;
    do {
        for (const auto &message : messages) {
            // Write returns false once the call is broken; that ends this pass and the busy loop
            // as well.
            open = writer->Write(message);
            if (!open)
                break;
            if (busy)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } while (busy && open && !messages.empty() && !context->IsCancelled());
    if (!endStreams) {
        // Holds the handler, and with it the call, until the client cancels or the server shuts
        // down.
        while (!context->IsCancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    --m_openStreams;
    return grpc::Status::OK;
}

grpc::Status FakeDevice::LiveValueStream(grpc::ServerContext *context, const google::protobuf::Empty *,
                                         grpc::ServerWriter<api::SignalValues> *writer)
{
    return stream(context, liveMessages, writer);
}

grpc::Status FakeDevice::CanMsgRxStream(grpc::ServerContext *context, const google::protobuf::Empty *,
                                        grpc::ServerWriter<api::CANRxMsgGroup> *writer)
{
    return stream(context, canGroups, writer);
}

grpc::Status FakeDevice::NotificationStream(grpc::ServerContext *context, const google::protobuf::Empty *,
                                            grpc::ServerWriter<api::Notification> *writer)
{
    return stream(context, notifications, writer);
}

grpc::Status FakeDevice::DownloadPreferences(grpc::ServerContext *, const google::protobuf::Empty *,
                                             api::FileData *response)
{
    response->set_name("preferences.db");
    response->set_data(preferences);
    return grpc::Status::OK;
}

grpc::Status FakeDevice::UploadPreferences(grpc::ServerContext *, const api::FileData *request,
                                           google::protobuf::Empty *)
{
    std::lock_guard lock(m_mutex);
    m_uploaded = request->data();
    return grpc::Status::OK;
}

// Used for its side effect alone: gRPC asks the factory once per call, and the null result adds no
// interceptor to that call. The list and its mutex are shared because the builder takes over the
// factory while FakeDeviceServer still reads the paths.
class FakeDeviceServer::PathRecorder : public grpc::experimental::ServerInterceptorFactoryInterface
{
public:
    PathRecorder(std::shared_ptr<std::vector<std::string>> paths, std::shared_ptr<std::mutex> mutex)
        : m_paths(std::move(paths)), m_mutex(std::move(mutex))
    {}

    grpc::experimental::Interceptor *CreateServerInterceptor(grpc::experimental::ServerRpcInfo *info) override
    {
        std::lock_guard lock(*m_mutex);
        m_paths->push_back(info->method());
        return nullptr;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_paths;
    std::shared_ptr<std::mutex> m_mutex;
};

// The service is not owned and must outlive this object.
FakeDeviceServer::FakeDeviceServer(grpc::Service *service)
    : m_paths(std::make_shared<std::vector<std::string>>()), m_pathsMutex(std::make_shared<std::mutex>())
{
    grpc::ServerBuilder builder;
    // Port 0 lets the system choose; m_port is filled in by BuildAndStart().
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &m_port);
    builder.RegisterService(service);
    // The client pings every 500 ms, with or without calls.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS, 10);
    // Zero strikes means that the server never drops a connection for pinging too often.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PING_STRIKES, 0);
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
    builder.SetMaxSendMessageSize(64 * 1024 * 1024);
    std::vector<std::unique_ptr<grpc::experimental::ServerInterceptorFactoryInterface>> interceptors;
    interceptors.push_back(std::make_unique<PathRecorder>(m_paths, m_pathsMutex));
    builder.experimental().SetInterceptorCreators(std::move(interceptors));
    m_server = builder.BuildAndStart();
}

FakeDeviceServer::~FakeDeviceServer()
{
    stop();
}

std::vector<std::string> FakeDeviceServer::calledPaths() const
{
    std::lock_guard lock(*m_pathsMutex);
    return *m_paths;
}

void FakeDeviceServer::stop()
{
    if (m_server) {
        // Calls still running at the deadline are cancelled, which releases handlers waiting in
        // stream(). Wait() then returns after they have finished, and the reset makes a second
        // stop(), such as the destructor's, do nothing.
        m_server->Shutdown(std::chrono::system_clock::now() + std::chrono::milliseconds(500));
        m_server->Wait();
        m_server.reset();
    }
}

} // namespace corvak::test
