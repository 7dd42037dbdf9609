/*
 * Holds the program's settings in memory and lets QML and C++ share them through Qt properties.
 * The constructor loads the stored values into the members, the getters read those members without
 * touching storage, and a change enters through a set_ slot and leaves as that property's signal.
 * Passwords take a route of their own through loadPassword and savePassword, with three hashes
 * that track what the credential store holds, refused or could not deliver. A property's name is
 * also its storage key, so renaming one cuts it off from the value saved under the old name.
 */
#pragma once

#include "propertyassign.h"
#include "settingsinterface.h"

#include <QHash>
#include <QQmlPropertyMap>
#include <QString>
#include <QVariant>

#include <optional>

namespace corvak {

// The presenter keeps only a pointer to it, so users of this header do not need the full
// definition.
class CredentialStore;

// The program's settings, one property each, stored under "settings/<name>"
// whenever any of them changes. The three passwords live in the credential
// store instead. Free-form values ("customSetting-<name>") are kept in the
// custom map for QML. The whole store exports to and imports from JSON.
class SettingsPresenter : public SettingsInterface
{
    Q_OBJECT
    Q_PROPERTY(int windowCount READ windowCount WRITE set_windowCount NOTIFY windowCountChanged)
    Q_PROPERTY(QString locale READ locale WRITE set_locale NOTIFY localeChanged)
    Q_PROPERTY(QString host READ host WRITE set_host NOTIFY hostChanged)
    Q_PROPERTY(QString username READ username WRITE set_username NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE set_password NOTIFY passwordChanged)
    Q_PROPERTY(QString vehicleId READ vehicleId WRITE set_vehicleId NOTIFY vehicleIdChanged)
    Q_PROPERTY(bool useSSL READ useSSL WRITE set_useSSL NOTIFY useSSLChanged)
    Q_PROPERTY(QString voiceHost READ voiceHost WRITE set_voiceHost NOTIFY voiceHostChanged)
    Q_PROPERTY(QString voiceUsername READ voiceUsername WRITE set_voiceUsername NOTIFY voiceUsernameChanged)
    Q_PROPERTY(QString voicePassword READ voicePassword WRITE set_voicePassword NOTIFY voicePasswordChanged)
    Q_PROPERTY(
        int voicePttKeyCode READ voicePttKeyCode WRITE set_voicePttKeyCode NOTIFY voicePttKeyCodeChanged)
    Q_PROPERTY(bool pushToTalkMode READ pushToTalkMode WRITE set_pushToTalkMode NOTIFY pushToTalkModeChanged)
    Q_PROPERTY(bool voiceUseSSL READ voiceUseSSL WRITE set_voiceUseSSL NOTIFY voiceUseSSLChanged)
    Q_PROPERTY(int voicePriority READ voicePriority WRITE set_voicePriority NOTIFY voicePriorityChanged)
    Q_PROPERTY(QString textHost READ textHost WRITE set_textHost NOTIFY textHostChanged)
    Q_PROPERTY(
        QString textDisplayName READ textDisplayName WRITE set_textDisplayName NOTIFY textDisplayNameChanged)
    Q_PROPERTY(QString textUsername READ textUsername WRITE set_textUsername NOTIFY textUsernameChanged)
    Q_PROPERTY(QString textPassword READ textPassword WRITE set_textPassword NOTIFY textPasswordChanged)
    Q_PROPERTY(bool textUseSSL READ textUseSSL WRITE set_textUseSSL NOTIFY textUseSSLChanged)
    Q_PROPERTY(QString windowType0 READ windowType0 WRITE set_windowType0 NOTIFY windowType0Changed)
    Q_PROPERTY(QString windowType1 READ windowType1 WRITE set_windowType1 NOTIFY windowType1Changed)
    Q_PROPERTY(QString windowType2 READ windowType2 WRITE set_windowType2 NOTIFY windowType2Changed)
    Q_PROPERTY(QString windowType3 READ windowType3 WRITE set_windowType3 NOTIFY windowType3Changed)
    Q_PROPERTY(QString trackMapGeoJsonFilePath READ trackMapGeoJsonFilePath WRITE set_trackMapGeoJsonFilePath
                   NOTIFY trackMapGeoJsonFilePathChanged)
    Q_PROPERTY(QString gpxFilePath READ gpxFilePath WRITE set_gpxFilePath NOTIFY gpxFilePathChanged)
    Q_PROPERTY(bool connectGpxWaypoints READ connectGpxWaypoints WRITE set_connectGpxWaypoints NOTIFY
                   connectGpxWaypointsChanged)
    Q_PROPERTY(QQmlPropertyMap *custom READ custom WRITE set_custom NOTIFY customChanged)
    Q_PROPERTY(
        bool liveDrawerClosed READ liveDrawerClosed WRITE set_liveDrawerClosed NOTIFY liveDrawerClosedChanged)
    Q_PROPERTY(
        double liveDrawerWidth READ liveDrawerWidth WRITE set_liveDrawerWidth NOTIFY liveDrawerWidthChanged)
    Q_PROPERTY(double liveValuesListHeight READ liveValuesListHeight WRITE set_liveValuesListHeight NOTIFY
                   liveValuesListHeightChanged)
    Q_PROPERTY(int currentGridGroupIndex READ currentGridGroupIndex WRITE set_currentGridGroupIndex NOTIFY
                   currentGridGroupIndexChanged)
    Q_PROPERTY(int currentGridViewIndex READ currentGridViewIndex WRITE set_currentGridViewIndex NOTIFY
                   currentGridViewIndexChanged)
    Q_PROPERTY(bool loggingRuntimeViewVisible READ loggingRuntimeViewVisible WRITE
                   set_loggingRuntimeViewVisible NOTIFY loggingRuntimeViewVisibleChanged)
    Q_PROPERTY(QString logPath READ logPath WRITE set_logPath NOTIFY logPathChanged)
    Q_PROPERTY(QString screenPath READ screenPath WRITE set_screenPath NOTIFY screenPathChanged)
    Q_PROPERTY(QString layerPath READ layerPath WRITE set_layerPath NOTIFY layerPathChanged)
    Q_PROPERTY(QString assetsPath READ assetsPath WRITE set_assetsPath NOTIFY assetsPathChanged)
    Q_PROPERTY(QString firmwarePath READ firmwarePath WRITE set_firmwarePath NOTIFY firmwarePathChanged)
    Q_PROPERTY(int mathGroupIndex READ mathGroupIndex WRITE set_mathGroupIndex NOTIFY mathGroupIndexChanged)
    Q_PROPERTY(int mathExpressionIndex READ mathExpressionIndex WRITE set_mathExpressionIndex NOTIFY
                   mathExpressionIndexChanged)
    // The passwords (by property name) whose current value the credential
    // store refused: they last only until the program ends. Not a setting.
    Q_PROPERTY(QStringList refusedPasswords READ refusedPasswords NOTIFY refusedPasswordsChanged)

public:
    // credentials must outlive the presenter. Loads the store.
    explicit SettingsPresenter(CredentialStore *credentials, QObject *parent = nullptr);
    // Overrides a virtual destructor, so the presenter may be deleted through a SettingsInterface
    // pointer.
    ~SettingsPresenter() override;

