#pragma once

#include "gpxpoint.h"

#include <QObject>
#include <QString>
#include <QVariantList>

class QXmlStreamReader;

// Reads the waypoints, route points and track points of a GPX file, in
// document order, keeping position, name, kind and the extension description.
// A failure gives an empty list and leaves its text in lastError().
class GpxFileParser : public QObject
{
    Q_OBJECT
public:
    explicit GpxFileParser(QObject *parent = nullptr);

    // A local path or a file URL.
    Q_INVOKABLE QVariantList parseGpxFile(QString filePath);
    Q_INVOKABLE QString lastError() const { return m_lastError; }

    QVariantList parseGpx(const QString &text);

private:
    enum Kind
    {
        Waypoint,
        RoutePoint,
        TrackPoint,
    };
    void readRoute(QXmlStreamReader &reader, int &counter, QVariantList &points);
    void readTrack(QXmlStreamReader &reader, int &counter, QVariantList &points);
    bool parsePoint(QXmlStreamReader &reader, Kind kind, int counter, QVariantList &points);
    QVariantList fail(const QString &error);

    QString m_lastError;
};
