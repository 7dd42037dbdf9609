/*
 * Keeps the registry of channels, events, units and enums and answers lookups by id. Fixed entries
 * come from a device's SQLite file joined with the user's preferences, a second file attached as
 * prefs; user entries come from protobuf messages. Both sides have a list, hashes from id and
 * variable name to row, and models, which have to be replaced together. A load opens the database,
 * then reads units, enums, channels and export flags, and ready is false meanwhile. Preference
 * setters write to prefs, read the result back and patch the loaded rows. The database work uses
 * Qt's process-wide default connection, apart from the debug query.
 */
#include "channelmanager.h"
#include "logcategories.h"

#include "channellistmodel.h"
#include "channelonlyfilter.h"
#include "channelproperties.h"
#include "corvakenum.h"
#include "enumlistmodel.h"
#include "enumparser.h"
#include "eventonlyfilter.h"
#include "listmodelconcatenator.h"
#include "messages.pb.h"
#include "persistentfilter.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStringListModel>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace {

// The row count at which sqlQuery stops fetching. The model fetches in batches and the bound is
// tested between them, so a result can end somewhat above it.
constexpr int maxDebugQueryRows = 100000;

// Shared by sqlQuery and SQLite's progress handler. It lives on sqlQuery's stack, so the handler
// has to be removed before that function returns.
struct DebugQueryDeadline
{
    QDeadlineTimer timer;
    bool expired = false;
};

// SQLite's progress handler: a non-zero result interrupts the running statement. expired is never
// reset here, so once the time is up each further call stops the statement too, and sqlQuery can
// see why it ended.
int stopAtDeadline(void *context)
{
    auto *deadline = static_cast<DebugQueryDeadline *>(context);
    deadline->expired = deadline->expired || deadline->timer.hasExpired();
    return deadline->expired ? 1 : 0;
}
const QString setupFailedMessage =
    QStringLiteral("Unable to load channels. Please try writing to a device, reading back and then saving.");

// The statements that create the preference tables (kept exactly as stored in the schema).
const char *const preferenceTables[] = {
    "CREATE TABLE IF NOT EXISTS prefs.units_override (     channel_base_id INTEGER PRIMARY KEY"
    "                             NOT NULL,     units_id         INTEGER NOT NULL )",
    "CREATE TABLE IF NOT EXISTS prefs.lowpass_filter_override (channel_base_id INTEGER PRIMARY KEY NOT NULL, "
    "lowpass_frequency_hz REAL NOT NULL )",
    "CREATE TABLE IF NOT EXISTS prefs.decimal_places_override (channel_base_id INTEGER PRIMARY KEY NOT NULL, "
    "dec_places_offset INTEGER NOT NULL )",
    "CREATE TABLE IF NOT EXISTS prefs.export_enabled (channel_id INTEGER PRIMARY KEY NOT NULL )",
};

// The free debug query may only read: statements are checked as SQLite compiles them.
int debugQueryAuthorizer(void *, int action, const char *first, const char *, const char *, const char *)
{
    // SQLite asks once for each action that a statement needs: a plain select asks for SELECT and
    // then READ for the columns it uses. One denial makes the statement fail to compile, so it
    // never starts. INSERT, ATTACH or a transaction ends in the default case.
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_PRAGMA: {
        static const QSet<QByteArray> readOnlyPragmas = {"table_info",       "table_xinfo",   "table_list",
                                                         "index_list",       "index_info",    "index_xinfo",
                                                         "foreign_key_list", "database_list", "user_version"};
        return first && readOnlyPragmas.contains(QByteArray(first).toLower()) ? SQLITE_OK : SQLITE_DENY;
    }
    default:
        return SQLITE_DENY;
    }
}

// Takes the raw SQLite handle out of Qt's driver, for the authorizer and the progress handler,
// which Qt does not wrap. Null when the driver's handle is of another type.
sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant stores the pointer itself, so constData() points at a sqlite3 pointer and has to
    // be read through once.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// A count from a file or from QML, summed without overflow.