    // "settings/": the group of the stored properties.
    static const QString settingsPrefix;
    // Starts the key of a free-form value. Both prefixes are defined outside the class, so a
    // static initialiser in another source file must not count on them being set yet.
    static const QString customPrefix;
    // The stored properties (the writable ones but custom) in order, and the three passwords.
    static QStringList storedPropertyNames();
    // Tells which of the two storage places a property belongs to. It takes the bare property name
    // without the group: "voicePassword" is a password, "voiceHost" is not.
    static bool isPassword(const QString &propertyName);

    // A new setting needs five matching parts: the Q_PROPERTY line, a getter, a NOTIFY signal, a
    // set_ slot and a member with its default. Given a WRITE slot it also counts as a stored
    // property, so values that must not be saved have to stay read-only, as refusedPasswords does.
    int windowCount() const { return m_windowCount; }
    // A locale name as text, not a QLocale. StartupLocale::resolve reads it at start and replaces
    // an empty or unusable name, so code that runs before that step may still see either.
    QString locale() const { return m_locale; }
    QString host() const { return m_host; }
    QString username() const { return m_username; }
    // Returns the value in memory, also when the credential store refused it. Only
    // refusedPasswords tells that such a value will be gone after the program ends.
    QString password() const { return m_password; }
    QString vehicleId() const { return m_vehicleId; }
    // Starts off, while voiceUseSSL and textUseSSL start on. The three are separate settings, and
    // changing one leaves the others alone.
    bool useSSL() const { return m_useSSL; }
    QString voiceHost() const { return m_voiceHost; }
    QString voiceUsername() const { return m_voiceUsername; }
    QString voicePassword() const { return m_voicePassword; }
    // A Qt::Key value held as a plain int, so it can be compared with the key of a Qt key event
    // but not with a native scan code.
    int voicePttKeyCode() const { return m_voicePttKeyCode; }
    bool pushToTalkMode() const { return m_pushToTalkMode; }
    bool voiceUseSSL() const { return m_voiceUseSSL; }
    int voicePriority() const { return m_voicePriority; }
    QString textHost() const { return m_textHost; }
    QString textDisplayName() const { return m_textDisplayName; }
    QString textUsername() const { return m_textUsername; }
    QString textPassword() const { return m_textPassword; }
    bool textUseSSL() const { return m_textUseSSL; }
    // Four numbered properties rather than a list, so each window type has its own signal and its
    // own stored key, for instance "settings/windowType2". A fifth type would need a property of
    // its own.
    QString windowType0() const { return m_windowType0; }
    QString windowType1() const { return m_windowType1; }
    QString windowType2() const { return m_windowType2; }
    QString windowType3() const { return m_windowType3; }
    QString trackMapGeoJsonFilePath() const { return m_trackMapGeoJsonFilePath; }
    QString gpxFilePath() const { return m_gpxFilePath; }
    bool connectGpxWaypoints() const { return m_connectGpxWaypoints; }
    // Hands out the map itself, not a copy, even from a const presenter. What a caller inserts is
    // therefore seen by everyone who holds the same pointer.
    QQmlPropertyMap *custom() const { return m_custom; }
    bool liveDrawerClosed() const { return m_liveDrawerClosed; }
    // The two sizes are doubles because QML's real type is one; an int property would cut off
    // fractions of a dragged size.
    double liveDrawerWidth() const { return m_liveDrawerWidth; }
    double liveValuesListHeight() const { return m_liveValuesListHeight; }
    // The grid and math indexes are returned as held, with no comparison here to the length of the
    // list they point into.
    int currentGridGroupIndex() const { return m_currentGridGroupIndex; }
    int currentGridViewIndex() const { return m_currentGridViewIndex; }
    bool loggingRuntimeViewVisible() const { return m_loggingRuntimeViewVisible; }
    QString logPath() const { return m_logPath; }
    QString screenPath() const { return m_screenPath; }
    QString layerPath() const { return m_layerPath; }
    QString assetsPath() const { return m_assetsPath; }
    QString firmwarePath() const { return m_firmwarePath; }
    int mathGroupIndex() const { return m_mathGroupIndex; }
    int mathExpressionIndex() const { return m_mathExpressionIndex; }
    // Returns a list by value, so a caller's copy does not follow later refusals; listen to
    // refusedPasswordsChanged for those.
    QStringList refusedPasswords() const;

signals:
    // These signals are named in the NOTIFY parts above, and QML bindings are re-evaluated when
    // they fire. A member changed without its signal would leave the bindings showing the old
    // value.
    void windowCountChanged(int windowCount);
    void localeChanged(const QString &locale);
    void hostChanged(const QString &host);
    void usernameChanged(const QString &username);
    void passwordChanged(const QString &password);
    void vehicleIdChanged(const QString &vehicleId);
    void useSSLChanged(bool useSSL);
    void voiceHostChanged(const QString &voiceHost);
    void voiceUsernameChanged(const QString &voiceUsername);
    void voicePasswordChanged(const QString &voicePassword);
    void voicePttKeyCodeChanged(int voicePttKeyCode);
    void pushToTalkModeChanged(bool pushToTalkMode);
    void voiceUseSSLChanged(bool voiceUseSSL);
    void voicePriorityChanged(int voicePriority);
    void textHostChanged(const QString &textHost);
    void textDisplayNameChanged(const QString &textDisplayName);
    void textUsernameChanged(const QString &textUsername);
    void textPasswordChanged(const QString &textPassword);
    void textUseSSLChanged(bool textUseSSL);
    void windowType0Changed(const QString &windowType0);
    void windowType1Changed(const QString &windowType1);
    void windowType2Changed(const QString &windowType2);
    void windowType3Changed(const QString &windowType3);
    void trackMapGeoJsonFilePathChanged(const QString &trackMapGeoJsonFilePath);
    void gpxFilePathChanged(const QString &gpxFilePath);
    void connectGpxWaypointsChanged(bool connectGpxWaypoints);
    // Concerns the map pointer as a whole. A changed entry inside the map leaves the pointer as it
    // was; QQmlPropertyMap has its own valueChanged signal for changes made from QML.
    void customChanged(QQmlPropertyMap *custom);
    void liveDrawerClosedChanged(bool liveDrawerClosed);
    void liveDrawerWidthChanged(double liveDrawerWidth);
    void liveValuesListHeightChanged(double liveValuesListHeight);
    void currentGridGroupIndexChanged(int currentGridGroupIndex);
    void currentGridViewIndexChanged(int currentGridViewIndex);
    void loggingRuntimeViewVisibleChanged(bool loggingRuntimeViewVisible);
    void logPathChanged(const QString &logPath);
    void screenPathChanged(const QString &screenPath);
    void layerPathChanged(const QString &layerPath);
    void assetsPathChanged(const QString &assetsPath);
    void firmwarePathChanged(const QString &firmwarePath);
    void mathGroupIndexChanged(int mathGroupIndex);
    void mathExpressionIndexChanged(int mathExpressionIndex);
    // This signal and the next are the NOTIFY signal of no property. This one has no argument, so
    // a listener cannot tell from it which setting is meant.
    void propertyChanged();
    // Carries a name but no value, so a listener that needs the value has to fetch it.
    void propertyWritten(QString name);
    // Passes the complete new list, not just the name that was added or removed.
    void refusedPasswordsChanged(const QStringList &refusedPasswords);

public slots:
    // An assignment in QML goes through the same slot as a direct call from C++, but drops the
    // bool result, as a connected signal does too.
    bool set_windowCount(int windowCount);
    // StartupLocale::resolve passes the form that QLocale::name() gives, such as "de_DE".
    bool set_locale(const QString &locale);
    bool set_host(const QString &host);
    bool set_username(const QString &username);
    bool set_password(const QString &password);
    bool set_vehicleId(const QString &vehicleId);
    bool set_useSSL(bool useSSL);
    bool set_voiceHost(const QString &voiceHost);
    bool set_voiceUsername(const QString &voiceUsername);
    bool set_voicePassword(const QString &voicePassword);
    bool set_voicePttKeyCode(int voicePttKeyCode);
    bool set_pushToTalkMode(bool pushToTalkMode);
    bool set_voiceUseSSL(bool voiceUseSSL);
    bool set_voicePriority(int voicePriority);
    bool set_textHost(const QString &textHost);
    bool set_textDisplayName(const QString &textDisplayName);
    bool set_textUsername(const QString &textUsername);
    bool set_textPassword(const QString &textPassword);
    bool set_textUseSSL(bool textUseSSL);
    bool set_windowType0(const QString &windowType0);
    bool set_windowType1(const QString &windowType1);
    bool set_windowType2(const QString &windowType2);
    bool set_windowType3(const QString &windowType3);
    bool set_trackMapGeoJsonFilePath(const QString &trackMapGeoJsonFilePath);
    bool set_gpxFilePath(const QString &gpxFilePath);
    bool set_connectGpxWaypoints(bool connectGpxWaypoints);
    // Replaces the map object itself; to change a single entry, work on the map that custom()
    // returns.
    bool set_custom(QQmlPropertyMap *custom);
    bool set_liveDrawerClosed(bool liveDrawerClosed);
    bool set_liveDrawerWidth(double liveDrawerWidth);
    bool set_liveValuesListHeight(double liveValuesListHeight);
    bool set_currentGridGroupIndex(int currentGridGroupIndex);
    bool set_currentGridViewIndex(int currentGridViewIndex);
    bool set_loggingRuntimeViewVisible(bool loggingRuntimeViewVisible);
    bool set_logPath(const QString &logPath);
    bool set_screenPath(const QString &screenPath);
    bool set_layerPath(const QString &layerPath);
    bool set_assetsPath(const QString &assetsPath);
    bool set_firmwarePath(const QString &firmwarePath);
    bool set_mathGroupIndex(int mathGroupIndex);
    bool set_mathExpressionIndex(int mathExpressionIndex);

