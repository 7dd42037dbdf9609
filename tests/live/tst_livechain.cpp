/*
 * Sends telemetry messages from a local web socket server through the connected live-data objects
 * and checks what comes out at the far ends. Received values go to the dispatcher, which parts
 * events from data values, and also straight to the logger. Data values then pass the filter and
 * the multiplexer, which feeds one value store at once and the list model through the throttle.
 * The stores and the filter share one manual clock, so filter results and ages are exact numbers.
 * Each message must therefore be handled before the clock moves on.
 */
#include "batchrecorder.h"
#include "channelmanager.h"
#include "datalogger.h"
#include "livedatafilter.h"
#include "livedatalistmodel.h"
#include "livedatamux.h"
#include "livedatathrottle.h"
#include "liveeventlistmodel.h"
#include "liveregistry.h"
#include "livevaluedispatcher.h"
#include "manualclock.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluesmodel.h"
#include "telemetryclient.h"
#include "telemetryframes.h"
#include "testenvironment.h"
#include "testwebsocketserver.h"

#include <QSignalSpy>

#include <cmath>

namespace {
// The low 16 bits of these three ids are 105, 144 and 112, so the list is expected to show
// coolant, gear, driveSpeed, whatever the order in the message.
constexpr quint32 coolant = 16777321;    // 1 Hz low-pass, 0 places
constexpr quint32 driveSpeed = 16777360; // 10 Hz, 1 place
constexpr quint32 gear = 16777328;       // no filter, never stale
constexpr quint32 lapCompleted = 553648131;

// An invalid variant converts to 0.0, so a missing value still fails here: the expected numbers,
// about 20.08 and 114.31, are far from zero.
bool near(const QVariant &v, double expected)
{
    return std::fabs(v.toDouble() - expected) < 1e-3;
}
} // namespace

// The live-data objects created and connected as the program's start-up does
// it, one telemetry message running through every stage before the next.
class TestLiveChain : public QObject
{
    Q_OBJECT
    std::unique_ptr<ChannelManager> registry;

private slots:
    void initTestCase()
    {
        registry = makeLiveRegistry();
        QVERIFY(registry && registry->ready());
    }