int clampedSum(qint64 a, qint64 b)
{
    // The sum is made in 64 bits: 2147483647 + 1 gives 2147483647 here, where an int would
    // overflow.
    return int(std::clamp<qint64>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The decimal places a channel's values are shown with: the database's and the
// user's offset summed, never more than a double can show (the formatter
// asserts on huge precisions); a negative count passes through.
int shownDecPlaces(const ChannelInfo &c)
{
    // max_digits10 is 17 for the usual 64-bit double: 3 places with an offset of 20 give 17, and 1
    // with an offset of -2 gives -1.
    return std::min(clampedSum(c.decPlaces, c.decPlacesOffset), std::numeric_limits<double>::max_digits10);
}

// SQL null and text that is no number give 0, which the loaders take as no id or no override.
// Going through 64 bits keeps ids of 2^31 and above, which toInt would refuse.
uint32_t readId(const QVariant &value)
{
    return static_cast<uint32_t>(value.toLongLong());
}

// The device's texts are bounded where they are read: the windows lay out
// whatever they are given, and one name of a megabyte stalls them.
constexpr qsizetype maxChannelTextLength = 256;

// Cuts text to the bound, and before a surrogate pair the bound would split;
// true when it cut.
bool cutToBound(QString &text)
{
    if (text.size() <= maxChannelTextLength)
        return false;
    qsizetype length = maxChannelTextLength;
    // If unit 255 is the first half of a pair, its second half lies past the bound. Keeping the
    // half would leave an invalid character, so 255 units stay instead of 256.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    text.truncate(length);
    return true;
}

// Cuts the shown texts of a channel read from the device and refuses a
// variable name past the bound (an identifier that lookups and the DBC export
// use cannot be cut); each is logged with the channel.
void boundTexts(ChannelInfo &c)
{
    // Collects the names of the cut fields, so that one channel gives one warning for them instead
    // of up to four.
    QStringList cut;
    const std::pair<QString *, const char *> texts[] = {{&c.name, "name"},
                                                        {&c.abbreviation, "abbreviation"},
                                                        {&c.baseUnits, "units"},
                                                        {&c.category, "category"}};
    for (const auto &[text, field] : texts) {
        if (cutToBound(*text))
            cut << QLatin1String(field);
    }
    const bool refused = c.variableName.size() > maxChannelTextLength;
    if (cut.isEmpty() && !refused)
        return;
    // Built after the cutting, so the name in the log line is bounded as well.
    const QString channel = QStringLiteral("0x%1 \"%2\":").arg(c.id, 8, 16, QLatin1Char('0')).arg(c.name);
    if (!cut.isEmpty())
        qCWarning(lcRegistry).noquote() << "Channel" << channel << cut.join(QStringLiteral(", ")) << "cut to"
                                        << maxChannelTextLength << "characters";
    if (refused) {
        qCWarning(lcRegistry).noquote() << "Channel" << channel << "variable name longer than"
                                        << maxChannelTextLength << "characters, left empty";
        c.variableName.clear();
    }
}

// One write to the preferences with its named values; false, with the error
// logged, when it fails.
bool writePreferences(const QString &statement, std::initializer_list<std::pair<QString, QVariant>> values)
{
    // Relies on the default connection with prefs attached, as setupDatabase leaves it. The values
    // are bound rather than written into the statement, so quotes in a unit name do no harm.
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(statement);
    for (const auto &[name, value] : values)
        query.bindValue(name, value);
    if (query.exec())
        return true;
    qCInfo(lcRegistry) << query.lastError();
    return false;
}

} // namespace

// The registry that last added the default connection, or null. Two registries share that
// connection, and this tells the destructor whether it may close it.
const ChannelManager *ChannelManager::s_connectionOwner = nullptr;

// Prepares models, paths and the language; no database is opened before the first load. The debug
// connection is named after the object's address, so registries alive at the same time do not
// share one.
ChannelManager::ChannelManager(const QString &tablePrefix, const QString &locale, QObject *parent)
    : ChannelManagerCommon(parent), m_fixedChannelsAndEvents(new ChannelListModel(this)),
      m_fixedChannels(new ChannelOnlyFilter(this)), m_fixedEvents(new EventOnlyFilter(this)),
      m_persistentChannels(new PersistentFilter(this)), m_userChannelsAndEvents(new ChannelListModel(this)),
      m_userChannels(new ChannelOnlyFilter(this)), m_userEvents(new EventOnlyFilter(this)),
      m_allChannelsAndEvents(new ListModelConcatenator(this)), m_allChannels(new ListModelConcatenator(this)),
      m_allEvents(new ListModelConcatenator(this)), m_allUnits(new QStringListModel(this)),
      m_fixedEnums(new EnumListModel(this)), m_userEnums(new EnumListModel(this)),
      m_queryResult(new QSqlQueryModel(this)),
      m_debugQueryConnection(QStringLiteral("corvak_channel_debug_query_%1").arg(quintptr(this), 0, 16)),
      m_tablePrefix(tablePrefix)
{
    // Referenced here so that the static library keeps the record's registration.
    ChannelProperties::registerTypes();

    // The prefix becomes part of statements: only identifier characters are safe there.
    static const QRegularExpression safePrefix(QStringLiteral("^[A-Za-z0-9_]*$"));
    // An empty prefix is valid and makes the view plain "base". An invalid one does not stop
    // construction; channelView() is then empty and the loaders refuse.
    m_tablePrefixValid = safePrefix.match(tablePrefix).hasMatch();
    if (!m_tablePrefixValid)
        qCWarning(lcRegistry) << "Invalid channel table prefix, no channels will load:" << tablePrefix;

    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_channelsDatabaseFilePath = dataFolder + QStringLiteral("/device/channels.db");
    m_preferencesDatabaseFilePath = dataFolder + QStringLiteral("/channels-prefs.db");
    m_language = languageCodeForLocale(locale);
    // Created now because replaceFile writes channels.db into it, and QSaveFile does not create
    // folders.
    const QString deviceFolder = dataFolder + QStringLiteral("/device");
    if (!QDir(deviceFolder).exists())
        QDir().mkpath(deviceFolder);

    // The filters and concatenations are wired once. A load then has to replace the two base
    // models alone, and the others follow their sources.
    m_fixedChannels->setSourceModel(m_fixedChannelsAndEvents);
    m_fixedEvents->setSourceModel(m_fixedChannelsAndEvents);
    m_persistentChannels->setSourceModel(m_fixedChannelsAndEvents);
    m_userChannels->setSourceModel(m_userChannelsAndEvents);
    m_userEvents->setSourceModel(m_userChannelsAndEvents);
    // In the three concatenations the fixed entries are added first, so they stand above the
    // user's.
    m_allChannelsAndEvents->addSourceModel(m_fixedChannelsAndEvents);
    m_allChannelsAndEvents->addSourceModel(m_userChannelsAndEvents);
    m_allChannels->addSourceModel(m_fixedChannels);
    m_allChannels->addSourceModel(m_userChannels);
    m_allEvents->addSourceModel(m_fixedEvents);
    m_allEvents->addSourceModel(m_userEvents);
}

ChannelManager::~ChannelManager()
{
    // This connection belongs to the object alone, so it goes whoever owns the default one.
    closeDebugQueryConnection();
    // The default connection is shared: only the registry that opened it last closes it.
    if (s_connectionOwner == this) {
        closeDatabase();
        s_connectionOwner = nullptr;
    }
}

// ---- lookups and queries ------------------------------------------------------------------------

const ChannelInfo *ChannelManager::channelInfo(CorvakId::Raw id) const
{
    // The id's user bit picks the side, so a user id is never searched for among the fixed
    // channels. The returned pointer leads into the list and must not be kept across a load.
    const bool user = id & CorvakId::userBit;
    const QHash<uint32_t, int> &rows = user ? m_userChannelRows : m_fixedChannelRows;
    const QList<ChannelInfo> &infos = user ? m_userChannelInfos : m_fixedChannelInfos;
    if (rows.isEmpty())
        return nullptr;
    const auto it = rows.constFind(id);
    // The row hashes are replaced before the list, so a row is checked against the list's size
    // before it is used.
    if (it == rows.cend() || it.value() < 0 || it.value() >= infos.size())
        return nullptr;
    return &infos.at(it.value());
}

// An unknown id still gives a readable text, with its base id and index, so a list can show it.
QString ChannelManager::name(CorvakId::Raw id)
{
    if (const ChannelInfo *c = channelInfo(id))
        return c->name;
    const CorvakId cid(id);
    return QStringLiteral("Unknown - %1 %2").arg(cid.baseId()).arg(cid.index());
}

QString ChannelManager::variableName(CorvakId::Raw id)
{
    const ChannelInfo *c = channelInfo(id);
    return c ? c->variableName : QString();
}

// Tries the readings in order: text for a string channel, the associated enum, the channel's own
// enumeration, and last the number. An unknown channel gives the value as text, without unit or
// rounding.
QString ChannelManager::displayValue(CorvakId::Raw id, QVariant value, bool convertUnits)
{
    if (id & CorvakId::stringBit)
        return value.toString();
    const ChannelInfo *c = channelInfo(id);
    if (!c)
        return value.toString();
    // The association is looked up by channel id and names an enum of either side. If the enum or
    // the value is missing, nothing is returned here and the channel's own enumeration gets its
    // turn.
    if (!m_enumAssociations.isEmpty()) {
        const auto association = m_enumAssociations.constFind(id);
        if (association != m_enumAssociations.cend()) {
            const uint32_t enumId = association.value();
            const auto &enums = CorvakEnum(enumId).isUser() ? m_userEnumValues : m_fixedEnumValues;
            const auto values = enums.constFind(enumId);
            if (values != enums.cend()) {
                const auto name = values->constFind(value.toInt());
                if (name != values->cend())
                    return name.value();
            }
        }
    }
    // A channel with an enumeration never gets as far as the number: a value 7 without a name
    // gives "Unknown: 7".
    if (!c->enumeration.isEmpty()) {
        const auto name = c->enumeration.constFind(value.toInt());
        if (name != c->enumeration.cend())
            return name.value();
        return QStringLiteral("Unknown: ") + value.toString();
    }
    double x = value.toDouble();
    // The value arrives in the base unit. With convertUnits false it stays there, though the
    // decimal places are still those of the displayed unit.
    if (convertUnits && c->baseUnitsId != c->unitsId) {
        if (const UnitConversionFactor *f = m_unitConversion.conversionFactor(c->baseUnitsId, c->unitsId))
            x = f->apply(x);
    }
    return QString::number(x, 'F', shownDecPlaces(*c));
}

QString ChannelManager::units(CorvakId::Raw id)
{
    const ChannelInfo *c = channelInfo(id);
    return c ? c->units : QString();
}

int ChannelManager::decPlaces(CorvakId::Raw id)
{
    const ChannelInfo *c = channelInfo(id);
    return c ? shownDecPlaces(*c) : 0;
}

// Converts from the base unit to the displayed one. An unknown channel, a channel shown in its
// base unit and a missing factor all return the number unchanged.
double ChannelManager::value(CorvakId::Raw id, double rawValue)
{
    const ChannelInfo *c = channelInfo(id);
    if (!c || c->baseUnitsId == c->unitsId)
        return rawValue;
    const UnitConversionFactor *f = m_unitConversion.conversionFactor(c->baseUnitsId, c->unitsId);
    return f ? f->apply(rawValue) : rawValue;
}

// The way back from value(). It looks up the factor for the opposite direction instead of
// inverting the first, so that conversion must be in the table itself.
double ChannelManager::rawValue(CorvakId::Raw id, double value)
{
    const ChannelInfo *c = channelInfo(id);
    if (!c || c->baseUnitsId == c->unitsId)
        return value;
    const UnitConversionFactor *f = m_unitConversion.conversionFactor(c->unitsId, c->baseUnitsId);
    return f ? f->apply(value) : value;
}

AccessLevel::Level ChannelManager::accessLevel(CorvakId::Raw id)
{
    const ChannelInfo *c = channelInfo(id);
    return c ? static_cast<AccessLevel::Level>(c->accessLevel) : AccessLevel::All;
}

// Converts from the base unit to any named unit, whatever unit the user has chosen for display.
// Unlike value() it returns NaN for an unknown channel, symbol or conversion, so the caller can
// tell a failure from a number.
double ChannelManager::valueInUnit(CorvakId::Raw id, double value, const QString &unitSymbol) const
{
    const ChannelInfo *c = channelInfo(id);
    const int to = m_unitConversion.unitIdForSymbol(unitSymbol);
    if (!c || to < 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (c->baseUnitsId == uint32_t(to))
        return value;
    const UnitConversionFactor *f = m_unitConversion.conversionFactor(c->baseUnitsId, to);
    return f ? f->apply(value) : std::numeric_limits<double>::quiet_NaN();
}

// Lists the base unit first, then the units it converts to. An unknown channel gives an empty
// list, a channel without conversions a list of one.
QStringList ChannelManager::availableUnits(CorvakId::Raw id)
{
    const ChannelInfo *c = channelInfo(id);
    if (!c)
        return {};
    QStringList symbols{m_unitConversion.unitSymbol(c->baseUnitsId)};
    for (int to : m_unitConversion.conversionsFrom(c->baseUnitsId))
        symbols.append(m_unitConversion.unitSymbol(to));
    return symbols;
}

// Expects the raw CorvakEnum id, as the name maps use it, not the plain number from the database.
// User enums get a suffix so that they can be told from fixed ones of the same name.
QString ChannelManager::enumName(uint32_t enumId)
{
    const auto fixed = m_fixedEnumNames.constFind(enumId);
    if (fixed != m_fixedEnumNames.cend())
        return fixed.value();
    const auto user = m_userEnumNames.constFind(enumId);
    if (user != m_userEnumNames.cend())
        return user.value() + QStringLiteral(" (User)");
    return QStringLiteral("Unknown Enum: %1").arg(enumId);
}

// Matches the whole name, with its case. The fixed channels are searched first, so they win when a
// user channel has the same variable name; 0 means not found.
CorvakId::Raw ChannelManager::findChannelIdByVariableName(QString variableName)
{
    if (variableName.isEmpty())
        return 0;
    const std::pair<const QList<ChannelInfo> *, const QHash<QString, int> *> lists[] = {
        {&m_fixedChannelInfos, &m_fixedVariableNameRows}, {&m_userChannelInfos, &m_userVariableNameRows}};
    for (const auto &[channels, rows] : lists) {
        const int row = rows->value(variableName, -1);
        if (row >= 0 && row < channels->size())
            return channels->at(row).id;
    }
    return 0;
}

double ChannelManager::lowpassFilterHz(const CorvakId &id) const
{
    const ChannelInfo *c = channelInfo(id.raw());
    return c ? c->lowpassFilterHz : 0.0;
}

// In seconds, as ChannelFilter::filter takes it: a cut-off of 10 Hz gives 1 / (10 * 2 pi), about
// 0.016. An unknown channel gives 0, which the filter takes as no filtering.
double ChannelManager::lowpassTimeConstant(const CorvakId &id) const
{
    const ChannelInfo *c = channelInfo(id.raw());
    return c ? c->lowpassTimeConstant : 0.0;
}

bool ChannelManager::neverStale(CorvakId id) const
{
    const ChannelInfo *c = channelInfo(id.raw());
    return c && c->neverStale;
}

// Hands out a copy, so a caller may keep it while the conversion table is loaded again. No value
// means that numbers are shown as they are.
std::optional<UnitConversionFactor> ChannelManager::unitConversionFactor(CorvakId id) const
{
    const ChannelInfo *c = channelInfo(id.raw());
    if (!c || c->baseUnitsId == c->unitsId)
        return std::nullopt;
    if (const UnitConversionFactor *f = m_unitConversion.conversionFactor(c->baseUnitsId, c->unitsId))
        return *f;
    return std::nullopt;
}

// ---- loading ------------------------------------------------------------------------------------

QString ChannelManager::languageCodeForLocale(const QString &locale)
{
    // Each code is searched for anywhere in the locale and the first hit wins, so the order counts
    // if a string contains two. zh_CN gives "zh"; pt_BR contains none of them and falls back to
    // "en".
    static const char *const codes[] = {"en", "ja", "es", "zh", "fr", "de"};
    for (const char *code : codes) {
        if (locale.contains(QLatin1String(code)))
            return QString::fromLatin1(code);
    }
    return QStringLiteral("en");
}

// The language is a condition of the channel query, so a change reloads everything. Going from
// fr_FR to fr_CA is no change, as both give "fr".
void ChannelManager::setLanguage(const QString &locale)
{
    const QString code = languageCodeForLocale(locale);
    if (code == m_language)
        return;
    m_language = code;
    loadFixedChannelsFromDatabaseFile();
}

// Signals real changes alone: a load from new bytes sets false twice, and the second time emits
// nothing.
void ChannelManager::setReady(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    emit readyChanged(ready);
}

// The view that the channel statements read: prefix "x_" gives "x_base". The name is written into
// SQL text, so an invalid prefix gives an empty string, and the override queries check for that.
QString ChannelManager::channelView() const
{
    return m_tablePrefixValid ? m_tablePrefix + "base" : QString();
}

// Asks without side effects: contains() comes first because database() warns about an unknown
// name, and the false keeps database() from opening a closed connection.
bool ChannelManager::defaultConnectionOpen() const
{
    if (!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        return false;
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen();
}

void ChannelManager::closeDebugQueryConnection()
{
    if (QSqlDatabase::contains(m_debugQueryConnection)) {
        // The model's query uses the connection. It has to go before removeDatabase(), which warns
        // about a connection still in use and leaves its queries unusable.
        m_queryResult->clear();
        QSqlDatabase::database(m_debugQueryConnection, false).close();
        QSqlDatabase::removeDatabase(m_debugQueryConnection);
    }
}

// Closes both connections, because the debug connection holds the same files open. It comes before
// a file is replaced. The default connection stays registered until setupDatabase removes it.
void ChannelManager::closeDatabase()
{
    closeDebugQueryConnection();
    if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
}

void ChannelManager::loadFixedChannelsFromDatabaseFile()
{
    // If the set-up fails, ready stays false and the channels loaded before remain in the lists.
    setReady(false);
    if (!setupDatabase()) {
        qCInfo(lcRegistry) << "Failed to setup database";
        emit userErrorMessage(setupFailedMessage);
        return;
    }
    // The units come first: applyUnitOverrides further down needs both the factors and the symbols
    // to decide what each channel shows.
    loadUnitConversions();
    m_allUnits->setStringList(m_unitConversion.allUnits());
    loadFixedEnums();
    QList<ChannelInfo> channels = loadChannelsFromDatabase();
    applyUnitOverrides(channels);
    // Both hashes are built from the local list before it is moved away, and row numbers count in
    // that list's order. applyUnitOverrides must have run by then, since the list goes to the
    // model as it stands.
    m_fixedChannelRows = rowsById(channels);
    m_fixedVariableNameRows = rowsByVariableName(channels);
    m_fixedChannelsAndEvents->replaceChannels(&m_fixedChannelInfos, std::move(channels));
    // The export flags are read before the signal, so that whoever reacts to it already finds
    // them.
    loadExportEnabled();
    emit channelPropertiesChanged();
    setReady(true);
}

// Opens the channels file as the default connection and attaches the preferences. True means that
// every later step can rely on both and on the four preference tables; any failure ends the set-up
// at once.
bool ChannelManager::setupDatabase()
{
    qCInfo(lcRegistry) << "Setting up database" << m_channelsDatabaseFilePath;
    // The old connection is closed and removed first, since the name is used again below and the
    // files may have been replaced in between.
    closeDatabase();
    const QString defaultName = QLatin1String(QSqlDatabase::defaultConnection);
    QSqlDatabase::removeDatabase(defaultName);

    // Opening a missing file would create an empty database that later starts would keep.
    const QFileInfo file(m_channelsDatabaseFilePath);
    if (!file.isFile() || file.size() == 0) {
        qCInfo(lcRegistry) << "Failed to open database : " << m_channelsDatabaseFilePath
                           << "(missing or empty)";
        return false;
    }
    // SQLite would take a "-journal" beside a file that is no database for its
    // own and delete it: files that are none are never opened.
    if (!isSqliteDatabaseFile(m_channelsDatabaseFilePath) ||
        !holdsNoForeignFile(m_preferencesDatabaseFilePath)) {
        qCInfo(lcRegistry) << "Failed to open database : " << m_channelsDatabaseFilePath
                           << m_preferencesDatabaseFilePath << "(not a database)";
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), defaultName);
    // Taken over before opening: even if that fails, the connection under this name is now this
    // object's, and the former owner's destructor has to leave it alone.
    s_connectionOwner = this;
    db.setDatabaseName(m_channelsDatabaseFilePath);
    if (!db.open()) {
        qCInfo(lcRegistry) << "Failed to open database : " << m_channelsDatabaseFilePath << db.lastError();
        return false;
    }
    // SQLite reads the file at the first access rather than when it is opened. Counting the schema
    // forces that read, so a damaged file is found here and not in a later load.
    QSqlQuery query(db);
    // The file comes from a device: its views and triggers must not call risky functions.
    if (!query.exec(QStringLiteral("PRAGMA trusted_schema=OFF")) ||
        !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        qCInfo(lcRegistry) << "Failed to open database : " << m_channelsDatabaseFilePath << query.lastError();
        db.close();
        return false;
    }
    query.finish();
    // ATTACH creates the preferences file if there is none. The path is bound as a value, so
    // quotes in a folder name cannot break the statement.
    if (!query.prepare(QStringLiteral("ATTACH DATABASE :path AS prefs"))) {
        qCInfo(lcRegistry) << "Prefs attach failed" << query.lastQuery() << query.lastError();
        return false;
    }
    query.bindValue(QStringLiteral(":path"), m_preferencesDatabaseFilePath);
    if (!query.exec()) {
        qCInfo(lcRegistry) << "Prefs attach failed" << query.lastQuery() << query.lastError();
        return false;
    }
    // Runs at every set-up: existing tables are left as they are, and a new or emptied file gets
    // the full set, which the channel query's joins depend on.
    for (const char *statement : preferenceTables) {
        if (!query.exec(QString::fromLatin1(statement))) {
            qCInfo(lcRegistry) << "Prefs create table failed" << query.lastQuery() << query.lastError();
            return false;
        }
    }
    return true;
}

void ChannelManager::loadUnitConversions()
{
    if (QFileInfo::exists(m_channelsDatabaseFilePath))
        m_unitConversion.load(QSqlDatabase::database());
}

void ChannelManager::loadFixedEnums()
{
    // Emptied before anything is read, so that these maps hold no enums of the previous file if
    // the table is missing or a query fails.
    m_fixedEnumValues.clear();
    m_fixedEnumNames.clear();
    m_fixedEnumShortNames.clear();

    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='enums'"))) {
        qCInfo(lcRegistry) << "Failed to check for enums table:" << query.lastError();
        return;
    }
    // A file without this table is valid; its channels then load without fixed enums.
    if (!query.next()) {
        qCInfo(lcRegistry) << "Enums table does not exist in database";
        return;
    }
    qCInfo(lcRegistry) << "Enums table found, querying data...";
    if (!query.exec(QStringLiteral("SELECT id, name, definition FROM enums"))) {
        qCInfo(lcRegistry) << "Failed to load enums from database:" << query.lastError();
        return;
    }
    int count = 0;
    while (query.next()) {
        const uint32_t id = readId(query.value(0));
        const QString name = query.value(1).toString().trimmed();
        const QString definition = query.value(2).toString().trimmed();
        // Id 0 and an enum without a definition are left out: neither could give a value a name.
        if (id == 0 || definition.isEmpty()) {
            qCInfo(lcRegistry) << "Skipping enum with ID" << id << "(empty definition)";
            continue;
        }
        EnumValues values;
        EnumValues shortNames;
        for (const EnumParser::Entry &entry : EnumParser::parse(definition)) {
            values.insert(entry.value, entry.name);
            if (!entry.shortName.isEmpty())
                shortNames.insert(entry.value, entry.shortName);
        }
        // The key carries the side along with the number, so fixed enum 5 and user enum 5 stay
        // apart where associations refer to them.
        const uint32_t key = CorvakEnum::fixed(id).raw();
        m_fixedEnumValues.insert(key, values);
        if (!shortNames.isEmpty())
            m_fixedEnumShortNames.insert(key, shortNames);
        // A nameless enum is listed by its plain database number, as "Enum 5".
        m_fixedEnumNames.insert(key, name.isEmpty() ? QStringLiteral("Enum %1").arg(id) : name);
        ++count;
    }
    qCInfo(lcRegistry) << "Loaded" << count << "fixed enums from database";
    m_fixedEnums->setEnums(m_fixedEnumValues, m_fixedEnumNames, m_fixedEnumShortNames);
    qCInfo(lcRegistry) << "Fixed enums model updated with" << m_fixedEnums->rowCount() << "items";
}

// Finds out what the file offers, then builds and runs a matching select. Any failure gives a
// wholly empty list; a query that worked gives at least the NO CHANNEL row.
QList<ChannelInfo> ChannelManager::loadChannelsFromDatabase()
{
    QElapsedTimer timer;
    timer.start();
    qCInfo(lcRegistry) << "Loading new channels" << m_tablePrefix;
    if (!m_tablePrefixValid) {
        qCInfo(lcRegistry) << "Invalid channel table prefix" << m_tablePrefix;
        return {};
    }
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    // Three answers are possible: an error ends the load, while false is a normal file without
    // translations.
    const std::optional<bool> translated = hasTranslatedView(query);
    if (!translated)
        return {};
    qCInfo(lcRegistry) << "Channel database supports translations" << *translated;
    const std::optional<OptionalColumns> columns = optionalColumns(query);
    if (!columns)
        return {};
    if (!runChannelSelect(query, *translated, *columns))
        return {};
    QList<ChannelInfo> channels = readChannelRows(query, columns->neverStale);
    qCInfo(lcRegistry) << "Loaded New Database in" << timer.elapsed() << "number of channels"
                       << channels.size();
    return channels;
}

std::optional<bool> ChannelManager::hasTranslatedView(QSqlQuery &query) const
{
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='view'"))) {
        qCInfo(lcRegistry) << "Failed to get view data" << query.lastError();
        return std::nullopt;
    }
    // With prefix "x_" the view searched for is "x_base_tr". The names are compared here, with
    // their case.
    const QString translatedView = m_tablePrefix + QStringLiteral("base_tr");
    while (query.next()) {
        if (query.value(0).toString() == translatedView)
            return true;
    }
    return false;
}

