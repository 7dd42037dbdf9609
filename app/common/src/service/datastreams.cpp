/*
 * Receives live values, CAN messages and notifications from a gRPC server and passes them on as Qt
 * signals. One call of run() is one cycle: connect, start three streams on a shared completion
 * queue, turn their events into signals until a stop or failure, then tear everything down. The
 * streams live and die together, so a failure of one ends the cycle for all. shutdown() can
 * interrupt a cycle from another thread; streamMutex keeps it from meeting a queue or call that is
 * half built or half destroyed.
 */
#include "datastreams.h"
#include "logcategories.h"

#include "deviceservice.grpc.pb.h"

#include <QDebug>
#include <QThread>

#include <grpcpp/grpcpp.h>

#include <chrono>

namespace {

constexpr int maxReceiveMessageBytes = 0x1400000; // 20 MiB
constexpr auto connectWait = std::chrono::milliseconds(500);
// Counts anew for each wait, and an event of any stream satisfies it: a silent notification stream
// does no harm while live values keep arriving.
constexpr auto eventWait = std::chrono::seconds(3);
constexpr quint32 textChannelBit = 0x40000000;

grpc::ChannelArguments streamChannelArguments()
{
    grpc::ChannelArguments args;
    // gRPC's default receive limit is 4 MiB; a message above the limit fails its stream, and with
    // it the cycle.
    args.SetMaxReceiveMessageSize(maxReceiveMessageBytes);
    args.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, 500);
    args.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, 1000);
    args.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, 500);
    args.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, 500);
    // Lets keepalive pings continue while no call is active on the channel.
    args.SetInt(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
    return args;
}

} // namespace

DataStreams::DataStreams(QString target, QObject *parent) : QObject(parent), target(std::move(target)) {}

DataStreams::~DataStreams() = default;

void DataStreams::run()
{
    QThread::currentThread()->setObjectName(QStringLiteral("Data Stream RX Thread"));
    Q_ASSERT(!running);
    {
        // From here on shutdown() counts for this cycle instead of being ignored.
        std::lock_guard lock(streamMutex);
        betweenCycles = false;
    }

    connectChannel();
    running = true;
    streamFailed = false;
    // A stop that came after the thread started but before this line is for
    // this cycle: it is kept, and spent only when the cycle ends.
    if (!stopRequested)
        waitForChannel();

    {
        std::lock_guard lock(streamMutex);
        // A completion queue cannot be used again once shut down, so each cycle needs its own.
        completionQueue = std::make_unique<grpc::CompletionQueue>();
        queueShutDown = false;
    }
    qCInfo(lcDeviceLink) << "Data Stream Start";

    // One message per stream, reused for every read.
    api::SignalValues live;
    api::CANRxMsgGroup can;
    api::Notification notification;
    LoopEnd end = LoopEnd::Stopped;
    if (startStreams())
        end = receiveLoop(live, can, notification);
    // Only a failure sets streamFailed. A requested stop, including one that kept the streams from
    // starting, leaves it false.
    if (end == LoopEnd::Failed) {
        running = false;
        streamFailed = true;
    }
    exitCycle();
}

// Asks the current cycle to end and returns without waiting for it. Before the queue exists, the
// flag alone does the work: startStreams() sees it and starts nothing.
void DataStreams::shutdown()
{
    std::lock_guard lock(streamMutex);
    if (betweenCycles)
        return;
    stopRequested = true;
    if (!completionQueue || queueShutDown)
        return;
    // Cancelling wakes the wait at once: the outstanding reads complete as
    // failed events, which the loop takes as the stop they are.
    cancelCallsLocked();
    completionQueue->Shutdown();
    queueShutDown = true;
}

void DataStreams::connectChannel()
{
    auto args = streamChannelArguments();
    channel = grpc::CreateCustomChannel(target.toStdString(), grpc::InsecureChannelCredentials(), args);
    stub = api::BackendServiceCommon::NewStub(channel);
}

// Gives the connection up to 500 ms but does not report the outcome: the streams are started
// either way, and a server that cannot be reached shows up later as a failed event or a timeout.
void DataStreams::waitForChannel()
{
    const auto deadline = std::chrono::system_clock::now() + connectWait;
    // Passing true makes an idle channel start connecting; otherwise it would stay idle until the
    // first call.
    auto state = channel->GetState(true);
    while (state != GRPC_CHANNEL_READY && std::chrono::system_clock::now() < deadline) {
        channel->WaitForStateChange(state, deadline);
        state = channel->GetState(true);
    }
}

bool DataStreams::startStreams()
{
    const google::protobuf::Empty request;
    // Held until all three calls exist, so shutdown() either comes first and nothing starts, or
    // comes after and finds every context to cancel.
    std::lock_guard lock(streamMutex);
    if (queueShutDown || stopRequested)
        return false;
    liveContext = std::make_unique<grpc::ClientContext>();
    // The tag is the enum value itself cast to a pointer; it is never dereferenced, and
    // receiveLoop() casts it back to tell the streams apart.
    liveReader = stub->AsyncLiveValueStream(liveContext.get(), request, completionQueue.get(),
                                            reinterpret_cast<void *>(LiveTag));
    canContext = std::make_unique<grpc::ClientContext>();
    canReader = stub->AsyncCanMsgRxStream(canContext.get(), request, completionQueue.get(),
                                          reinterpret_cast<void *>(CanTag));
    notificationContext = std::make_unique<grpc::ClientContext>();
    notificationReader = stub->AsyncNotificationStream(
        notificationContext.get(), request, completionQueue.get(), reinterpret_cast<void *>(NotificationTag));
    return true;
}