    // The key is plain text and the value a QVariant, so the compiler checks neither. A misspelt
    // key or an unfitting type shows only at run time, and the caller converts what it reads.
    QVariant read(QString key);
    void write(QString key, QVariant value);
    // Takes a URL, not a path. A local path has to be turned into one with QUrl::fromLocalFile
    // first, because in "C:/a.txt" the drive letter would be parsed as the scheme.
    void writeFile(QUrl filename, QString data);
    QString readFile(QUrl filename);

    // The four overrides can be called through SettingsInterface, so a user of export and import
    // does not depend on the properties of this class.
    void exportSettingsToFile(QUrl filename) override;
    void importSettingsFromFile(QUrl filename) override;
    // The string pair carries the settings as text without a file; what this returns is in the
    // form importSettingsFromString takes.
    QString exportSettingsToString() override;
    void importSettingsFromString(QString settings) override;

private:
    // Stores a different value and announces it; an equal one changes nothing.
    template <typename T, typename Value, typename Signal>
    bool assign(T &member, const Value &value, Signal changed)
    {
        // T and Value are separate types so that a member can be set from any value that fits it.
        // The signal comes as a member function pointer, such as
        // &SettingsPresenter::windowCountChanged. With windowCount at 1, assigning 1 emits
        // nothing, while assigning 3 stores it and emits windowCountChanged(3). The result of
        // assignProperty is passed on unchanged.
        return assignProperty(this, member, value, changed);
    }

