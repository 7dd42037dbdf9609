#pragma once

#include "corvakid.h"
#include "deviceservice.grpc.pb.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

// The receive side of the device service: one receive cycle (run) opens a
// plaintext channel to the device, starts its three server streams on one
// completion queue and turns every message into a signal. run occupies the
// thread it is called on until the cycle ends; the signals are emitted there.
// shutdown is the one member another thread may call while run executes. A
// stop ends the cycle under way and is spent when that cycle ends. Before the
// first cycle a stop is kept for it (the thread may not have reached run yet);
// between two cycles a stop is for neither and is dropped.
//
// The channel is insecure on purpose: the device sits on the vehicle network
// and nothing secret travels over this link.
class DataStreams : public QObject
{
    Q_OBJECT
public:
    explicit DataStreams(QString target, QObject *parent = nullptr);
    ~DataStreams() override;

    std::atomic<quint64> liveMessageCount{0};
    std::atomic<bool> running{false};
    std::atomic<bool> streamFailed{false};

signals:
    void liveValuesReceived(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> values);
    void canMessageReceived(QString device, int address, QList<uint> data);
    void notificationReceived(QString type, QString message);

public slots:
    void run();
    void shutdown();

private:
    enum Tag : intptr_t
    {
        LiveTag = 1,
        CanTag = 2,
        NotificationTag = 3
    };
    enum class LoopEnd
    {
        Stopped,
        QueueShutDown,
        Failed
    };

    void connectChannel();
    void waitForChannel();
    bool startStreams();
    LoopEnd receiveLoop(api::SignalValues &live, api::CANRxMsgGroup &can, api::Notification &notification);
    bool requestNextRead(Tag tag, api::SignalValues &live, api::CANRxMsgGroup &can,
                         api::Notification &notification);
    void emitLiveValues(const api::SignalValues &live);
    void emitCanMessages(const api::CANRxMsgGroup &can);
    void emitNotification(const api::Notification &notification);
    void exitCycle();
    void cancelCallsLocked();

    QString target;
    std::atomic<bool> stopRequested{false};

    // Guards the queue, the contexts and the readers against a concurrent
    // shutdown: the receive thread replaces and deletes them, shutdown cancels
    // the calls and shuts the queue down, and no read is requested once the
    // queue is shut down (gRPC aborts on that).
    std::mutex streamMutex;
    bool queueShutDown = false;
    // True from the end of a cycle until the next run starts.
    bool betweenCycles = false;
    std::unique_ptr<grpc::CompletionQueue> completionQueue;
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<api::BackendServiceCommon::Stub> stub;
    std::unique_ptr<grpc::ClientContext> liveContext;
    std::unique_ptr<grpc::ClientContext> canContext;
    std::unique_ptr<grpc::ClientContext> notificationContext;
    std::unique_ptr<grpc::ClientAsyncReader<api::SignalValues>> liveReader;
    std::unique_ptr<grpc::ClientAsyncReader<api::CANRxMsgGroup>> canReader;
    std::unique_ptr<grpc::ClientAsyncReader<api::Notification>> notificationReader;

    LiveValueList batch;
};
