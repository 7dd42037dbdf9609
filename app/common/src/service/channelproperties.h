/*
 * Holds how one channel is shown: its texts, colour, decimals, ranges and drawing mode. The fields
 * are plain members that QML reads and writes as gadget properties, and the set_ methods assign
 * the same members without checks. There is no change signal, so whoever edits a copy has to store
 * it back where it came from. JSON conversion and equality both leave variableName out, so two
 * records that differ just there count as equal. registerTypes makes the record and the map from
 * channel id to record known by name at run time.
 */
#pragma once

#include "corvakid.h"

#include <QColor>
#include <QJsonObject>
#include <QMap>
#include <QMetaType>
#include <QString>

// Display properties of one channel as a value type for QVariant and QML.
class ChannelProperties
{
    // A gadget has properties and invokable methods but no signals and no object identity, which
    // is what lets the record be copied freely.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString abbreviation MEMBER abbreviation)
    Q_PROPERTY(QString units MEMBER units)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString quantity MEMBER quantity)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(int decPlaces MEMBER decPlaces)
    Q_PROPERTY(double displayMin MEMBER displayMin)
    Q_PROPERTY(double displayMax MEMBER displayMax)
    Q_PROPERTY(double warningMin MEMBER warningMin)
    Q_PROPERTY(double warningMax MEMBER warningMax)
    Q_PROPERTY(bool interpolate MEMBER interpolate)
    Q_PROPERTY(QString variableName MEMBER variableName)

public:
    QString name;
    QString abbreviation;
    QString units;
    QColor color;
    QString quantity;
    QString category;
    int decPlaces = 3;
    double displayMin = 0;
    double displayMax = 0;
    double warningMin = 0;
    double warningMax = 0;
    bool interpolate = true;
    QString variableName;

    Q_INVOKABLE void set_name(const QString &value) { name = value; }
    Q_INVOKABLE void set_abbreviation(const QString &value) { abbreviation = value; }
    Q_INVOKABLE void set_units(const QString &value) { units = value; }
    Q_INVOKABLE void set_color(const QColor &value) { color = value; }
    Q_INVOKABLE void set_quantity(const QString &value) { quantity = value; }
    Q_INVOKABLE void set_category(const QString &value) { category = value; }
    Q_INVOKABLE void set_decPlaces(int value) { decPlaces = value; }
    Q_INVOKABLE void set_displayMin(double value) { displayMin = value; }
    Q_INVOKABLE void set_displayMax(double value) { displayMax = value; }
    Q_INVOKABLE void set_warningMin(double value) { warningMin = value; }
    Q_INVOKABLE void set_warningMax(double value) { warningMax = value; }
    Q_INVOKABLE void set_interpolate(bool value) { interpolate = value; }
    Q_INVOKABLE void set_variableName(const QString &value) { variableName = value; }

    QJsonObject toJson() const;
    // Reads every field but variableName; "color" is restored when it names a valid colour.
    void fromJson(const QJsonObject &json);

    // The variable name takes no part; NaN ranges make a record unequal to itself.
    friend bool operator==(const ChannelProperties &a, const ChannelProperties &b)
    {
        // QColor's own comparison includes alpha and colour model, so a half-transparent red that
        // went through toJson and fromJson comes back opaque and compares unequal.
        return a.name == b.name && a.abbreviation == b.abbreviation && a.units == b.units &&
               a.color == b.color && a.quantity == b.quantity && a.category == b.category &&
               a.decPlaces == b.decPlaces && a.displayMin == b.displayMin && a.displayMax == b.displayMax &&
               a.warningMin == b.warningMin && a.warningMax == b.warningMax && a.interpolate == b.interpolate;
    }
    // Defined through operator== so the two cannot disagree, NaN included.
    friend bool operator!=(const ChannelProperties &a, const ChannelProperties &b) { return !(a == b); }

    // Registers the record and the "ChannelIdToProperties" map with the type system.
    static void registerTypes();
};

using ChannelIdToProperties = QMap<CorvakId, ChannelProperties>;

// Lets QVariant hold the record; it has to follow the complete class.
Q_DECLARE_METATYPE(ChannelProperties)
