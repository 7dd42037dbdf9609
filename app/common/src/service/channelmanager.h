#pragma once

#include "channelinfo.h"
#include "channelmanagercommon.h"
#include "unitconversion.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;
class QSqlQueryModel;
class QStringListModel;
Q_MOC_INCLUDE(<QSqlQueryModel>)
Q_MOC_INCLUDE(<QStringListModel>)

// The registry hands out its models; it does not need to know them here.
class ChannelListModel;
class ChannelOnlyFilter;
class EnumListModel;
class EventOnlyFilter;
class ListModelConcatenator;
class PersistentFilter;
Q_MOC_INCLUDE("channellistmodel.h")
Q_MOC_INCLUDE("channelonlyfilter.h")
Q_MOC_INCLUDE("enumlistmodel.h")
Q_MOC_INCLUDE("eventonlyfilter.h")
Q_MOC_INCLUDE("listmodelconcatenator.h")
Q_MOC_INCLUDE("persistentfilter.h")

namespace api {
class Channels;
class EnumAssociations;
class UserEnums;
} // namespace api

// The channel registry: channels, events, units and enums of the channel
// database with the user's preferences applied, and the user's own definitions.
class ChannelManager : public ChannelManagerCommon
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(ChannelListModel *fixedChannelsAndEvents READ fixedChannelsAndEvents NOTIFY
                   fixedChannelsAndEventsChanged)
    Q_PROPERTY(ChannelOnlyFilter *fixedChannels READ fixedChannels NOTIFY fixedChannelsChanged)
    Q_PROPERTY(EventOnlyFilter *fixedEvents READ fixedEvents NOTIFY fixedEventsChanged)
    Q_PROPERTY(PersistentFilter *persistentChannels READ persistentChannels NOTIFY persistentChannelsChanged)
    Q_PROPERTY(ChannelListModel *userChannelsAndEvents READ userChannelsAndEvents NOTIFY
                   userChannelsAndEventsChanged)
    Q_PROPERTY(ChannelOnlyFilter *userChannels READ userChannels NOTIFY userChannelsChanged)
    Q_PROPERTY(EventOnlyFilter *userEvents READ userEvents NOTIFY userEventsChanged)
    Q_PROPERTY(ListModelConcatenator *allChannelsAndEvents READ allChannelsAndEvents NOTIFY
                   allChannelsAndEventsChanged)
    Q_PROPERTY(ListModelConcatenator *allChannels READ allChannels NOTIFY allChannelsChanged)
    Q_PROPERTY(ListModelConcatenator *allEvents READ allEvents NOTIFY allEventsChanged)
    Q_PROPERTY(QStringListModel *allUnits READ allUnits NOTIFY allUnitsChanged)
    Q_PROPERTY(EnumListModel *fixedEnums READ fixedEnums NOTIFY fixedEnumsChanged)
    Q_PROPERTY(EnumListModel *userEnums READ userEnums NOTIFY userEnumsChanged)
    Q_PROPERTY(QSqlQueryModel *queryResult READ queryResult NOTIFY queryResultChanged)
    Q_PROPERTY(QString sqlError READ sqlError NOTIFY sqlErrorChanged)