std::optional<ChannelManager::OptionalColumns> ChannelManager::optionalColumns(QSqlQuery &query) const
{
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(channelView()))) {
        qCInfo(lcRegistry) << query.lastError();
        return std::nullopt;
    }
    // The columns are those of the untranslated view, even if the translated one is read.
    // channelSelectStatement therefore also takes translated as a sign that access_level and the
    // low-pass override can be used.
    OptionalColumns columns;
    const int nameColumn = query.record().indexOf(QStringLiteral("name"));
    while (query.next()) {
        const QString column = query.value(nameColumn).toString();
        columns.accessLevel |= column == QLatin1String("access_level");
        columns.lowpass |= column == QLatin1String("lowpass_frequency_hz");
        columns.neverStale |= column == QLatin1String("never_stale");
    }
    return columns;
}

// Assembles the select with %1 standing for the view. The aliases are the names by which
// readChannelRows finds its columns, so the two have to change together.
QString ChannelManager::channelSelectStatement(bool translated, const OptionalColumns &columns) const
{
    QString statement = QStringLiteral(
        "select %1.qualified_id, %1.name, %1.abbreviation, %1.units, %1.units_id, %1.dec_places, "
        "%1.interpolate, %1.lowpass_frequency_hz, %1.is_event, %1.is_string, %1.is_runtime, %1.display_min, "
        "%1.display_max, %1.warning_min, %1.warning_max, ");
    // Asked for only if present, as naming a missing column would make the whole statement fail.
    if (columns.neverStale)
        statement += QStringLiteral("%1.never_stale, ");
    statement += QStringLiteral("%1.category, %1.quantity, %1.variable_name, %1.enumeration_text, "
                                "prefs.units_override.units_id override_units_id, "
                                "prefs.decimal_places_override.dec_places_offset dec_places_offset, ");
    // The condition is accessLevel or translated, as || binds tighter than ?:. Otherwise a
    // constant 0 takes the place, so that the result has this column in either case.
    statement += columns.accessLevel || translated ? QStringLiteral("%1.access_level")
                                                   : QStringLiteral("0 as access_level");
    statement += QStringLiteral(", ");
    statement += columns.lowpass || translated
                     ? QStringLiteral(
                           "prefs.lowpass_filter_override.lowpass_frequency_hz lowpass_frequency_override_hz")
                     : QStringLiteral("0 as lowpass_frequency_override_hz");
    // Left joins keep the channels without a preference, whose override columns are then null. The
    // join is on base_id, so one stored override applies to all channels of that base.
    statement += QStringLiteral(
        " from %1 LEFT JOIN prefs.units_override on %1.base_id = prefs.units_override.channel_base_id "
        "LEFT JOIN prefs.lowpass_filter_override on %1.base_id = "
        "prefs.lowpass_filter_override.channel_base_id");
    statement += QStringLiteral(" LEFT JOIN prefs.decimal_places_override on %1.base_id = "
                                "prefs.decimal_places_override.channel_base_id");
    if (translated)
        statement += QStringLiteral(" where %1.language_code = :language_code");
    statement.replace(QStringLiteral("%1"),
                      translated ? m_tablePrefix + QStringLiteral("base_tr") : channelView());
    return statement;
}

