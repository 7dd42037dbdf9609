/*
 * Builds the default axes and series lists of a plot, merges their changes into one updated
 * signal, and converts the setup to JSON text and back. Saving and loading walk the Qt properties
 * of each axis and series, so a property added to those classes joins the text without a change
 * here. Loading works in place: it writes into the present axes and entries, and adds or drops
 * entries only to match the text. Axes and lists can be null, so each use checks them first.
 */
#include "plotconfig.h"

#include "plotaxisconfig.h"
#include "plotseriesconfig.h"
#include "propertyassign.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>

namespace {

// Fixed lengths of the x and y lists; load() ignores an array of another length.
constexpr int xSeriesCount = 1;
constexpr int ySeriesCount = 8;

// One member per property declared by the object's own class, under its name.
QJsonObject propertiesToJson(const QObject *object)
{
    QJsonObject json;
    const QMetaObject *meta = object->metaObject();
    // Starting at propertyOffset() skips inherited properties, such as the objectName of QObject.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        json.insert(QString::fromLatin1(property.name()), QJsonValue::fromVariant(property.read(object)));
    }
    return json;
}

// Writes the members that name a property; a value that does not convert to the
// property's type leaves it alone.
void propertiesFromJson(QObject *object, const QJsonObject &json)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The loop runs over the properties, not the members, so unknown members in the text are
        // ignored.
        const auto member = json.constFind(QString::fromLatin1(property.name()));
        if (member == json.constEnd())
            continue;
        QVariant value = member->toVariant();
        // Numbers arrive from JSON in another type than, say, the quint32 of majorDivisions, and
        // are converted first. A text such as "abc" fails to convert there, and the property keeps
        // its value.
        if (value.isValid() && value.metaType() != property.metaType() && !value.convert(property.metaType()))
            continue;
        // For an axis this runs the property's setter, so a changed value is signalled as usual.
        property.write(object, value);
    }
}

QJsonArray seriesToJson(const PlotSeriesConfigs *list)
{
    QJsonArray array;
    if (list) {
        for (const PlotSeriesConfig *series : list->records())
            array.append(propertiesToJson(series));
    }
    return array;
}

} // namespace

PlotConfig::PlotConfig(QObject *parent)
    : QObject(parent), m_xAxis(new PlotAxisConfig(this)), m_yAxis(new PlotAxisConfig(this)),
      m_zAxis(new PlotAxisConfig(this)), m_xSeries(new PlotSeriesConfigs(this)),
      m_ySeries(new PlotSeriesConfigs(this)), m_zSeries(new PlotSeriesConfigs(this))
{
    // The first axes are set in the initializer list without a change signal, so they are followed
    // by hand.
    followAxis(m_xAxis);
    followAxis(m_yAxis);
    followAxis(m_zAxis);
    // An axis set later is followed too; the one it replaced stays connected.
    connect(this, &PlotConfig::xAxisChanged, this, &PlotConfig::followAxis);
    connect(this, &PlotConfig::yAxisChanged, this, &PlotConfig::followAxis);
    connect(this, &PlotConfig::zAxisChanged, this, &PlotConfig::followAxis);

    m_xSeries->resizeRecords(xSeriesCount, [this] { return makeSeries(m_xSeries); });
    m_ySeries->resizeRecords(ySeriesCount, [this] { return makeSeries(m_ySeries); });
    for (int row = 0; row < xSeriesCount; ++row)
        m_xSeries->setRowRoleData(row, QStringLiteral("xSeries"), QStringLiteral("tag"));
    for (int row = 0; row < ySeriesCount; ++row)
        m_ySeries->setRowRoleData(row, QStringLiteral("ySeries"), QStringLiteral("tag"));

    // Only dataChanged is followed, not a model reset, so load() has to announce resized lists
    // itself.
    for (PlotSeriesConfigs *list : {m_xSeries, m_ySeries, m_zSeries})
        connect(list, &QAbstractItemModel::dataChanged, this, &PlotConfig::updated);
    connect(this, &PlotConfig::scaleAllYSeriesOffFirstChannelChanged, this, &PlotConfig::updated);
}

PlotConfig::~PlotConfig() = default;

void PlotConfig::followAxis(PlotAxisConfig *axis)
{
    // The setters accept null, and the change signal then brings it here.
    if (axis)
        connect(axis, &PlotAxisConfig::updated, this, &PlotConfig::updated);
}

// The list frees its entries; as their parent it is their only owner, also when
// it belongs to another configuration.
PlotSeriesConfig *PlotConfig::makeSeries(PlotSeriesConfigs *list)
{
    return new PlotSeriesConfig(list);
}

bool PlotConfig::set_title(const QString &title)
{
    return assignProperty(this, m_title, title, &PlotConfig::titleChanged);
}

bool PlotConfig::set_xAxis(PlotAxisConfig *xAxis)
{
    return assignProperty(this, m_xAxis, xAxis, &PlotConfig::xAxisChanged);
}

bool PlotConfig::set_yAxis(PlotAxisConfig *yAxis)
{
    return assignProperty(this, m_yAxis, yAxis, &PlotConfig::yAxisChanged);
}

bool PlotConfig::set_zAxis(PlotAxisConfig *zAxis)
{
    return assignProperty(this, m_zAxis, zAxis, &PlotConfig::zAxisChanged);
}