    void telemetryToListAndRealtimeValues()
    {
        ChannelManager *cm = registry.get();
        // Declared before the objects that are given its address, so it is destroyed after them.
        ManualClock clock(10'000, 1000);

        // Creation order of the start-up routine.
        DataLogger logger(cm);
        LiveValueDispatcher dispatcher;
        LiveDataListModel listModel(cm);
        LiveEventListModel eventModel(cm);
        RealtimeChannelData realtime(cm);    // read by QML
        RealtimeChannelData realtimeRaw(cm); // fed by the filter, read by nothing
        TelemetryClient client;
        LiveDataFilter filter(cm);
        LiveDataMux mux;
        LiveDataThrottle throttle;
        RealtimeChannelValuesModel valuesModel(&realtime);
        logger.setClock(&clock);
        listModel.setClock(&clock);
        eventModel.setClock(&clock);
        realtime.setClock(&clock);
        realtimeRaw.setClock(&clock);
        filter.setClock(&clock);

        // Connection order of the start-up routine.
        connect(&client, &TelemetryClient::liveValuesReceived, &dispatcher,
                &LiveValueDispatcher::updateLiveValues);
        connect(&dispatcher, &LiveValueDispatcher::liveDataValuesRecieved, &filter,
                &LiveDataFilter::inputValues);
        connect(&dispatcher, &LiveValueDispatcher::liveEventsRecieved, &eventModel,
                &LiveEventListModel::updateEvents);
        connect(&filter, &LiveDataFilter::outputValues, &mux, &LiveDataMux::inputValuesPrimary);
        connect(&filter, &LiveDataFilter::outputValues, &realtimeRaw,
                &RealtimeChannelData::realtimeChannelValuesUpdate);
        // The logger listens to the client itself, not to the filter, so it receives unfiltered
        // values.
        connect(&client, &TelemetryClient::liveValuesReceived, &logger, &DataLogger::logValues);
        connect(&logger, &DataLogger::recordNewDataChanged, &mux, &LiveDataMux::set_primaryInput);
        connect(&logger, &DataLogger::historicValuesChanged, &mux, &LiveDataMux::inputValuesSecondary);
        connect(&mux, &LiveDataMux::outputValues, &throttle, &LiveDataThrottle::inputValues);
        connect(&throttle, &LiveDataThrottle::outputValues, &listModel, &LiveDataListModel::updateValues);
        // This store hangs on the multiplexer directly and does not wait for a throttle tick as
        // the list does.
        connect(&mux, &LiveDataMux::outputValues, &realtime,
                &RealtimeChannelData::realtimeChannelValuesUpdate);
        connect(&realtime, &RealtimeChannelData::realtimeChannelValuesChanged, &valuesModel,
                &RealtimeChannelValuesModel::updateChannelValues);

        // Raw batches as the client emitted them, to see that nothing downstream altered them.
        BatchRecorder raw;
        // Connected after the chain. Direct connections run in the order they were made, so once
        // an entry shows up here the earlier receivers have already handled that batch.
        raw.record(&client, &TelemetryClient::liveValuesReceived, "raw");
        QSignalSpy logged(&logger, &DataLogger::newValuesLogged);

        TestWebSocketServer server;
        QVERIFY(server.listen());
        client.set_host(server.hostAndPort());
        client.loginAndConnect();
        QVERIFY(server.waitForConnections());

        server.sendBinary(
            TelemetryFrames::plain(500, {{coolant, 0}, {driveSpeed, 100}, {gear, 3}, {lapCompleted, 1}}));
        // The first batch must be through before the clock advances, or the filter would not see
        // the 40 ms between the two samples.
        QTRY_COMPARE(raw.entries.size(), 1);
        clock.advance(40);
        server.sendBinary(TelemetryFrames::lz4(540, {{coolant, 100}, {driveSpeed, 120}}));
        QTRY_COMPARE(raw.entries.size(), 2);
        // The list sits behind the throttle; ticking by hand sends out what is still waiting
        // without relying on the real timer.
        throttle.outputTick();

        // Filtered values reach both stores and the values map at once.
        const double e1Hz = 40.0 / (1000.0 / (2 * M_PI) + 40.0);
        const double e10Hz = 40.0 / (100.0 / (2 * M_PI) + 40.0);
        const double coolantNow = e1Hz * 100.0;
        const double speedNow = 100.0 + e10Hz * 20.0;
        QVERIFY(near(realtime.getChannelValue(coolant), coolantNow));
        QVERIFY(near(realtime.getChannelValue(driveSpeed), speedNow));
        QCOMPARE(realtime.getChannelValue(gear), QVariant(3.0));
        QVERIFY(!realtime.getChannelValue(lapCompleted).isValid()); // events take the other road
        QVERIFY(near(realtimeRaw.getChannelValue(coolant), coolantNow));
        QVERIFY(near(valuesModel.channelValues()->value("id16777321"), coolantNow));
        QCOMPARE(raw.entries.at(1).values.at(0).second, QVariant(100.0));
        QTRY_COMPARE(logged.size(), 2); // queued after each batch

        // The list shows the newest values of all channels, in base-id order.
        QCOMPARE(listModel.rowCount(), 3);
        const auto row = [&](int r, int role) { return listModel.index(r, 0).data(role); };
        QCOMPARE(row(0, 259).toUInt(), coolant);
        QCOMPARE(row(1, 259).toUInt(), gear);
        QCOMPARE(row(2, 259).toUInt(), driveSpeed);
        QCOMPARE(row(0, 257).toString(), cm->displayValue(coolant, coolantNow, true));
        QCOMPARE(row(2, 257).toString(), QString::number(speedNow, 'f', 1));
        QCOMPARE(row(2, 256).toString(), QStringLiteral("Drive Speed"));
        QCOMPARE(row(1, 261).toInt(), 0);

        QCOMPARE(eventModel.rowCount(), 1);
        // Role 257 is the id in the event model, while in the list model it is the value text.
        QCOMPARE(eventModel.index(0).data(257).toUInt(), lapCompleted);
        QCOMPARE(eventModel.index(0).data(256).toString(), QStringLiteral("Lap Completed"));

        // Staleness follows the clocks of the stores.
        clock.advance(1500);
        // Moving the manual clock fires no real timer, so both scans are called by hand.
        realtime.scanChannelStatus();
        listModel.scanChannelStatus();
        QCOMPARE(realtime.channelStatus(CorvakId(coolant)), RealtimeChannelData::ChannelStatus::Stale);
        QCOMPARE(realtime.channelStatus(CorvakId(gear)), RealtimeChannelData::ChannelStatus::Active);
        QCOMPARE(row(0, 261).toInt(), 1);

        // Paused recording: live values stop at the multiplexer, historic ones take their place.
        logger.set_recordNewData(false);
        QVERIFY(!mux.primaryInput());
        // The filter still runs while recording is paused, so the store in front of the
        // multiplexer gets the 5 and the one behind it keeps the 3.
        server.sendBinary(TelemetryFrames::plain(600, {{gear, 5}}));
        QTRY_COMPARE(raw.entries.size(), 3);
        QCOMPARE(realtimeRaw.getChannelValue(gear), QVariant(5.0));
        QCOMPARE(realtime.getChannelValue(gear), QVariant(3.0));
        // Created after the live batch, so it counts only what the historic request brings.
        QSignalSpy shown(&realtime, &RealtimeChannelData::realtimeChannelValuesChanged);
        logger.valuesAtTime(logger.newestRecordedData());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(realtime.getChannelValue(gear).toDouble(), 3.0); // the recorded value, not the live 5
        logger.set_recordNewData(true);
        QVERIFY(mux.primaryInput());

        // Closing takes the event loop, hence the wait before the local objects go out of scope.
        client.disconnect();
        QTRY_VERIFY(!client.connected());
    }
};

CORVAK_TEST_MAIN(TestLiveChain)
#include "tst_livechain.moc"