public:
    using EnumValues = QMap<int, QString>;

    ChannelManager(const QString &tablePrefix, const QString &locale, QObject *parent = nullptr);
    ~ChannelManager() override;

    bool ready() const { return m_ready; }
    ChannelListModel *fixedChannelsAndEvents() const { return m_fixedChannelsAndEvents; }
    ChannelOnlyFilter *fixedChannels() const { return m_fixedChannels; }
    EventOnlyFilter *fixedEvents() const { return m_fixedEvents; }
    PersistentFilter *persistentChannels() const { return m_persistentChannels; }
    ChannelListModel *userChannelsAndEvents() const { return m_userChannelsAndEvents; }
    ChannelOnlyFilter *userChannels() const { return m_userChannels; }
    EventOnlyFilter *userEvents() const { return m_userEvents; }
    ListModelConcatenator *allChannelsAndEvents() const { return m_allChannelsAndEvents; }
    ListModelConcatenator *allChannels() const { return m_allChannels; }
    ListModelConcatenator *allEvents() const { return m_allEvents; }
    QStringListModel *allUnits() const { return m_allUnits; }
    EnumListModel *fixedEnums() const { return m_fixedEnums; }
    EnumListModel *userEnums() const { return m_userEnums; }
    QSqlQueryModel *queryResult() const { return m_queryResult; }
    QString sqlError() const { return m_sqlError; }

    QString channelsDatabaseFilePath() const { return m_channelsDatabaseFilePath; }
    QString preferencesDatabaseFilePath() const { return m_preferencesDatabaseFilePath; }
    QString language() const { return m_language; }

    // The queries of the registry interface.
    QString name(CorvakId::Raw id) override;
    QString variableName(CorvakId::Raw id) override;
    QString displayValue(CorvakId::Raw id, QVariant value, bool convertUnits = true) override;
    QString units(CorvakId::Raw id) override;
    int decPlaces(CorvakId::Raw id) override;
    double value(CorvakId::Raw id, double rawValue) override;
    double rawValue(CorvakId::Raw id, double value) override;
    AccessLevel::Level accessLevel(CorvakId::Raw id) override;
    QByteArray getPreferencesDatabaseAsBytes() override;
    void setPreferencesDatabaseFromBytes(QByteArray data) override;
    bool exportEnabled(CorvakId::Raw id) override;

    Q_INVOKABLE QStringList availableUnits(CorvakId::Raw id);
    // A value in the channel's own unit, converted to the unit with that symbol
    // whatever unit the channel is shown in; NaN when there is no conversion.
    Q_INVOKABLE double valueInUnit(CorvakId::Raw id, double value, const QString &unitSymbol) const;
    Q_INVOKABLE QString enumName(uint32_t enumId);
    Q_INVOKABLE CorvakId::Raw findChannelIdByVariableName(QString variableName);

    // Live-data path: a hash lookup and a field read each, no allocation.
    double lowpassFilterHz(const CorvakId &id) const;
    double lowpassTimeConstant(const CorvakId &id) const;
    bool neverStale(CorvakId id) const;
    std::optional<UnitConversionFactor> unitConversionFactor(CorvakId id) const;

    // The record of a channel, null when unknown; valid until its list is replaced.
    const ChannelInfo *channelInfo(CorvakId::Raw id) const;

    // How long the debug query may run on the GUI thread (2000 ms unless set).
    void setDebugQueryTimeLimit(int milliseconds);

    void setLanguage(const QString &locale);
    static QString languageCodeForLocale(const QString &locale);
    void closeDatabase();

    // Preferences (stored in the preferences database, mirrored in the records).
    void overrideChannelUnits(uint32_t baseId, const QString &unitName);
    void overrideUnitForAll(const QString &oldUnitName, const QString &newUnitName);
    void overrideDecimalPlaces(uint32_t baseId, int decimalPlaces);
    void clearDecimalPlacesOverride(uint32_t baseId);
    void overrideLowpassFilterHz(uint32_t baseId, double frequencyHz);
    void clearLowpassFilterOverride(uint32_t baseId);
    void resetAllLowpassFilters();
    void setExportEnabled(CorvakId::Raw id, bool enabled);

    void setEnumAssociations(std::shared_ptr<api::EnumAssociations> associations);

    const UnitConversion *unitConversion() const { return &m_unitConversion; }
    QByteArray getChannelsDatabaseAsBytes() const;

    static QList<ChannelInfo> channelsFromProtobuf(const api::Channels &channels);

public slots:
    void setChannelsDatabaseFilePath(QString filePath);
    void setPreferencesDatabaseFilePath(QString filePath);
    void loadFixedChannelsFromDatabaseData(QByteArray fileData);
    void loadPreferencesFromDatabaseData(QByteArray fileData);
    void loadFixedChannelsFromDatabaseFile();
    void readPreferencesFromFile(QUrl filepath);
    void writePreferencesToFile(QUrl filepath);
    void sqlQuery(QString query);
    void setUserChannelsFromProtobuf(std::shared_ptr<api::Channels> channels);
    void setUserEnumsFromProtobuf(std::shared_ptr<api::UserEnums> userEnums);

signals:
    void readyChanged(bool ready);
    void fixedChannelsAndEventsChanged(ChannelListModel *model);
    void fixedChannelsChanged(ChannelOnlyFilter *model);
    void fixedEventsChanged(EventOnlyFilter *model);
    void persistentChannelsChanged(PersistentFilter *model);
    void userChannelsAndEventsChanged(ChannelListModel *model);
    void userChannelsChanged(ChannelOnlyFilter *model);
    void userEventsChanged(EventOnlyFilter *model);
    void allChannelsAndEventsChanged(ListModelConcatenator *model);
    void allChannelsChanged(ListModelConcatenator *model);
    void allEventsChanged(ListModelConcatenator *model);
    void allUnitsChanged(QStringListModel *model);
    void fixedEnumsChanged(EnumListModel *model);
    void userEnumsChanged(EnumListModel *model);
    void queryResultChanged(QSqlQueryModel *model);
    void sqlErrorChanged(QString sqlError);
    void userErrorMessage(QString error);

