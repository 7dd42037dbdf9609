// A small telemetry service for trying the program by hand, making the
// README's screenshot and measuring the running program: it accepts
// subscriptions on 127.0.0.1 and pushes one update of the first N data
// channels of a channel database at a fixed rate, each channel a slow wave
// across its display range.
//
//   telemetrypeer [--port P] [--channels N] [--rate HZ] [--lz4] [--database FILE]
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

#include <cmath>
#include <cstdio>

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
    options.addOptions({port, channelCount, rate, lz4, database});
    options.process(app);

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
        TelemetryFrames::Channels values;
        values.reserve(channels.size());
        for (qsizetype i = 0; i < channels.size(); ++i) {
            const Channel &c = channels[i];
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
