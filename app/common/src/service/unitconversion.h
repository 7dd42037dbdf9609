/*
 * Holds three tables: unit symbols by id, the reachable target units by source id, and the
 * conversion factors by (from, to) pair. A load has to come before the lookups, which until then
 * find nothing.
 */
#pragma once

#include "unitconversionfactor.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QSqlDatabase;

// The units of the channel database and the conversions between them.
class UnitConversion : public QObject
{
    Q_OBJECT
public:
    explicit UnitConversion(QObject *parent = nullptr);

    bool load(const QSqlDatabase &db);
    bool loadUnits(const QSqlDatabase &db);
    bool loadConversions(const QSqlDatabase &db);

    QStringList allUnits() const;
    // Returns an empty set for an unknown unit or one without conversions.
    QSet<int> conversionsFrom(int fromUnitId) const { return m_conversions.value(fromUnitId); }
    // Pointer into the table (no copy): valid until the next load.
    const UnitConversionFactor *conversionFactor(int fromUnitId, int toUnitId) const
    {
        // constFind neither inserts a missing pair nor detaches the table, which would move the
        // entries that returned pointers refer to.
        const auto it = m_conversionFactors.constFind(std::pair(fromUnitId, toUnitId));
        return it == m_conversionFactors.cend() ? nullptr : &it.value();
    }
    std::optional<UnitConversionFactor> findConversion(int fromUnitId, int toUnitId) const;
    std::optional<double> convert(int fromUnitId, int toUnitId, double value) const;
    int precisionAdjust(int fromUnitId, int toUnitId) const;
    // An unknown id gives a null string.
    QString unitSymbol(int unitId) const { return m_units.value(unitId); }
    int unitIdForSymbol(const QString &symbol) const;

    void dump() const;

private:
    QHash<int, QString> m_units;
    // Filled together with m_conversionFactors and replaced with it, so the two stay in step.
    QHash<int, QSet<int>> m_conversions;
    QHash<std::pair<int, int>, UnitConversionFactor> m_conversionFactors;
};