bool ChannelManager::runChannelSelect(QSqlQuery &query, bool translated, const OptionalColumns &columns) const
{
    const QString statement = channelSelectStatement(translated, columns);
    if (!query.prepare(statement)) {
        qCInfo(lcRegistry) << statement;
        qCInfo(lcRegistry) << query.lastError();
        return false;
    }
    // The placeholder is in the translated statement alone. There it picks one language; without
    // it a channel would come once per language.
    if (translated)
        query.bindValue(QStringLiteral(":language_code"), m_language);
    if (!query.exec()) {
        qCInfo(lcRegistry) << query.lastQuery();
        qCInfo(lcRegistry) << query.lastError();
        return false;
    }
    return true;
}

QList<ChannelInfo> ChannelManager::readChannelRows(QSqlQuery &query, bool hasNeverStale)
{
    QList<ChannelInfo> channels;
    // Row 0 is an entry for no channel, with id 0. Database rows whose id reads as 0 are skipped
    // below, so none can take its place in the id hash.
    ChannelInfo placeholder;
    placeholder.name = QStringLiteral("NO CHANNEL");
    placeholder.abbreviation = placeholder.name;
    channels.append(placeholder);

    // The column numbers are looked up once, not again for each row. never_stale gets -1 if it was
    // not selected, which the loop tests before it reads.
    const QSqlRecord record = query.record();
    const auto column = [&record](const char *name) { return record.indexOf(QLatin1String(name)); };
    const int cId = column("qualified_id"), cName = column("name"), cAbbreviation = column("abbreviation"),
              cUnits = column("units"), cUnitsId = column("units_id"), cDecPlaces = column("dec_places"),
              cInterpolate = column("interpolate"), cLowpass = column("lowpass_frequency_hz"),
              cEvent = column("is_event"), cString = column("is_string"), cRuntime = column("is_runtime"),
              cDisplayMin = column("display_min"), cDisplayMax = column("display_max"),
              cWarningMin = column("warning_min"), cWarningMax = column("warning_max"),
              cNeverStale = hasNeverStale ? column("never_stale") : -1, cCategory = column("category"),
              cQuantity = column("quantity"), cVariable = column("variable_name"),
              cEnumeration = column("enumeration_text"), cOverrideUnits = column("override_units_id"),
              cOffset = column("dec_places_offset"), cAccess = column("access_level"),
              cLowpassOverride = column("lowpass_frequency_override_hz");
    while (query.next()) {
        ChannelInfo c;
        c.id = readId(query.value(cId));
        if (c.id == 0)
            continue;
        c.name = query.value(cName).toString().trimmed();
        c.abbreviation = query.value(cAbbreviation).toString().trimmed();
        c.baseUnits = query.value(cUnits).toString().trimmed();
        c.quantity = query.value(cQuantity).toString().trimmed();
        c.category = query.value(cCategory).toString().trimmed();
        c.variableName = query.value(cVariable).toString().trimmed();
        c.baseUnitsId = readId(query.value(cUnitsId));
        // A channel without an override gives null, which reads as 0; unitApplies takes that as no
        // override. The null decimal offset becomes 0 in the same way.
        c.overrideUnitsId = readId(query.value(cOverrideUnits));
        c.isEvent = query.value(cEvent).toBool();
        c.isString = query.value(cString).toBool();
        c.isRuntime = query.value(cRuntime).toBool();
        c.databaseDecPlaces = query.value(cDecPlaces).toInt();
        c.decPlacesOffset = query.value(cOffset).toInt();
        c.displayMin = query.value(cDisplayMin).toDouble();
        c.displayMax = query.value(cDisplayMax).toDouble();
        c.warningMin = query.value(cWarningMin).toDouble();
        c.warningMax = query.value(cWarningMax).toDouble();
        c.neverStale = cNeverStale >= 0 && query.value(cNeverStale).toBool();
        c.interpolate = query.value(cInterpolate).toBool();
        c.lowpassFrequencyHz = query.value(cLowpass).toDouble();
        c.lowpassFrequencyOverrideHz = query.value(cLowpassOverride).toDouble();
        // Comes after both frequencies, since it works from them. A missing override has been read
        // as 0, so the database's frequency is used.
        c.updateLowpass();
        c.enumeration = EnumParser::toMap(query.value(cEnumeration).toString().trimmed());
        c.accessLevel = query.value(cAccess).toInt();
        // Comes after the id, the texts and the variable name are set: it cuts or clears them and
        // names the channel in its warnings.
        boundTexts(c);
        channels.append(std::move(c));
    }
    return channels;
}