private:
    bool setupDatabase();
    void closeDebugQueryConnection();
    void loadUnitConversions();
    void loadFixedEnums();
    // The database's channels, read in the steps below: the translated view,
    // the optional columns, the select, the rows.
    QList<ChannelInfo> loadChannelsFromDatabase();
    struct OptionalColumns
    {
        bool accessLevel = false;
        bool lowpass = false;
        bool neverStale = false;
    };
    std::optional<bool> hasTranslatedView(QSqlQuery &query) const;
    std::optional<OptionalColumns> optionalColumns(QSqlQuery &query) const;
    QString channelSelectStatement(bool translated, const OptionalColumns &columns) const;
    bool runChannelSelect(QSqlQuery &query, bool translated, const OptionalColumns &columns) const;
    static QList<ChannelInfo> readChannelRows(QSqlQuery &query, bool hasNeverStale);
    void applyUnitOverrides(QList<ChannelInfo> &channels) const;
    void loadExportEnabled();
    void storeUnitsOverride(uint32_t baseId, const QString &unitName);
    void refreshDecimalPlacesOverrides();
    void refreshLowpassOverrides();
    // Runs a select over the channel view ("%1" in statement); false, with the
    // error logged, when there is no view or the statement fails.
    bool selectFromChannelView(QSqlQuery &query, QString statement) const;
    // Takes the override of each record of query (column 0 the channel's
    // qualified id) into that channel's fixed rows through update, which tells
    // whether a row changed. Views hear of every row, listeners of a changed
    // channel through changed.
    void applyOverrides(QSqlQuery &query, const std::function<bool(ChannelInfo &)> &update,
                        void (ChannelManager::*changed)(CorvakId));
    void setSqlError(const QString &error);
    void setReady(bool ready);
    bool replaceFile(const QString &path, const QByteArray &data);
    static bool isSqliteDatabase(const QByteArray &data);
    static bool isSqliteDatabaseFile(const QString &path);
    // True when path is free for a database of ours: missing, empty, or one.
    static bool holdsNoForeignFile(const QString &path);

    // The view that the channel statements read; empty when the prefix is unsafe.
    QString channelView() const;
    bool defaultConnectionOpen() const;
    // Whether showing the channel in the unit would show a converted value.
    bool unitApplies(const ChannelInfo &channel, uint32_t unitId) const;
    void setDisplayedUnit(ChannelInfo &channel, uint32_t overrideUnitsId) const;
    static QHash<uint32_t, int> rowsById(const QList<ChannelInfo> &channels);
    // The first row of each variable name: a DBC import looks up every signal.
    static QHash<QString, int> rowsByVariableName(const QList<ChannelInfo> &channels);
    QMultiHash<uint32_t, int> fixedRowsById() const;

    // The registry that last opened the default connection.
    static const ChannelManager *s_connectionOwner;

    bool m_ready = false;
    ChannelListModel *m_fixedChannelsAndEvents;
    ChannelOnlyFilter *m_fixedChannels;
    EventOnlyFilter *m_fixedEvents;
    PersistentFilter *m_persistentChannels;
    ChannelListModel *m_userChannelsAndEvents;
    ChannelOnlyFilter *m_userChannels;
    EventOnlyFilter *m_userEvents;
    ListModelConcatenator *m_allChannelsAndEvents;
    ListModelConcatenator *m_allChannels;
    ListModelConcatenator *m_allEvents;
    QStringListModel *m_allUnits;
    EnumListModel *m_fixedEnums;
    EnumListModel *m_userEnums;
    QSqlQueryModel *m_queryResult;
    QString m_sqlError;
    // The debug query's own read-only connection, one per registry.
    const QString m_debugQueryConnection;
    int m_debugQueryTimeLimitMs = 2000;
    QString m_tablePrefix;
    bool m_tablePrefixValid = true;
    UnitConversion m_unitConversion;
    QMap<uint32_t, EnumValues> m_fixedEnumValues;
    QMap<uint32_t, QString> m_fixedEnumNames;
    QMap<uint32_t, EnumValues> m_fixedEnumShortNames;
    QMap<uint32_t, EnumValues> m_userEnumValues;
    QMap<uint32_t, QString> m_userEnumNames;
    QMap<uint32_t, EnumValues> m_userEnumShortNames;
    QMap<uint32_t, uint32_t> m_enumAssociations;
    QList<ChannelInfo> m_fixedChannelInfos;
    QHash<uint32_t, int> m_fixedChannelRows;
    QList<ChannelInfo> m_userChannelInfos;
    QHash<uint32_t, int> m_userChannelRows;
    QHash<QString, int> m_fixedVariableNameRows;
    QHash<QString, int> m_userVariableNameRows;
    QString m_channelsDatabaseFilePath;
    QString m_preferencesDatabaseFilePath;
    QSet<uint32_t> m_exportedChannels;
    QString m_language;
};
