/*
 * Turns a channel's display properties into a JSON object and back, and registers the types with
 * Qt's meta-type system while the binary is being loaded. Both directions use the same keys, so a
 * key changed in one must change in the other. The variable name is in neither, and reading leaves
 * it as it was.
 */
#include "channelproperties.h"

QJsonObject ChannelProperties::toJson() const
{
    // HexRgb writes #RRGGBB, so a colour's transparency is not stored: red at half alpha is saved
    // as #ff0000.
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("abbreviation"), abbreviation},
                       {QStringLiteral("units"), units},
                       {QStringLiteral("color"), color.name(QColor::HexRgb)},
                       {QStringLiteral("quantity"), quantity},
                       {QStringLiteral("category"), category},
                       {QStringLiteral("decPlaces"), decPlaces},
                       {QStringLiteral("displayMin"), displayMin},
                       {QStringLiteral("displayMax"), displayMax},
                       {QStringLiteral("warningMin"), warningMin},
                       {QStringLiteral("warningMax"), warningMax},
                       {QStringLiteral("interpolate"), interpolate}};
}

void ChannelProperties::fromJson(const QJsonObject &json)
{
    // A missing key, or one of the wrong type, overwrites the field with the default given here,
    // so an object without decPlaces yields 0 decimals rather than the 3 of a new record.
    name = json.value(QLatin1String("name")).toString();
    abbreviation = json.value(QLatin1String("abbreviation")).toString();
    units = json.value(QLatin1String("units")).toString();
    quantity = json.value(QLatin1String("quantity")).toString();
    category = json.value(QLatin1String("category")).toString();
    decPlaces = json.value(QLatin1String("decPlaces")).toInt(0);
    displayMin = json.value(QLatin1String("displayMin")).toDouble(0);
    displayMax = json.value(QLatin1String("displayMax")).toDouble(0);
    warningMin = json.value(QLatin1String("warningMin")).toDouble(0);
    warningMax = json.value(QLatin1String("warningMax")).toDouble(0);
    interpolate = json.value(QLatin1String("interpolate")).toBool(true);
    const QColor stored = QColor::fromString(json.value(QLatin1String("color")).toString());
    if (stored.isValid())
        color = stored;
}

void ChannelProperties::registerTypes()
{
    // Qt iterates and edits a registered QMap through its built-in associative
    // meta-container; only the alias needs naming.
    qRegisterMetaType<ChannelProperties>("ChannelProperties");
    qRegisterMetaType<ChannelIdToProperties>("ChannelIdToProperties");
}

namespace {
void registerChannelPropertiesAtStartUp()
{
    ChannelProperties::registerTypes();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerChannelPropertiesAtStartUp)
