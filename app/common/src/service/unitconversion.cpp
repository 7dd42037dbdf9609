/*
 * Loads units and the conversions between them from a database into hash tables, then answers
 * lookups from memory without further queries. Each loader builds local tables and moves them into
 * the members only after its rows are read, so a query that fails to prepare or execute leaves the
 * earlier content in place. Lookups by unit pair all go through conversionFactor, and a missing
 * pair shows up as a null pointer, an empty optional or a zero adjustment.
 */
#include "unitconversion.h"
#include "logcategories.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

UnitConversion::UnitConversion(QObject *parent) : QObject(parent) {}

bool UnitConversion::load(const QSqlDatabase &db)
{
    // When the units fail to load, the conversions are not attempted and keep their earlier
    // content.
    if (!loadUnits(db))
        return false;
    return loadConversions(db);
}

bool UnitConversion::loadUnits(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // The rows are walked once from first to last, so the driver need not keep earlier ones for
    // going back.
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("select id, symbol from units")) || !query.exec()) {
        qCInfo(lcRegistry) << query.lastError();
        return false;
    }
    QHash<int, QString> units;
    // Column positions are looked up once here, rather than by name for every row.
    const int idColumn = query.record().indexOf(QStringLiteral("id"));
    const int symbolColumn = query.record().indexOf(QStringLiteral("symbol"));
    while (query.next())
        units.insert(query.value(idColumn).toInt(), query.value(symbolColumn).toString());
    m_units = std::move(units);
    return true;
}

bool UnitConversion::loadConversions(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("select from_unit, to_unit, offset_pre_multiply, multiplier, "
                                      "offset_post_multiply, precision_adjust from unit_conversions_all")) ||
        !query.exec()) {
        qCInfo(lcRegistry) << query.lastError();
        return false;
    }
    const QSqlRecord record = query.record();
    const int fromColumn = record.indexOf(QStringLiteral("from_unit"));
    const int toColumn = record.indexOf(QStringLiteral("to_unit"));
    const int preColumn = record.indexOf(QStringLiteral("offset_pre_multiply"));
    const int multiplierColumn = record.indexOf(QStringLiteral("multiplier"));
    const int postColumn = record.indexOf(QStringLiteral("offset_post_multiply"));
    const int precisionColumn = record.indexOf(QStringLiteral("precision_adjust"));
    QHash<int, QSet<int>> conversions;
    QHash<std::pair<int, int>, UnitConversionFactor> factors;
    while (query.next()) {
        const int from = static_cast<int>(query.value(fromColumn).toUInt());
        const int to = static_cast<int>(query.value(toColumn).toUInt());
        UnitConversionFactor factor;
        factor.offset_pre_multiply = query.value(preColumn).toDouble();
        factor.offset_post_multiply = query.value(postColumn).toDouble();
        factor.multiplier = query.value(multiplierColumn).toDouble();
        factor.precision_adjust = query.value(precisionColumn).toInt();
        // A zero multiplier would turn every value into the offset: not a usable conversion.
        if (factor.multiplier == 0.0)
            continue;
        // Both tables are filled from the same row after the multiplier test, so every target
        // listed for a unit has a factor. If a pair occurs twice, the later factor replaces the
        // earlier one and the set is unchanged.
        conversions[from].insert(to);
        factors.insert(std::pair(from, to), factor);
    }
    m_conversions = std::move(conversions);
    m_conversionFactors = std::move(factors);
    return true;
}

QStringList UnitConversion::allUnits() const
{
    // The order is that of the hash, not of the database, and a symbol shared by two ids appears
    // twice.
    return m_units.values();
}

std::optional<UnitConversionFactor> UnitConversion::findConversion(int fromUnitId, int toUnitId) const
{
    if (const UnitConversionFactor *factor = conversionFactor(fromUnitId, toUnitId))
        return *factor;
    return std::nullopt;
}

std::optional<double> UnitConversion::convert(int fromUnitId, int toUnitId, double value) const
{
    // Pairs are directional: a row from 1 to 2 does not serve 2 to 1. Equal ids get no special
    // case either, so without a row of their own they yield nullopt, not the value unchanged.
    if (const UnitConversionFactor *factor = conversionFactor(fromUnitId, toUnitId))
        return factor->apply(value);
    return std::nullopt;
}

int UnitConversion::precisionAdjust(int fromUnitId, int toUnitId) const
{
    const UnitConversionFactor *factor = conversionFactor(fromUnitId, toUnitId);
    // A 0 can mean either no adjustment or no such conversion; findConversion tells the two apart.
    return factor ? factor->precision_adjust : 0;
}

int UnitConversion::unitIdForSymbol(const QString &symbol) const
{
    // The table is keyed by id, so this is a linear scan with an exact, case-sensitive match. If
    // several units share the symbol, hash order decides which id is returned.
    for (auto it = m_units.cbegin(); it != m_units.cend(); ++it) {
        if (it.value() == symbol)
            return it.key();
    }
    return -1;
}

void UnitConversion::dump() const
{
    qCInfo(lcRegistry) << "Unit Conversion Info";
    qCInfo(lcRegistry) << "\nAll Units";
    for (auto it = m_units.cbegin(); it != m_units.cend(); ++it)
        qCInfo(lcRegistry) << it.key() << it.value();
    qCInfo(lcRegistry) << "\nAll Available Conversion";
    for (auto it = m_conversions.cbegin(); it != m_conversions.cend(); ++it)
        qCInfo(lcRegistry) << it.key() << it.value();
    qCInfo(lcRegistry) << "\nConversion Factors";
    for (auto it = m_conversionFactors.cbegin(); it != m_conversionFactors.cend(); ++it) {
        // The values are logged in the column order of the query: pre-offset, multiplier,
        // post-offset, precision.
        const UnitConversionFactor &f = it.value();
        qCInfo(lcRegistry) << it.key().first << it.key().second << f.offset_pre_multiply << f.multiplier
                           << f.offset_post_multiply << f.precision_adjust;
    }
}