DataStreams::LoopEnd DataStreams::receiveLoop(api::SignalValues &live, api::CANRxMsgGroup &can,
                                              api::Notification &notification)
{
    while (!stopRequested) {
        batch.clear();
        void *tag = nullptr;
        bool ok = false;
        const auto status =
            completionQueue->AsyncNext(&tag, &ok, std::chrono::system_clock::now() + eventWait);
        // Reported only once the queue is shut down and has no events left.
        if (status == grpc::CompletionQueue::SHUTDOWN) {
            qCInfo(lcDeviceLink) << "Data Stream Shutdown";
            running = false;
            return LoopEnd::QueueShutDown;
        }
        // An event after a stop request is the stop itself (often the
        // cancelled reads completing), not a failure.
        if (stopRequested)
            return LoopEnd::Stopped;
        if (status == grpc::CompletionQueue::TIMEOUT) {
            qCInfo(lcDeviceLink) << "Data Stream Timeout";
            return LoopEnd::Failed;
        }
        // A false ok means that the call could not start or that its stream has no further
        // message.
        if (!ok) {
            qCInfo(lcDeviceLink) << "Data stream shutdown before waiting for next event";
            return LoopEnd::Failed;
        }
        const auto which = static_cast<Tag>(reinterpret_cast<intptr_t>(tag));
        // The next read is asked before the current content is processed: gRPC
        // writes into the message only when that read's event is taken, here.
        if (!requestNextRead(which, live, can, notification))
            return LoopEnd::Stopped;
        switch (which) {
        case LiveTag:
            emitLiveValues(live);
            break;
        case CanTag:
            emitCanMessages(can);
            break;
        case NotificationTag:
            emitNotification(notification);
            break;
        }
    }
    return LoopEnd::Stopped;
}

// The first event of a tag reports the start of its call, so this also issues each stream's first
// read. The check and the read share the lock because no operation may be started on a queue that
// is already shut down.
bool DataStreams::requestNextRead(Tag tag, api::SignalValues &live, api::CANRxMsgGroup &can,
                                  api::Notification &notification)
{
    std::lock_guard lock(streamMutex);
    if (queueShutDown)
        return false;
    switch (tag) {
    case LiveTag:
        liveReader->Read(&live, reinterpret_cast<void *>(LiveTag));
        break;
    case CanTag:
        canReader->Read(&can, reinterpret_cast<void *>(CanTag));
        break;
    case NotificationTag:
        notificationReader->Read(&notification, reinterpret_cast<void *>(NotificationTag));
        break;
    }
    return true;
}

void DataStreams::emitLiveValues(const api::SignalValues &live)
{
    batch.reserve(live.livevalue_size());
    for (const auto &value : live.livevalue()) {
        const quint32 id = value.channelid();
        // The bit selects which field of the value is read and stays part of the id: 0x40000005
        // gives a text value, 0x00000005 a numeric one.
        if (id & textChannelBit)
            batch.append({CorvakId(id), QVariant(QString::fromStdString(value.valuestr()))});
        else
            batch.append({CorvakId(id), QVariant(value.value())});
    }
    emit liveValuesReceived(live.timestamp(), batch);
    ++liveMessageCount;
}

void DataStreams::emitCanMessages(const api::CANRxMsgGroup &can)
{
    for (const auto &entry : can.msgs()) {
        const auto &msg = entry.msg();
        QList<uint> data;
        data.reserve(int(msg.data().size()));
        // Going through unsigned char keeps bytes in 0 to 255; with a signed char, 0xFF would
        // become 4294967295 as a uint.
        for (unsigned char byte : msg.data())
            data.append(byte);
        emit canMessageReceived(QString::fromStdString(msg.device()), int(msg.id()), data);
    }
}

void DataStreams::emitNotification(const api::Notification &notification)
{
    // The type travels as the decimal text of its enum number, so a type of 2 arrives as "2".
    emit notificationReceived(QString::number(int(notification.type())),
                              QString::fromStdString(notification.message()));
}

// Runs at the end of every cycle, whatever ended it. The order matters: shut down the queue,
// cancel the calls, drain, and only then destroy.
void DataStreams::exitCycle()
{
    qCInfo(lcDeviceLink) << "Data Stream Exit Start";
    {
        std::lock_guard lock(streamMutex);
        if (!queueShutDown) {
            completionQueue->Shutdown();
            queueShutDown = true;
        }
        running = false;
        cancelCallsLocked();
    }
    void *tag = nullptr;
    bool ok = false;
    // Next() returns false once the shut-down queue is empty. gRPC requires this drain before the
    // queue is destroyed, and pending reads still use the readers and the messages in run().
    // Cancelling first keeps it from waiting on an open stream. The lock is free meanwhile, so
    // shutdown() does not block.
    while (completionQueue->Next(&tag, &ok)) {
    }
    std::lock_guard lock(streamMutex);
    completionQueue.reset();
    liveReader.reset();
    canReader.reset();
    notificationReader.reset();
    liveContext.reset();
    canContext.reset();
    notificationContext.reset();
    // The stop that ended this cycle is spent; it must not end the next one.
    stopRequested = false;
    // Set under the same lock that clears the stop request, so a later shutdown() is ignored
    // rather than carried into the next cycle.
    betweenCycles = true;
    qCInfo(lcDeviceLink) << "Data Stream Exit End";
}

// The caller must hold streamMutex. Contexts are null when the streams were never started.
void DataStreams::cancelCallsLocked()
{
    for (auto *context : {liveContext.get(), canContext.get(), notificationContext.get()}) {
        if (context)
            context->TryCancel();
    }
}
