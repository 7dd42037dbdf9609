// A small telemetry service for trying the program by hand, making the
// README's screenshot and measuring the running program: it accepts
// subscriptions on 127.0.0.1 and pushes one update of the first N data
// channels of a channel database at a fixed rate, each channel a slow wave
// across its display range. With --track the car also drives laps of an oval
// around the given position: GPS, speed, pedals, steering, power, torque and
// g-forces.
//
//   telemetrypeer [--port P] [--channels N] [--rate HZ] [--lz4] [--database FILE]
//                 [--track LAT,LON]
//
// It prints "listening on 127.0.0.1:<port>" once it listens.

#include "telemetryframes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

struct Channel
{
    quint32 id;
    double low;
    double high;
};

QList<Channel> readChannels(const QString &database, int count)
{
    QList<Channel> channels;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peer"));
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT qualified_id, display_min, display_max FROM channels "
                                         "WHERE is_event = 0 AND is_string = 0 AND access_level = 0 "
                                         "ORDER BY base_id, qualified_id LIMIT ?"));
            query.addBindValue(count);
            query.exec();
            while (query.next()) {
                const double low = query.value(1).toDouble();
                double high = query.value(2).toDouble();
                if (!(high > low))
                    high = low + 100.0;
                channels.append({query.value(0).toUInt(), low, high});
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peer"));
    return channels;
}

// One lap of an oval, 0.008 degrees by 0.016, every 30 s, and what a driver
// would do on it; the ids are the channel database's.
struct Lap
{
    double latitude;
    double longitude;

    TelemetryFrames::Channels at(double seconds) const
    {
        const double angle = 2.0 * M_PI * seconds / 30.0;
        const double corner = std::sin(2.0 * angle);                            // two bends per lap
        return {{16779828u, latitude + 0.004 * std::sin(angle)},                // GPS Latitude
                {16779829u, longitude + 0.008 * std::cos(angle)},               // GPS Longitude
                {16777360u, 160.0 - 60.0 * std::abs(corner)},                   // Drive Speed
                {16779008u, 90.0 * corner},                                     // Steering Wheel Angle
                {16842859u, 100.0 - 70.0 * std::abs(corner)},                   // Pedal Position Sensor 1
                {16777357u, 40.0 * std::max(0.0, std::cos(2.0 * angle + 0.5))}, // Brake Pressure Front
                {16777425u, 300.0 - 200.0 * std::abs(corner)},                  // Engine Power
                {16777416u, 450.0 - 250.0 * std::abs(corner)},                  // Engine Torque
                {16777377u, 1.8 * corner},                                      // G Force Lateral
                {16777378u, -0.9 * std::cos(2.0 * angle)}};                     // G Force Longitude
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1, 0 for any."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption channelCount(QStringLiteral("channels"), QStringLiteral("Channels per update."),
                                          QStringLiteral("count"), QStringLiteral("40"));
    const QCommandLineOption rate(QStringLiteral("rate"), QStringLiteral("Updates per second."),
                                  QStringLiteral("hz"), QStringLiteral("50"));
    const QCommandLineOption lz4(QStringLiteral("lz4"), QStringLiteral("Compress the payloads."));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("Channel database to take ids from."),
                                      QStringLiteral("file"), QStringLiteral(VELMORAN_CHANNELS_DB));
    const QCommandLineOption track(QStringLiteral("track"),
                                   QStringLiteral("Drive laps around this position (degrees)."),
                                   QStringLiteral("lat,lon"));
    options.addOptions({port, channelCount, rate, lz4, database, track});
    options.process(app);

    std::optional<Lap> lap;
    if (options.isSet(track)) {
        const QStringList position = options.value(track).split(QLatin1Char(','));
        bool latOk = false;
        bool lonOk = false;
        if (position.size() == 2)
            lap = Lap{position[0].toDouble(&latOk), position[1].toDouble(&lonOk)};
        if (!latOk || !lonOk) {
            std::fprintf(stderr, "telemetrypeer: --track wants LAT,LON\n");
            return 1;
        }
    }

    const QList<Channel> channels =
        readChannels(options.value(database), options.value(channelCount).toInt());
    if (channels.isEmpty()) {
        std::fprintf(stderr, "telemetrypeer: no channels in %s\n", qPrintable(options.value(database)));
        return 1;
    }

    QWebSocketServer server(QStringLiteral("telemetrypeer"), QWebSocketServer::NonSecureMode);
    if (!server.listen(QHostAddress::LocalHost, quint16(options.value(port).toUInt()))) {
        std::fprintf(stderr, "telemetrypeer: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    std::printf("listening on 127.0.0.1:%u\n", unsigned(server.serverPort()));
    std::fflush(stdout);

    QList<QWebSocket *> subscribers;
    QObject::connect(&server, &QWebSocketServer::newConnection, &server, [&] {
        while (QWebSocket *socket = server.nextPendingConnection()) {
            subscribers.append(socket);
            QObject::connect(socket, &QWebSocket::disconnected, socket, [&subscribers, socket] {
                subscribers.removeOne(socket);
                socket->deleteLater();
            });
        }
    });

    QElapsedTimer clock;
    clock.start();
    const bool compressed = options.isSet(lz4);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(std::max(1, int(1000.0 / std::max(1.0, options.value(rate).toDouble()))));
    QObject::connect(&ticker, &QTimer::timeout, &server, [&] {
        if (subscribers.isEmpty())
            return;
        const double seconds = double(clock.elapsed()) / 1000.0;
        TelemetryFrames::Channels values = lap ? lap->at(seconds) : TelemetryFrames::Channels();
        const qsizetype driven = values.size();
        for (qsizetype i = 0; i < channels.size(); ++i) {
            const Channel &c = channels[i];
            if (std::any_of(values.cbegin(), values.cbegin() + driven,
                            [&c](const auto &value) { return value.first == c.id; }))
                continue;
            // Each channel its own period and phase, so the views move visibly.
            const double wave = 0.5 + 0.45 * std::sin(seconds * (0.3 + 0.07 * double(i % 11)) + double(i));
            values.append({c.id, c.low + wave * (c.high - c.low)});
        }
        const quint64 now = quint64(clock.elapsed());
        const QByteArray message =
            compressed ? TelemetryFrames::lz4(now, values) : TelemetryFrames::plain(now, values);
        for (QWebSocket *socket : std::as_const(subscribers))
            socket->sendBinaryMessage(message);
    });
    ticker.start();
    return app.exec();
}
