#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// One point of a GPX file as the track map shows it.
class GpxPoint
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double lat MEMBER lat)
    Q_PROPERTY(double lon MEMBER lon)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString description MEMBER description)
public:
    QString name;
    double lat = 0;
    double lon = 0;
    QString type; // "waypoint", "routepoint" or "trackpoint"
    QString description;

    bool operator==(const GpxPoint &) const = default;
};

Q_DECLARE_METATYPE(GpxPoint)