// False for 0, for the base unit itself and for a unit without a conversion. In these cases
// setDisplayedUnit falls back to the base unit.
bool ChannelManager::unitApplies(const ChannelInfo &channel, uint32_t unitId) const
{
    return unitId != 0 && unitId != channel.baseUnitsId &&
           m_unitConversion.conversionFactor(channel.baseUnitsId, unitId) != nullptr;
}

// Sets unit, symbol and decimal places together, so that they fit each other. An override that
// does not apply is ignored here but stays in overrideUnitsId.
void ChannelManager::setDisplayedUnit(ChannelInfo &c, uint32_t overrideUnitsId) const
{
    if (unitApplies(c, overrideUnitsId)) {
        c.unitsId = overrideUnitsId;
        c.units = m_unitConversion.unitSymbol(overrideUnitsId);
        // Starts from the database's places, not from the current ones, so repeated calls do not
        // add up: 1 place and an adjustment of 2 give 3 each time. An adjustment of -2 gives 0,
        // not -1.
        c.decPlaces =
            std::max(0, clampedSum(c.databaseDecPlaces,
                                   m_unitConversion.precisionAdjust(c.baseUnitsId, overrideUnitsId)));
    } else {
        c.unitsId = c.baseUnitsId;
        // The symbol comes from the unit table here too, and not from the text stored with the
        // channel.
        c.units = m_unitConversion.unitSymbol(c.baseUnitsId);
        c.decPlaces = c.databaseDecPlaces;
    }
}

// Needed for channels without an override as well, since it alone fills in the displayed unit and
// decimal places. User channels have no stored override and so get their base unit.
void ChannelManager::applyUnitOverrides(QList<ChannelInfo> &channels) const
{
    for (ChannelInfo &c : channels)
        setDisplayedUnit(c, c.overrideUnitsId);
}

void ChannelManager::loadExportEnabled()
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT channel_id FROM prefs.export_enabled"))) {
        qCInfo(lcRegistry) << "Failed to get exported channels" << query.lastError();
        return;
    }
    // Collected aside and moved in at the end, so a failed query keeps the former set.
    QSet<uint32_t> exported;
    while (query.next())
        exported.insert(readId(query.value(0)));
    m_exportedChannels = std::move(exported);
}

QHash<uint32_t, int> ChannelManager::rowsById(const QList<ChannelInfo> &channels)
{
    QHash<uint32_t, int> rows;
    rows.reserve(channels.size());
    for (int row = 0; row < channels.size(); ++row)
        rows.insert(channels.at(row).id, row);
    return rows;
}

// Channels without a name are left out, which also covers the NO CHANNEL row. Here the first row
// with a name wins, unlike in rowsById.
QHash<QString, int> ChannelManager::rowsByVariableName(const QList<ChannelInfo> &channels)
{
    QHash<QString, int> rows;
    rows.reserve(channels.size());
    for (int row = 0; row < channels.size(); ++row) {
        const QString &name = channels.at(row).variableName;
        if (!name.isEmpty() && !rows.contains(name))
            rows.insert(name, row);
    }
    return rows;
}

// Keeps every row of an id that occurs more than once, where m_fixedChannelRows knows just the
// last. applyOverrides uses it so that all of them get the new value.
QMultiHash<uint32_t, int> ChannelManager::fixedRowsById() const
{
    QMultiHash<uint32_t, int> rows;
    rows.reserve(m_fixedChannelInfos.size());
    for (int row = 0; row < m_fixedChannelInfos.size(); ++row)
        rows.insert(m_fixedChannelInfos.at(row).id, row);
    return rows;
}

// ---- replacing files, debug query -----------------------------------------------------------------

bool ChannelManager::isSqliteDatabase(const QByteArray &data)
{
    // The length is given because the zero byte at the end belongs to SQLite's 16-byte header.
    // Shorter data is no database.
    return data.startsWith(QByteArrayView("SQLite format 3\0", 16));
}

// True where SQLite may create or open a database: nothing there, an empty file or a database. A
// folder gives false.
bool ChannelManager::holdsNoForeignFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists() || (file.isFile() && file.size() == 0))
        return true;
    return isSqliteDatabaseFile(path);
}