    void load();
    // Works on one password at a time, by name, so what happens to one of the three can be
    // recorded without touching the other two.
    void loadPassword(const QString &name);
    void save();
    void saveAll();
    void savePassword(const QString &name);
    // The value comes by pointer so that a caller can pass none at all, which differs from passing
    // an empty password.
    void setRefused(const QString &name, const QString *refusedValue);

    // Not owned, so the presenter must not delete it.
    CredentialStore *m_credentials = nullptr;
    // These three flags are plain bools without any locking, so loading and saving have to stay on
    // one thread.
    bool m_loading = false;
    bool m_saving = false;
    bool m_saveAgain = false;
    // What the credential store holds for each password, as far as known.
    QHash<QString, QString> m_storedPasswords;
    // The value the store refused, while the password holds it; each refusal is logged once.
    QHash<QString, QString> m_refusedPasswords;
    // Passwords the store could not be read for, with the value shown instead.
    QHash<QString, QString> m_unreadPasswords;

    // The initialisers from here on are the defaults. They are in place before the constructor's
    // body runs, so changing one alters what a fresh installation starts with.
    int m_windowCount = 1;
    // Empty means no locale has been chosen yet; StartupLocale::resolve relies on this to put in
    // the system locale's name on a first start.
    QString m_locale = QString();
    QString m_host = QString();
    QString m_username = QString();
    QString m_password = QString();
    QString m_vehicleId = QString();
    bool m_useSSL = false;
    QString m_voiceHost = QString();
    QString m_voiceUsername = QString();
    QString m_voicePassword = QString();
    // The enumerator converts to int by itself, which keeps the member the same type as its
    // property.
    int m_voicePttKeyCode = Qt::Key_F1;
    bool m_pushToTalkMode = true;
    bool m_voiceUseSSL = true;
    int m_voicePriority = 1;
    QString m_textHost = QString();
    QString m_textDisplayName = QString();
    QString m_textUsername = QString();
    QString m_textPassword = QString();
    bool m_textUseSSL = true;
    // The first window type differs from the other three. The values are plain strings compared by
    // content, so spelling and case matter.
    QString m_windowType0 = QStringLiteral("grid");
    QString m_windowType1 = QStringLiteral("plots");
    QString m_windowType2 = QStringLiteral("plots");
    QString m_windowType3 = QStringLiteral("plots");
    QString m_trackMapGeoJsonFilePath = QString();
    QString m_gpxFilePath = QString();
    bool m_connectGpxWaypoints = true;
    // Null until a map is assigned, so code that runs earlier must not use it.
    QQmlPropertyMap *m_custom = nullptr;
    bool m_liveDrawerClosed = false;
    // Kept with a fraction, like the height below.
    double m_liveDrawerWidth = 320.0;
    double m_liveValuesListHeight = 300.0;
    int m_currentGridGroupIndex = 0;
    int m_currentGridViewIndex = 0;
    bool m_loggingRuntimeViewVisible = true;
    // The five paths start empty, which is also what their getters return until a path is set or
    // loaded.
    QString m_logPath = QString();
    QString m_screenPath = QString();
    QString m_layerPath = QString();
    QString m_assetsPath = QString();
    QString m_firmwarePath = QString();
    // Both indexes count from 0, so the defaults point to the first entry.
    int m_mathGroupIndex = 0;
    int m_mathExpressionIndex = 0;
};

} // namespace corvak