bool PlotConfig::set_xSeries(PlotSeriesConfigs *xSeries)
{
    return assignProperty(this, m_xSeries, xSeries, &PlotConfig::xSeriesChanged);
}

bool PlotConfig::set_ySeries(PlotSeriesConfigs *ySeries)
{
    return assignProperty(this, m_ySeries, ySeries, &PlotConfig::ySeriesChanged);
}

bool PlotConfig::set_zSeries(PlotSeriesConfigs *zSeries)
{
    return assignProperty(this, m_zSeries, zSeries, &PlotConfig::zSeriesChanged);
}

bool PlotConfig::set_scaleAllYSeriesOffFirstChannel(bool scaleAllYSeriesOffFirstChannel)
{
    return assignProperty(this, m_scaleAllYSeriesOffFirstChannel, scaleAllYSeriesOffFirstChannel,
                          &PlotConfig::scaleAllYSeriesOffFirstChannelChanged);
}

// The title is not part of the text.
QString PlotConfig::save()
{
    QJsonObject json;
    // A null axis is saved as an empty object, which changes nothing when loaded.
    const QJsonObject noAxis;
    json.insert(QStringLiteral("xAxis"), m_xAxis ? propertiesToJson(m_xAxis) : noAxis);
    json.insert(QStringLiteral("yAxis"), m_yAxis ? propertiesToJson(m_yAxis) : noAxis);
    json.insert(QStringLiteral("zAxis"), m_zAxis ? propertiesToJson(m_zAxis) : noAxis);
    json.insert(QStringLiteral("xSeries"), seriesToJson(m_xSeries));
    json.insert(QStringLiteral("ySeries"), seriesToJson(m_ySeries));
    json.insert(QStringLiteral("zSeries"), seriesToJson(m_zSeries));
    json.insert(QStringLiteral("scaleAllYSeriesOffFirstChannel"), m_scaleAllYSeriesOffFirstChannel);
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

bool PlotConfig::load(QString config)
{
    // Malformed text gives a null document, and a top-level array such as [] is not an object;
    // both are refused here.
    const QJsonDocument document = QJsonDocument::fromJson(config.toUtf8());
    if (!document.isObject())
        return false;
    const QJsonObject json = document.object();

    const std::pair<const char *, PlotAxisConfig *> axes[] = {
        {"xAxis", m_xAxis}, {"yAxis", m_yAxis}, {"zAxis", m_zAxis}};
    for (const auto &[key, axis] : axes) {
        if (axis)
            propertiesFromJson(axis, json.value(QLatin1String(key)).toObject());
    }

    // A missing member reads as an empty array, whose size 0 fails the check, so the x and y lists
    // then stay as they are.
    const QJsonArray xElements = json.value(QStringLiteral("xSeries")).toArray();
    if (xElements.size() == xSeriesCount)
        applySeries(m_xSeries, xElements);
    const QJsonArray yElements = json.value(QStringLiteral("ySeries")).toArray();
    if (yElements.size() == ySeriesCount)
        applySeries(m_ySeries, yElements);
    // No length check here: the z list takes the length of the array, and a missing member empties
    // it.
    applySeries(m_zSeries, json.value(QStringLiteral("zSeries")).toArray());

    // Unlike an axis property, a missing flag is not kept but set to false.
    set_scaleAllYSeriesOffFirstChannel(
        json.value(QStringLiteral("scaleAllYSeriesOffFirstChannel")).toBool(false));
    // Steps above may already have emitted updated with the setup half loaded; this last one comes
    // when everything is in place.
    emit updated();
    return true;
}

// Entries keep what the text does not name, their tag included. Existing entries
// take their values first and new ones as they are made, all before the list's
// reset ends, so a view reading after the reset sees the loaded values.
void PlotConfig::applySeries(PlotSeriesConfigs *list, const QJsonArray &elements)
{
    if (!list)
        return;
    const int count = int(elements.size());
    // With 3 entries and 5 elements, kept is 3: entries 0 to 2 are rewritten, and the callback
    // makes entries 3 and 4, with next starting at 3. With 5 entries and 2 elements, kept is 2 and
    // no new entry is needed.
    const int kept = qMin(count, int(list->rowCount()));
    for (int i = 0; i < kept; ++i)
        propertiesFromJson(list->recordAt(i), elements.at(i).toObject());
    int next = kept;
    // next advances once per call, so the callback must run once for each new entry, in row order.
    list->resizeRecords(count, [list, &elements, &next] {
        PlotSeriesConfig *series = makeSeries(list);
        propertiesFromJson(series, elements.at(next++).toObject());
        return series;
    });
}

void PlotConfig::notifyPlotsOfChange()
{
    // For callers that wrote a property straight on a series object, which updated does not
    // follow.
    emit updated();
}

PlotSeriesConfig *PlotConfig::getXSeriesConfig(int index)
{
    // Null when the list is gone; the index is passed on unchecked.
    return m_xSeries ? m_xSeries->recordAt(index) : nullptr;
}

PlotSeriesConfig *PlotConfig::getYSeriesConfig(int index)
{
    return m_ySeries ? m_ySeries->recordAt(index) : nullptr;
}