// Reads the header alone, so it costs the same for a large file. A file that cannot be opened
// counts as no database.
bool ChannelManager::isSqliteDatabaseFile(const QString &path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && isSqliteDatabase(file.read(16));
}

// Puts data in the place of a database file. The callers close the connections first, as an open
// one would go on working with the old file. On false the old file is still there.
bool ChannelManager::replaceFile(const QString &path, const QByteArray &data)
{
    // The path may come from QML: only a database (or a new or empty file) is
    // written over, and only a database's journals are ours to remove.
    if (!holdsNoForeignFile(path)) {
        qCInfo(lcRegistry) << "Not replacing a file that is no database" << path;
        return false;
    }
    // Has to be asked before the commit: afterwards the path holds the new data and tells nothing
    // about the old file.
    const bool oldIsDatabase = isSqliteDatabaseFile(path);
    // Written beside the old file and renamed over it: a failed write keeps the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCInfo(lcRegistry) << "Failed to replace database file" << path << file.errorString();
        return false;
    }
    // A short write counts as a failure, for example on a full disk. The rename happens in
    // commit(), so until then the old file is untouched.
    if (file.write(data) != data.size() || !file.commit()) {
        qCInfo(lcRegistry) << "Failed to replace database file" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    // A journal left by the old database would be rolled back into the new one and corrupt it.
    if (oldIsDatabase) {
        for (const char *suffix : {"-journal", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
    }
    return true;
}

void ChannelManager::loadFixedChannelsFromDatabaseData(QByteArray fileData)
{
    qCInfo(lcRegistry) << "Loading fixed channels from database";
    // Checked before anything is closed, so wrong data leaves the running registry as it is.
    if (!isSqliteDatabase(fileData)) {
        qCInfo(lcRegistry) << "Not a channel database, the current one is kept" << fileData.size() << "bytes";
        return;
    }
    setReady(false);
    closeDatabase();
    // A refused or failed replacement leaves the old file in place, and the load below then opens
    // that one again. The reload is therefore needed in both cases, as the connection is closed.
    replaceFile(m_channelsDatabaseFilePath, fileData);
    loadFixedChannelsFromDatabaseFile();
}

void ChannelManager::loadPreferencesFromDatabaseData(QByteArray fileData)
{
    // Empty bytes start afresh; anything else must be a database, or the preferences would be lost.
    if (!fileData.isEmpty() && !isSqliteDatabase(fileData)) {
        qCInfo(lcRegistry) << "Not a preferences database, the current one is kept" << fileData.size()
                           << "bytes";
        return;
    }
    // Both files hang on one connection, so changing the preferences means closing and reloading
    // the channels too. setupDatabase creates the tables anew if the file is now empty.
    closeDatabase();
    replaceFile(m_preferencesDatabaseFilePath, fileData);
    loadFixedChannelsFromDatabaseFile();
}

void ChannelManager::setPreferencesDatabaseFromBytes(QByteArray data)
{
    loadPreferencesFromDatabaseData(data);
}

// Reads the file as it lies on disk. One that cannot be opened gives an empty array, the same as
// an empty file.
QByteArray ChannelManager::getPreferencesDatabaseAsBytes()
{
    QFile file(m_preferencesDatabaseFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray ChannelManager::getChannelsDatabaseAsBytes() const
{
    QFile file(m_channelsDatabaseFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A file that cannot be read is ignored, while an empty one resets the preferences, as
// loadPreferencesFromDatabaseData takes empty bytes as a fresh start.
void ChannelManager::readPreferencesFromFile(QUrl filepath)
{
    QFile file(filepath.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    loadPreferencesFromDatabaseData(file.readAll());
}

void ChannelManager::writePreferencesToFile(QUrl filepath)
{
    // Read in full before the target is opened. The target is replaced at commit, so a failed
    // write keeps what was there.
    const QByteArray data = getPreferencesDatabaseAsBytes();
    QSaveFile file(filepath.toLocalFile());
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(data) != data.size() || !file.commit())
        qCInfo(lcRegistry) << "Failed to write preferences to" << filepath << file.errorString();
}

// Takes effect with the next load; a connection already open stays on the former file. The same
// goes for the preferences path below.
void ChannelManager::setChannelsDatabaseFilePath(QString filePath)
{
    m_channelsDatabaseFilePath = filePath;
}

void ChannelManager::setPreferencesDatabaseFilePath(QString filePath)
{
    m_preferencesDatabaseFilePath = filePath;
}

// Applies from the next sqlQuery on. QDeadlineTimer takes -1 as no limit and 0 as expired at once.
void ChannelManager::setDebugQueryTimeLimit(int milliseconds)
{
    m_debugQueryTimeLimitMs = milliseconds;
}

// Holds the outcome of the last debug query, "OK" included. The same text twice in a row emits
// nothing, so the signal does not mark each query.
void ChannelManager::setSqlError(const QString &error)
{
    if (m_sqlError == error)
        return;
    m_sqlError = error;
    emit sqlErrorChanged(error);
}

// Runs one statement and leaves its rows in m_queryResult and its outcome in the SQL error text.
// The connection is made at the first call and kept until closeDebugQueryConnection, which each
// load reaches through closeDatabase.
void ChannelManager::sqlQuery(QString query)
{
    // Emptied first, so that a refused statement does not leave the rows of the one before on
    // show.
    m_queryResult->clear();
    // The statement comes from QML: it runs on a read-only connection of its own that
    // refuses anything but reading, so it can neither write, drop nor attach.
    if (!isSqliteDatabaseFile(m_channelsDatabaseFilePath) ||
        !holdsNoForeignFile(m_preferencesDatabaseFilePath)) {
        setSqlError(QStringLiteral("Not a database"));
        return;
    }
    if (!QSqlDatabase::contains(m_debugQueryConnection)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_debugQueryConnection);
        db.setDatabaseName(m_channelsDatabaseFilePath);
        // Has to be set before open(), which is when the driver reads the options.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        sqlite3 *handle = nullptr;
        if (db.open()) {
            QSqlQuery setup(db);
            setup.exec(QStringLiteral("PRAGMA trusted_schema=OFF"));
            setup.exec(QStringLiteral("PRAGMA query_only=ON"));
            if (QFileInfo::exists(m_preferencesDatabaseFilePath)) {
                setup.prepare(QStringLiteral("ATTACH DATABASE :path AS prefs"));
                setup.bindValue(QStringLiteral(":path"), m_preferencesDatabaseFilePath);
                // Without the preferences the query can still read the channels, so a failed
                // attach is logged and the connection kept.
                if (!setup.exec())
                    qCInfo(lcRegistry) << "Prefs attach failed" << setup.lastQuery() << setup.lastError();
            }
            handle = sqliteHandle(db);
        }
        if (!handle || sqlite3_set_authorizer(handle, debugQueryAuthorizer, nullptr) != SQLITE_OK) {
            // The text is taken before close() and the reset, after which db no longer has it.
            const QString error =
                db.isOpen() ? QStringLiteral("Debug query connection unavailable") : db.lastError().text();
            db.close();
            // db is itself a reference to the connection and has to let go before
            // removeDatabase().
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_debugQueryConnection);
            setSqlError(error);
            return;
        }
    }
    // The query runs on the GUI thread: SQLite stops it once its time is up.
    DebugQueryDeadline deadline{QDeadlineTimer(m_debugQueryTimeLimitMs)};
    sqlite3 *handle = sqliteHandle(QSqlDatabase::database(m_debugQueryConnection));
    // SQLite calls the handler about every 1000 steps of its virtual machine. That also stops a
    // sort or a scan that yields no row for a long time, which the loop below could not.
    sqlite3_progress_handler(handle, 1000, stopAtDeadline, &deadline);
    m_queryResult->setQuery(query, QSqlDatabase::database(m_debugQueryConnection));
    // Read the whole result now: a half-read statement would hold a read lock that
    // blocks the registry's own preference writes. Huge results stop at a bound.
    while (m_queryResult->canFetchMore() && m_queryResult->rowCount() < maxDebugQueryRows &&
           !deadline.expired)
        m_queryResult->fetchMore();
    // Removed while deadline still exists; SQLite would otherwise call back with a pointer into a
    // stack frame that is gone.
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    // More rows waiting without an expired deadline means that the loop ended at the row bound.
    const bool cutAtRows = !deadline.expired && m_queryResult->canFetchMore();
    if (deadline.expired || cutAtRows) {
        // The rows read so far stay; the statement lets go of its lock.
        QSqlQuery statement = m_queryResult->query();
        // The copy shares the model's statement, so finishing it releases the lock of the model's
        // query too.
        statement.finish();
    }
    const QSqlError error = m_queryResult->lastError();
    // The deadline is reported before SQLite's error, since an interrupted statement leaves an
    // error of its own that says less.
    if (deadline.expired)
        setSqlError(QStringLiteral("Stopped after %1 ms, %2 rows read")
                        .arg(m_debugQueryTimeLimitMs)
                        .arg(m_queryResult->rowCount()));
    else if (cutAtRows)
        setSqlError(QStringLiteral("Cut at %1 rows").arg(m_queryResult->rowCount()));
    else
        setSqlError(error.isValid() ? error.text() : QStringLiteral("OK"));
}

// ---- preferences ------------------------------------------------------------------------------

void ChannelManager::storeUnitsOverride(uint32_t baseId, const QString &unitName)
{
    writePreferences(
        QStringLiteral(
            "INSERT INTO prefs.units_override (channel_base_id, units_id) SELECT :channel_base_id, id "
            "FROM units WHERE symbol=:unit_name ON CONFLICT(channel_base_id) DO UPDATE SET "
            "units_id=(SELECT id FROM units WHERE symbol=:unit_name)"),
        {{QStringLiteral(":channel_base_id"), baseId}, {QStringLiteral(":unit_name"), unitName}});
}

// Checks that the unit fits, stores it, reads the stored override back and patches the loaded
// rows. What is shown thus follows what the database holds, even if storing failed.
void ChannelManager::overrideChannelUnits(uint32_t baseId, const QString &unitName)
{
    if (!defaultConnectionOpen()) {
        qCInfo(lcRegistry) << "Channel database not open, unit override ignored" << baseId << unitName;
        return;
    }
    // Showing a unit that the value cannot be converted to would relabel an unconverted value.
    const int unitId = m_unitConversion.unitIdForSymbol(unitName);
    // One stored row serves all channels of a base id, so all of them are checked before anything
    // is written, and one that cannot convert refuses the whole change.
    for (const ChannelInfo &c : std::as_const(m_fixedChannelInfos)) {
        if (CorvakId(c.id).baseId() != baseId)
            continue;
        // The base unit passes, although unitApplies is false for it: storing it is the way back
        // to the base unit. An unknown symbol, with a negative id, passes too and then stores
        // nothing.
        if (unitId >= 0 && uint32_t(unitId) != c.baseUnitsId && !unitApplies(c, uint32_t(unitId))) {
            qCInfo(lcRegistry) << "No conversion to unit, override refused" << baseId << unitName;
            return;
        }
    }
    storeUnitsOverride(baseId, unitName);

    const QString view = channelView();
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1.qualified_id, prefs.units_override.units_id override_units_id from %1 "
                       "LEFT JOIN prefs.units_override on %1.base_id = prefs.units_override.channel_base_id "
                       "WHERE %1.base_id = :channel_base_id")
            .replace(QStringLiteral("%1"), view));
    query.bindValue(QStringLiteral(":channel_base_id"), baseId);
    // The view name is tested first, as without it the statement could not name a table.
    if (view.isEmpty() || !query.exec()) {
        qCInfo(lcRegistry) << query.lastError();
        return;
    }
    applyOverrides(
        query,
        [&](ChannelInfo &c) {
            // query stands on the row that applyOverrides has just fetched. The rows of one base
            // id get the same value, or 0 if there is none.
            const uint32_t overrideUnitsId = readId(query.value(1));
            const uint32_t old = c.overrideUnitsId;
            c.overrideUnitsId = overrideUnitsId;
            setDisplayedUnit(c, overrideUnitsId);
            return old != overrideUnitsId;
        },
        &ChannelManager::channelUnitsChanged);
}

// Compares the displayed units, so it also reaches channels that are already overridden. A channel
// without a conversion to the new unit keeps its old one.
void ChannelManager::overrideUnitForAll(const QString &oldUnitName, const QString &newUnitName)
{
    // Goes by row number because overrideChannelUnits changes the list's elements. The first hit
    // changes all rows of its base id, so the later ones no longer match and are not stored again.
    for (int row = 0; row < m_fixedChannelInfos.size(); ++row) {
        const ChannelInfo &c = m_fixedChannelInfos.at(row);
        if (c.units == oldUnitName)
            overrideChannelUnits(CorvakId(c.id).baseId(), newUnitName);
    }
}

void ChannelManager::overrideDecimalPlaces(uint32_t baseId, int decimalPlaces)
{
    // Stays the plain number if no fixed channel has this base id.
    int offset = decimalPlaces;
    for (const ChannelInfo &c : std::as_const(m_fixedChannelInfos)) {
        if (CorvakId(c.id).baseId() == baseId) {
            // The preference is a difference from the places that the displayed unit gives: with 3
            // places and 1 wanted, -2 is stored and 3 - 2 = 1 is shown. After a change of unit the
            // same difference applies to the new number.
            offset = clampedSum(decimalPlaces, -qint64(c.decPlaces));
            break;
        }
    }
    if (writePreferences(
            QStringLiteral(
                "INSERT INTO prefs.decimal_places_override (channel_base_id, dec_places_offset) "
                "SELECT :channel_base_id, :dec_places_offset ON CONFLICT(channel_base_id) DO UPDATE "
                "SET dec_places_offset=:dec_places_offset"),
            {{QStringLiteral(":channel_base_id"), baseId}, {QStringLiteral(":dec_places_offset"), offset}}))
        refreshDecimalPlacesOverrides();
}

// Deleting the row is enough: the refresh then reads null as an offset of 0 for this channel.
void ChannelManager::clearDecimalPlacesOverride(uint32_t baseId)
{
    if (writePreferences(
            QStringLiteral(
                "DELETE FROM prefs.decimal_places_override WHERE channel_base_id=:channel_base_id"),
            {{QStringLiteral(":channel_base_id"), baseId}}))
        refreshDecimalPlacesOverrides();
}

// Reads the offsets of all channels again, not just the changed one. The left join also returns
// channels without an override, so a deleted one is set back by the same path.
void ChannelManager::refreshDecimalPlacesOverrides()
{
    QSqlQuery query(QSqlDatabase::database());
    if (!selectFromChannelView(
            query,
            QStringLiteral(
                "SELECT %1.qualified_id, prefs.decimal_places_override.dec_places_offset dec_places_offset "
                "from %1 LEFT JOIN prefs.decimal_places_override on %1.base_id = "
                "prefs.decimal_places_override.channel_base_id")))
        return;
    applyOverrides(
        query,
        [&](ChannelInfo &c) {
            const int offset = query.value(1).toInt();
            // Compared before the assignment, so that the signal goes out for the channels whose
            // offset really changed.
            const bool changed = c.decPlacesOffset != offset;
            c.decPlacesOffset = offset;
            return changed;
        },
        &ChannelManager::channelDecimalPlacesChanged);
}

void ChannelManager::overrideLowpassFilterHz(uint32_t baseId, double frequencyHz)
{
    // Inserts the override or updates the one that is there, as channel_base_id is the table's
    // key. The loaded channels change in the refresh alone, and not at all if the write failed.
    if (writePreferences(QStringLiteral("INSERT INTO prefs.lowpass_filter_override (channel_base_id, "
                                        "lowpass_frequency_hz) SELECT :channel_base_id, "
                                        ":lowpass_frequency_hz ON CONFLICT(channel_base_id) DO UPDATE SET "
                                        "lowpass_frequency_hz=:lowpass_frequency_hz"),
                         {{QStringLiteral(":channel_base_id"), baseId},
                          {QStringLiteral(":lowpass_frequency_hz"), frequencyHz}}))
        refreshLowpassOverrides();
}

void ChannelManager::clearLowpassFilterOverride(uint32_t baseId)
{
    if (writePreferences(
            QStringLiteral(
                "DELETE FROM prefs.lowpass_filter_override WHERE channel_base_id=:channel_base_id"),
            {{QStringLiteral(":channel_base_id"), baseId}}))
        refreshLowpassOverrides();
}

// Removes the overrides of all channels with one statement, so one refresh serves them all.
void ChannelManager::resetAllLowpassFilters()
{
    if (writePreferences(QStringLiteral("DELETE FROM prefs.lowpass_filter_override"), {}))
        refreshLowpassOverrides();
}

void ChannelManager::refreshLowpassOverrides()
{
    QSqlQuery query(QSqlDatabase::database());
    if (!selectFromChannelView(
            query,
            QStringLiteral("SELECT %1.qualified_id, prefs.lowpass_filter_override.lowpass_frequency_hz "
                           "lowpass_frequency_override_hz from %1 LEFT JOIN "
                           "prefs.lowpass_filter_override on %1.base_id = "
                           "prefs.lowpass_filter_override.channel_base_id")))
        return;
    applyOverrides(
        query,
        [&](ChannelInfo &c) {
            // Null means that there is no override row, and the channel then goes back to the
            // frequency from the database.
            const bool isNull = query.isNull(1);
            const double overrideHz = isNull ? 0.0 : query.value(1).toDouble();
            // NaN on either side counts as a change, as "!=" gives.
            const bool changed = c.lowpassFrequencyOverrideHz != overrideHz;
            c.lowpassFrequencyOverrideHz = overrideHz;
            c.lowpassFilterHz = isNull ? c.lowpassFrequencyHz : overrideHz;
            // Derived from the effective frequency just set, so the two cannot drift apart.
            c.lowpassTimeConstant = ChannelInfo::timeConstantFor(c.lowpassFilterHz);
            return changed;
        },
        &ChannelManager::channelLowpassFilterChanged);
}

// Fills the view's name in for %1 and runs the statement. False, with the error logged, if there
// is no valid view or the query fails; the caller then leaves the loaded rows as they are.
bool ChannelManager::selectFromChannelView(QSqlQuery &query, QString statement) const
{
    const QString view = channelView();
    query.setForwardOnly(true);
    if (view.isEmpty() || !query.exec(statement.replace(QStringLiteral("%1"), view))) {
        qCInfo(lcRegistry) << query.lastError();
        return false;
    }
    return true;
}

// Walks the result, whose first column has to be the channel id, and lets update change each
// loaded row with that id. update reads the other columns from the same query, so it must capture
// the object passed here.
void ChannelManager::applyOverrides(QSqlQuery &query, const std::function<bool(ChannelInfo &)> &update,
                                    void (ChannelManager::*changed)(CorvakId))
{
    const QMultiHash<uint32_t, int> rows = fixedRowsById();
    while (query.next()) {
        const uint32_t id = readId(query.value(0));
        // A QMultiHash keeps equal keys next to each other, so the loop ends at the first other
        // key. An id that is not loaded is passed over.
        for (auto it = rows.constFind(id); it != rows.cend() && it.key() == id; ++it) {
            const bool rowChanged = update(m_fixedChannelInfos[it.value()]);
            // The model is told of each row that was visited, the channel signal just of a real
            // change.
            m_fixedChannelsAndEvents->notifyRowChanged(it.value());
            if (rowChanged)
                emit(this->*changed)(CorvakId(id));
        }
    }
}

void ChannelManager::setExportEnabled(CorvakId::Raw id, bool enabled)
{
    QSqlQuery query(QSqlDatabase::database());
    // A channel is exported if it has a row in the table. Enabling it twice is harmless because of
    // OR IGNORE, and disabling one without a row deletes nothing.
    query.prepare(enabled
                      ? QStringLiteral("INSERT OR IGNORE INTO prefs.export_enabled (channel_id) VALUES (:id)")
                      : QStringLiteral("DELETE FROM prefs.export_enabled WHERE channel_id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec()) {
        qCInfo(lcRegistry) << "Failed to set export enabled for channel" << id << query.lastError();
        return;
    }
    // The set is read back from the table rather than edited, and before the signals, so
    // exportEnabled already gives the stored state to whoever reacts.
    loadExportEnabled();
    emit channelExportedChanged(CorvakId(id));
    emit channelPropertiesChanged();
}

bool ChannelManager::exportEnabled(CorvakId::Raw id)
{
    return m_exportedChannels.contains(id);
}

// ---- user side --------------------------------------------------------------------------------

QList<ChannelInfo> ChannelManager::channelsFromProtobuf(const api::Channels &channels)
{
    QList<ChannelInfo> infos;
    infos.reserve(channels.channels_size() + channels.events_size());
    const auto append = [&infos](const api::ChannelProperties &p) {
        ChannelInfo c;
        c.id = p.id();
        c.name = QString::fromStdString(p.name());
        c.abbreviation = QString::fromStdString(p.abbreviation());
        c.baseUnitsId = p.unitsid();
        c.baseUnits = QString::fromStdString(p.units());
        c.quantity = QString::fromStdString(p.quantity());
        // Taken from the id's own bits, not from the list in which the entry came, so the flags
        // agree with how the lookups read the id.
        c.isEvent = c.id & CorvakId::eventBit;
        c.isString = c.id & CorvakId::stringBit;
        c.isRuntime = true;
        c.category = QString::fromStdString(p.category());
        c.databaseDecPlaces = static_cast<int>(p.decplaces());
        c.displayMin = p.displaymin();
        c.displayMax = p.displaymax();
        c.warningMin = p.warningmin();
        c.warningMax = p.warningmax();
        c.interpolate = p.interpolate();
        c.lowpassFrequencyHz = p.lowpassfrequencyhz();
        c.lowpassFrequencyOverrideHz = p.lowpassfrequencyoverridehz();
        c.updateLowpass();
        c.variableName = QString::fromStdString(p.variablename());
        c.enumeration = EnumParser::toMap(QString::fromStdString(p.enumerationtext()).trimmed());
        boundTexts(c);
        infos.append(std::move(c));
    };
    // Channels first, then events; this order becomes the row order of the user model.
    for (const api::ChannelProperties &p : channels.channels())
        append(p);
    for (const api::ChannelProperties &p : channels.events())
        append(p);
    return infos;
}

void ChannelManager::setUserChannelsFromProtobuf(std::shared_ptr<api::Channels> channels)
{
    // Null keeps the present user channels; to remove them, an empty message is needed.
    if (!channels) {
        qCInfo(lcRegistry) << "User channels are null, ignored";
        return;
    }
    QList<ChannelInfo> infos = channelsFromProtobuf(*channels);
    // Uses the unit table of the last database load, and has to come before the list is moved into
    // the model. The hashes, too, are built from it while it is whole.
    applyUnitOverrides(infos);
    m_userChannelRows = rowsById(infos);
    m_userVariableNameRows = rowsByVariableName(infos);
    m_userChannelsAndEvents->replaceChannels(&m_userChannelInfos, std::move(infos));
    qCInfo(lcRegistry) << "Loaded" << m_userChannelInfos.size() << "user channels.";
    emit channelPropertiesChanged();
}

void ChannelManager::setUserEnumsFromProtobuf(std::shared_ptr<api::UserEnums> userEnums)
{
    // Cleared before the null test, so null removes the user enums, other than with the user
    // channels.
    m_userEnumValues.clear();
    m_userEnumNames.clear();
    m_userEnumShortNames.clear();
    if (userEnums) {
        for (const api::UserEnum &e : userEnums->enums()) {
            // Without an id or values an enum could give no name, so it is skipped.
            if (e.id() == 0 || e.values_size() == 0)
                continue;
            EnumValues values;
            EnumValues shortNames;
            for (const api::EnumValue &v : e.values()) {
                values.insert(v.value(), QString::fromStdString(v.name()));
                if (!v.shortname().empty())
                    shortNames.insert(v.value(), QString::fromStdString(v.shortname()));
            }
            const uint32_t key = CorvakEnum::user(e.id()).raw();
            m_userEnumValues.insert(key, values);
            // An id may occur twice, and the later one wins. If that one has no short names, those
            // of the earlier have to go, or they would be shown for the wrong enum.
            if (shortNames.isEmpty())
                m_userEnumShortNames.remove(key);
            else
                m_userEnumShortNames.insert(key, shortNames);
            m_userEnumNames.insert(key, QString::fromStdString(e.name()));
        }
        qCInfo(lcRegistry) << "Loaded" << m_userEnumValues.size() << "user enums from protobuf";
    } else {
        qCInfo(lcRegistry) << "User enums is null";
    }
    // Also reached with null, which empties the model along with the maps.
    m_userEnums->setEnums(m_userEnumValues, m_userEnumNames, m_userEnumShortNames);
}

// Replaces the whole table that displayValue looks in first; null leaves it empty. A channel
// listed twice keeps its last enum. No signal goes out, so texts change when they are next asked
// for.
void ChannelManager::setEnumAssociations(std::shared_ptr<api::EnumAssociations> associations)
{
    m_enumAssociations.clear();
    if (!associations) {
        qCInfo(lcRegistry) << "No enum associations to load";
        return;
    }
    for (const api::EnumAssociation &a : associations->associations())
        m_enumAssociations.insert(a.channelid(), a.enumid());
    qCInfo(lcRegistry) << "Loaded" << m_enumAssociations.size() << "channel-to-enum associations";
}
