#pragma once

#include "corvakid.h"

#include <QMap>
#include <QString>

#include <cstdint>

// The registry's record of one channel or event: what its source defines plus
// the effective values that the user's preferences produce.
struct ChannelInfo
{
    static constexpr double twoPi = 6.283185307179586;

    CorvakId::Raw id = 0;
    QString name;
    QString abbreviation;
    QString spare;
    uint32_t baseUnitsId = 0;
    uint32_t unitsId = 0;
    uint32_t overrideUnitsId = 0;
    QString baseUnits;
    QString units;
    QString quantity;
    bool isEvent = false;
    bool isString = false;
    bool isRuntime = true;
    QString category;
    QString color;
    int databaseDecPlaces = 0;
    int decPlaces = 0;
    int decPlacesOffset = 0;
    double displayMin = 0;
    double displayMax = 100;
    double warningMin = 0;
    double warningMax = 100;
    bool neverStale = false;
    bool interpolate = false;
    double lowpassFrequencyHz = 0;
    double lowpassFrequencyOverrideHz = 0;
    double lowpassFilterHz = 0;
    double lowpassTimeConstant = 0;
    QString variableName;
    QMap<int, QString> enumeration;
    int accessLevel = 0;

    // A NaN counts as "not 0" in both rules, as the comparison "!= 0" gives.
    static double effectiveLowpassHz(double overrideHz, double databaseHz)
    {
        return overrideHz != 0 ? overrideHz : databaseHz;
    }
    static double timeConstantFor(double filterHz) { return filterHz != 0 ? 1.0 / (filterHz * twoPi) : 0.0; }

    // Recomputes lowpassFilterHz and lowpassTimeConstant from the two frequencies.
    void updateLowpass()
    {
        lowpassFilterHz = effectiveLowpassHz(lowpassFrequencyOverrideHz, lowpassFrequencyHz);
        lowpassTimeConstant = timeConstantFor(lowpassFilterHz);
    }
};
