/*
 * Keeps the program's settings as QObject properties and mirrors them to QSettings, except for the
 * passwords, which go to the credential store. The constructor loads first and then chains the
 * change signals of the writable properties through propertyChanged to save(), which writes the
 * whole set again. m_loading and m_saving keep loads from starting saves and saves from nesting.
 * Three maps, keyed by password name, hold what the credential store is known to contain, what was
 * shown when it could not be read, and what it refused; savePassword() decides from them whether
 * to write.
 */
#include "settingspresenter.h"
#include "logcategories.h"

#include "credentialstore.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSaveFile>
#include <QSettings>
#include <QtDebug>

#include <cmath>
#include <limits>

namespace corvak {

// The property "host" is stored under "settings/host".
const QString SettingsPresenter::settingsPrefix = QStringLiteral("settings/");
// Holds no slash, so these keys sit at the top level of the store, where childKeys() in load()
// finds them.
const QString SettingsPresenter::customPrefix = QStringLiteral("customSetting-");

namespace {

// Must match the property names exactly, as isPassword() compares them with what
// storedPropertyNames() returns. A password missing from this list would be saved in plain
// QSettings and exported.
const QStringList passwordNames = {QStringLiteral("password"), QStringLiteral("voicePassword"),
                                   QStringLiteral("textPassword")};

// A stored value converted to the property's type; nothing when it does not
// convert, which leaves the property as it is.
std::optional<QVariant> convertTo(const QVariant &value, int typeId)
{
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    switch (typeId) {
    case QMetaType::Int: {
        // QVariant would turn true into 1, so a bool is refused before the conversion.
        if (value.typeId() == QMetaType::Bool)
            return std::nullopt;
        const int i = value.toInt(&ok);
        if (ok)
            return QVariant(i);
        // Second try for text that is whole but not written as an integer: "3.0" fails toInt() and
        // becomes 3 here, while "3.5" fails the trunc() test and gives nothing.
        const double d = value.toDouble(&ok);
        // Range first: converting an out-of-range double to int is undefined.
        if (ok && d >= double(std::numeric_limits<int>::min()) &&
            d <= double(std::numeric_limits<int>::max()) && d == std::trunc(d))
            return QVariant(int(d));
        return std::nullopt;
    }
    case QMetaType::Double: {
        if (value.typeId() == QMetaType::Bool)
            return std::nullopt;
        // Text such as "nan" or "inf" converts without an error, so ok alone is not enough.
        const double d = value.toDouble(&ok);
        return ok && std::isfinite(d) ? std::optional<QVariant>(QVariant(d)) : std::nullopt;
    }
    case QMetaType::Bool: {
        if (value.typeId() == QMetaType::Bool)
            return value;
        // Some QSettings formats hand a bool back as text. " TRUE " gives true and "0" gives
        // false, but "yes" gives nothing.
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return QVariant(true);
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return QVariant(false);
        return std::nullopt;
    }
    case QMetaType::QString:
        if (value.typeId() == QMetaType::QString)
            return value;
        // A string list is turned away rather than squeezed into one text.
        if (value.canConvert<QString>() && value.typeId() != QMetaType::QStringList)
            return QVariant(value.toString());
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QString localPath(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

bool writeAtomically(const QUrl &url, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure leaves
    // the previous file as it was.
    QSaveFile file(localPath(url));
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcShell) << "Failed to open file for writing:" << url;
        return false;
    }
    file.write(bytes);
    // A failed write() is remembered by the file and makes commit() fail, which is why write()'s
    // own result is not looked at.
    if (!file.commit()) {
        qCWarning(lcShell) << "Failed to write file:" << url << file.errorString();
        return false;
    }
    return true;
}

} // namespace

SettingsPresenter::SettingsPresenter(CredentialStore *credentials, QObject *parent)
    : SettingsInterface(parent), m_credentials(credentials)
{
    // Has to come before the connections, or the values read at start would set off saves.
    load();
    // Every property's change signal feeds propertyChanged, which saves them all.
    const QMetaObject *meta = metaObject();
    // The notify signals differ in their arguments; connecting them to this signal without any
    // drops the arguments and gives one common trigger.
    const QMetaMethod changed = meta->method(meta->indexOfSignal("propertyChanged()"));
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        // A property without a setter is not stored, so its signal has no reason to start a save.
        if (meta->property(i).isWritable())
            connect(this, meta->property(i).notifySignal(), this, changed);
    }
    connect(this, &SettingsPresenter::propertyChanged, this, &SettingsPresenter::save);
}

SettingsPresenter::~SettingsPresenter() = default;

QStringList SettingsPresenter::storedPropertyNames()
{
    QStringList names;
    // Starting at the offset leaves out what the base classes declare, such as objectName.
    // "custom" is left out below because its entries have keys of their own, written by write().
    const QMetaObject &meta = staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta.property(i).name());
        if (name != QLatin1String("custom") && meta.property(i).isWritable())
            names.append(name);
    }
    return names;
}

bool SettingsPresenter::isPassword(const QString &propertyName)
{
    return passwordNames.contains(propertyName);
}

void SettingsPresenter::load()
{
    // The setters called below emit change signals. Without this flag the first of them would save
    // every property, and the old values of those not yet read would overwrite the stored ones.
    m_loading = true;
    {
        QSettings store;
        for (const QString &name : storedPropertyNames()) {
            if (isPassword(name)) {
                loadPassword(name);
                continue;
            }
            const QString key = settingsPrefix + name;
            // A key that is missing leaves the property at its current value, which at start is
            // its default.
            if (!store.contains(key))
                continue;
            const QMetaProperty property =
                metaObject()->property(metaObject()->indexOfProperty(qPrintable(name)));
            if (const auto value = convertTo(store.value(key), property.metaType().id()))
                property.write(this, *value);
        }
    }

    // The map is made once and only refilled by later loads, so those who hold the pointer keep a
    // valid one. Refilling adds and overwrites entries but removes none. customChanged goes out
    // after the first filling, so that listeners find the entries there.
    const bool created = !m_custom;
    if (created)
        m_custom = new QQmlPropertyMap(this);
    {
        QSettings store;
        for (const QString &key : store.childKeys()) {
            if (!key.startsWith(customPrefix))
                continue;
            const QString name = QString(key).remove(customPrefix);
            const QVariant stored = store.value(key);
            bool isNumber = false;
            // Text that reads as a number becomes one: "12.5" is inserted as 12.5, "abc" stays
            // text. A bool is kept from the conversion, which would make true a 1.
            const double number = stored.typeId() == QMetaType::Bool ? 0.0 : stored.toDouble(&isNumber);
            m_custom->insert(name, isNumber ? QVariant(number) : stored);
        }
    }
    m_loading = false;
    if (created)
        emit customChanged(m_custom);
}

void SettingsPresenter::loadPassword(const QString &name)
{
    const CredentialStore::ReadResult result = m_credentials->read(name);
    if (result.status == CredentialStore::Status::Found) {
        // Knowing what the credential store holds lets savePassword() skip the write while the
        // property still equals it.
        m_storedPasswords.insert(name, result.value);
        setProperty(qPrintable(name), result.value);
        // A copy left in the clear (an older store, a move that failed once)
        // must not stay there beside the kept one.
        QSettings store;
        store.remove(settingsPrefix + name);
        return;
    }
    // A missing entry is remembered as empty text, so an empty property causes no write. After a
    // failed read nothing is recorded here, as the content is not known.
    if (result.status == CredentialStore::Status::NotFound)
        m_storedPasswords.insert(name, QString());
    else
        qCWarning(lcShell).noquote() << "Could not read" << name
                                     << "from the credential store:" << result.error;

    // A store written before passwords moved out of it: move this one.
    QSettings store;
    const QString key = settingsPrefix + name;
    if (!store.contains(key)) {
        // What the store holds is unknown: it must not be overwritten with
        // the empty value shown meanwhile, only with one the user sets.
        if (result.status == CredentialStore::Status::Failed)
            m_unreadPasswords.insert(name, property(qPrintable(name)).toString());
        return;
    }
    const QString value = store.value(key).toString();
    setProperty(qPrintable(name), value);
    // An earlier load may have failed to read the credential store. A plain value equal to the one
    // shown since then says nothing new and must not replace the unknown entry; a different value
    // ends that protection and is moved.
    const auto unread = m_unreadPasswords.constFind(name);
    if (unread != m_unreadPasswords.cend()) {
        if (*unread == value)
            return;
        m_unreadPasswords.remove(name);
    }
    QString error;
    // The plain copy goes only after the credential store has taken the value. If the write fails,
    // the password stays where it was, and a later load or save can try again.
    if (m_credentials->write(name, value, &error)) {
        m_storedPasswords.insert(name, value);
        store.remove(key);
    } else {
        qCWarning(lcShell).noquote() << "Could not move" << name << "to the credential store:" << error;
    }
}

void SettingsPresenter::save()
{
    // An import reads every property from the store before anything is written.
    if (m_loading)
        return;
    // The credential store may run events while it waits for the keychain; a
    // change among them is saved after this save, never inside it, so an
    // older value can never be written last.
    if (m_saving) {
        m_saveAgain = true;
        return;
    }
    m_saving = true;
    do {
        // Cleared before the pass, not after it, so a change made during the pass is not lost. If
        // the host goes from "a" to "b" after "a" was written, the nested save() only sets the
        // flag, and the second pass writes "b".
        m_saveAgain = false;
        saveAll();
    } while (m_saveAgain);
    m_saving = false;
}

void SettingsPresenter::saveAll()
{
    QSettings store;
    for (const QString &name : storedPropertyNames()) {
        // Each value is fetched from its property just before it is written, so a change made
        // while an earlier password was being stored is already seen by the later names.
        if (isPassword(name))
            savePassword(name);
        else
            store.setValue(settingsPrefix + name, property(qPrintable(name)));
    }
}

void SettingsPresenter::savePassword(const QString &name)
{
    // Taken as a copy, because the property may change while the credential store runs events.
    // What is recorded below is then the value really written, and the next pass sees the
    // difference.
    const QString value = property(qPrintable(name)).toString();
    const auto stored = m_storedPasswords.constFind(name);
    // Also the way out of a refusal: with "a" stored and "b" refused, going back to "a" needs no
    // write and clears the refusal.
    if (stored != m_storedPasswords.cend() && *stored == value) {
        setRefused(name, nullptr);
        return;
    }
    const auto unread = m_unreadPasswords.constFind(name);
    if (unread != m_unreadPasswords.cend()) {
        // Still the value shown when the read failed, so nobody has set a new one and the unknown
        // entry stays untouched.
        if (*unread == value) {
            setRefused(name, nullptr);
            return;
        }
        // From here on the name is saved like any other. If "" was shown and "x" is set, "x" is
        // written, and a later return to "" is written as well.
        m_unreadPasswords.remove(name);
    }
    QString error;
    if (m_credentials->write(name, value, &error)) {
        m_storedPasswords.insert(name, value);
        setRefused(name, nullptr);
        // An older plain copy would otherwise outlive the change and still hold a password.
        QSettings().remove(settingsPrefix + name);
        return;
    }
    // The store keeps what it held; the new value lives on for this run and is
    // offered again at the next save. Each refused value is reported once.
    const auto refused = m_refusedPasswords.constFind(name);
    if (refused == m_refusedPasswords.cend() || *refused != value)
        qCWarning(lcShell).noquote() << "Could not save" << name << "in the credential store:" << error;
    setRefused(name, &value);
}

void SettingsPresenter::setRefused(const QString &name, const QString *refusedValue)
{
    const bool was = m_refusedPasswords.contains(name);
    if (refusedValue)
        m_refusedPasswords.insert(name, *refusedValue);
    else
        m_refusedPasswords.remove(name);
    // The signal carries names only, so it goes out when a name enters or leaves the set.
    // Replacing one refused value by another changes no name and stays silent.
    if (was != bool(refusedValue))
        emit refusedPasswordsChanged(refusedPasswords());
}

QStringList SettingsPresenter::refusedPasswords() const
{
    QStringList names;
    // Going through the fixed list gives the names in the same order each time, whichever was
    // refused first.
    for (const QString &name : passwordNames) {
        if (m_refusedPasswords.contains(name))
            names.append(name);
    }
    return names;
}

bool SettingsPresenter::set_custom(QQmlPropertyMap *custom)
{
    return assign(m_custom, custom, &SettingsPresenter::customChanged);
}

QVariant SettingsPresenter::read(QString key)
{
    // Asks the store, not m_custom, so a number kept as text comes back without the conversion
    // that load() makes. An unknown key gives an invalid QVariant.
    return QSettings().value(customPrefix + key);
}

void SettingsPresenter::write(QString key, QVariant value)
{
    QSettings().setValue(customPrefix + key, value);
    if (m_custom)
        m_custom->insert(key, value);
    // Sent last, so a listener that calls read() or looks in the map already finds the new value.
    emit propertyWritten(key);
}

void SettingsPresenter::writeFile(QUrl filename, QString data)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // QDataStream puts a 4-byte length before the UTF-16 text, so the file is not plain text: "ab"
    // takes 8 bytes, 4 for the length and 2 for each character. readFile() expects this same form.
    stream << data;
    writeAtomically(filename, bytes);
}

QString SettingsPresenter::readFile(QUrl filename)
{
    QFile file(localPath(filename));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcShell) << "Failed to open file for reading:" << filename;
        return QString();
    }
    QDataStream stream(&file);
    QString data;
    stream >> data;
    return data;
}

void SettingsPresenter::exportSettingsToFile(QUrl filename)
{
    SettingsInterface *settings = this;
    // Plain UTF-8 JSON without the length that writeFile() adds, as importSettingsFromFile() reads
    // the bytes directly as text.
    writeAtomically(filename, settings->exportSettingsToString().toUtf8());
}

void SettingsPresenter::importSettingsFromFile(QUrl filename)
{
    QFile file(localPath(filename));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcShell) << "Failed to open file for reading:" << filename;
        return;
    }
    SettingsInterface *settings = this;
    settings->importSettingsFromString(QString::fromUtf8(file.readAll()));
}

QString SettingsPresenter::exportSettingsToString()
{
    const QString home = QDir::homePath();
    QJsonObject object;
    QSettings store;
    for (const QString &key : store.allKeys()) {
        // Tests the whole key, so a top-level "windowX" is skipped while "settings/windowCount" is
        // exported.
        if (key.startsWith(QLatin1String("window")))
            continue;
        // A password left in the plain store is never exported.
        if (key.startsWith(settingsPrefix) && isPassword(key.mid(settingsPrefix.size())))
            continue;
        const QString text = store.value(key).toString();
        // Such a value fits only this user's machine: with the home "/home/u", "/home/u/logs" is
        // left out and "/srv/logs" goes in.
        if (text.contains(home))
            continue;
        // Everything is exported as text, so true becomes "true"; the import turns that text back
        // into a bool.
        object.insert(key, text);
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

void SettingsPresenter::importSettingsFromString(QString settings)
{
    // Text that is not a JSON object gives an empty one: nothing is stored, and the load below
    // merely reads the present settings again.
    const QJsonObject object = QJsonDocument::fromJson(settings.toUtf8()).object();
    QHash<QString, QString> passwords;
    {
        QSettings store;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString &key = it.key();
            const QJsonValue value = it.value();
            QVariant stored;
            if (value.isString()) {
                const QString text = value.toString();
                if (text == QLatin1String("true"))
                    stored = true;
                else if (text == QLatin1String("false"))
                    stored = false;
                else
                    stored = text;
            } else if (value.isBool()) {
                stored = value.toBool();
            } else if (value.isDouble()) {
                // A number keeps its text, so a text or number setting is not blanked.
                stored = value.toVariant().toString();
            } else {
                // Null, arrays and nested objects are passed over, and what the store has under
                // that key stays.
                continue;
            }
            if (key.startsWith(settingsPrefix) && isPassword(key.mid(settingsPrefix.size()))) {
                // Set aside instead of stored, so an imported password does not reach the plain
                // store.
                passwords.insert(key.mid(settingsPrefix.size()), stored.toString());
                continue;
            }
            store.setValue(key, stored);
        }
    }
    // The order matters. load() sets the passwords from the credential store, so imported ones set
    // earlier would be overwritten. Set afterwards, with m_loading off again, their change signals
    // start a save that takes them to the credential store.
    load();
    for (auto it = passwords.cbegin(); it != passwords.cend(); ++it)
        setProperty(qPrintable(it.key()), it.value());
}

// The setters below share one form: member, new value and change signal go to assign(). That
// signal starts the save through the constructor's connections. A new writable property needs no
// line in load() or saveAll(), as storedPropertyNames() finds it.
bool SettingsPresenter::set_windowCount(int windowCount)
{
    return assign(m_windowCount, windowCount, &SettingsPresenter::windowCountChanged);
}

bool SettingsPresenter::set_locale(const QString &locale)
{
    return assign(m_locale, locale, &SettingsPresenter::localeChanged);
}

bool SettingsPresenter::set_host(const QString &host)
{
    return assign(m_host, host, &SettingsPresenter::hostChanged);
}

bool SettingsPresenter::set_username(const QString &username)
{
    return assign(m_username, username, &SettingsPresenter::usernameChanged);
}

// Set like the others, but a save takes it through savePassword() to the credential store, as it
// does voicePassword and textPassword.
bool SettingsPresenter::set_password(const QString &password)
{
    return assign(m_password, password, &SettingsPresenter::passwordChanged);
}

bool SettingsPresenter::set_vehicleId(const QString &vehicleId)
{
    return assign(m_vehicleId, vehicleId, &SettingsPresenter::vehicleIdChanged);
}

bool SettingsPresenter::set_useSSL(bool useSSL)
{
    return assign(m_useSSL, useSSL, &SettingsPresenter::useSSLChanged);
}

bool SettingsPresenter::set_voiceHost(const QString &voiceHost)
{
    return assign(m_voiceHost, voiceHost, &SettingsPresenter::voiceHostChanged);
}

bool SettingsPresenter::set_voiceUsername(const QString &voiceUsername)
{
    return assign(m_voiceUsername, voiceUsername, &SettingsPresenter::voiceUsernameChanged);
}

bool SettingsPresenter::set_voicePassword(const QString &voicePassword)
{
    return assign(m_voicePassword, voicePassword, &SettingsPresenter::voicePasswordChanged);
}

bool SettingsPresenter::set_voicePttKeyCode(int voicePttKeyCode)
{
    return assign(m_voicePttKeyCode, voicePttKeyCode, &SettingsPresenter::voicePttKeyCodeChanged);
}

bool SettingsPresenter::set_pushToTalkMode(bool pushToTalkMode)
{
    return assign(m_pushToTalkMode, pushToTalkMode, &SettingsPresenter::pushToTalkModeChanged);
}

bool SettingsPresenter::set_voiceUseSSL(bool voiceUseSSL)
{
    return assign(m_voiceUseSSL, voiceUseSSL, &SettingsPresenter::voiceUseSSLChanged);
}

bool SettingsPresenter::set_voicePriority(int voicePriority)
{
    return assign(m_voicePriority, voicePriority, &SettingsPresenter::voicePriorityChanged);
}

bool SettingsPresenter::set_textHost(const QString &textHost)
{
    return assign(m_textHost, textHost, &SettingsPresenter::textHostChanged);
}

bool SettingsPresenter::set_textDisplayName(const QString &textDisplayName)
{
    return assign(m_textDisplayName, textDisplayName, &SettingsPresenter::textDisplayNameChanged);
}

bool SettingsPresenter::set_textUsername(const QString &textUsername)
{
    return assign(m_textUsername, textUsername, &SettingsPresenter::textUsernameChanged);
}

bool SettingsPresenter::set_textPassword(const QString &textPassword)
{
    return assign(m_textPassword, textPassword, &SettingsPresenter::textPasswordChanged);
}

bool SettingsPresenter::set_textUseSSL(bool textUseSSL)
{
    return assign(m_textUseSSL, textUseSSL, &SettingsPresenter::textUseSSLChanged);
}

bool SettingsPresenter::set_windowType0(const QString &windowType0)
{
    return assign(m_windowType0, windowType0, &SettingsPresenter::windowType0Changed);
}

bool SettingsPresenter::set_windowType1(const QString &windowType1)
{
    return assign(m_windowType1, windowType1, &SettingsPresenter::windowType1Changed);
}

bool SettingsPresenter::set_windowType2(const QString &windowType2)
{
    return assign(m_windowType2, windowType2, &SettingsPresenter::windowType2Changed);
}

bool SettingsPresenter::set_windowType3(const QString &windowType3)
{
    return assign(m_windowType3, windowType3, &SettingsPresenter::windowType3Changed);
}

bool SettingsPresenter::set_trackMapGeoJsonFilePath(const QString &trackMapGeoJsonFilePath)
{
    return assign(m_trackMapGeoJsonFilePath, trackMapGeoJsonFilePath,
                  &SettingsPresenter::trackMapGeoJsonFilePathChanged);
}

bool SettingsPresenter::set_gpxFilePath(const QString &gpxFilePath)
{
    return assign(m_gpxFilePath, gpxFilePath, &SettingsPresenter::gpxFilePathChanged);
}

bool SettingsPresenter::set_connectGpxWaypoints(bool connectGpxWaypoints)
{
    return assign(m_connectGpxWaypoints, connectGpxWaypoints, &SettingsPresenter::connectGpxWaypointsChanged);
}

bool SettingsPresenter::set_liveDrawerClosed(bool liveDrawerClosed)
{
    return assign(m_liveDrawerClosed, liveDrawerClosed, &SettingsPresenter::liveDrawerClosedChanged);
}

bool SettingsPresenter::set_liveDrawerWidth(double liveDrawerWidth)
{
    // A size that is no number (NaN compares unequal to itself) would be
    // "changed" and saved on every assignment.
    if (!std::isfinite(liveDrawerWidth))
        return false;
    // load() drops values that are not finite in convertTo(), so the check above matters for
    // assignments from elsewhere.
    return assign(m_liveDrawerWidth, liveDrawerWidth, &SettingsPresenter::liveDrawerWidthChanged);
}

bool SettingsPresenter::set_liveValuesListHeight(double liveValuesListHeight)
{
    // A size that is no number (NaN compares unequal to itself) would be
    // "changed" and saved on every assignment.
    if (!std::isfinite(liveValuesListHeight))
        return false;
    return assign(m_liveValuesListHeight, liveValuesListHeight,
                  &SettingsPresenter::liveValuesListHeightChanged);
}

bool SettingsPresenter::set_currentGridGroupIndex(int currentGridGroupIndex)
{
    return assign(m_currentGridGroupIndex, currentGridGroupIndex,
                  &SettingsPresenter::currentGridGroupIndexChanged);
}

bool SettingsPresenter::set_currentGridViewIndex(int currentGridViewIndex)
{
    return assign(m_currentGridViewIndex, currentGridViewIndex,
                  &SettingsPresenter::currentGridViewIndexChanged);
}

bool SettingsPresenter::set_loggingRuntimeViewVisible(bool loggingRuntimeViewVisible)
{
    return assign(m_loggingRuntimeViewVisible, loggingRuntimeViewVisible,
                  &SettingsPresenter::loggingRuntimeViewVisibleChanged);
}

// A path inside the home directory is left out of an export. An import of that file then finds no
// such key, and this property keeps the receiver's own stored path.
bool SettingsPresenter::set_logPath(const QString &logPath)
{
    return assign(m_logPath, logPath, &SettingsPresenter::logPathChanged);
}

bool SettingsPresenter::set_screenPath(const QString &screenPath)
{
    return assign(m_screenPath, screenPath, &SettingsPresenter::screenPathChanged);
}

bool SettingsPresenter::set_layerPath(const QString &layerPath)
{
    return assign(m_layerPath, layerPath, &SettingsPresenter::layerPathChanged);
}

bool SettingsPresenter::set_assetsPath(const QString &assetsPath)
{
    return assign(m_assetsPath, assetsPath, &SettingsPresenter::assetsPathChanged);
}

bool SettingsPresenter::set_firmwarePath(const QString &firmwarePath)
{
    return assign(m_firmwarePath, firmwarePath, &SettingsPresenter::firmwarePathChanged);
}

// After an import the index is stored as text and becomes an int again in convertTo(): "2" gives
// 2, while "2.5" leaves the property as it is.
bool SettingsPresenter::set_mathGroupIndex(int mathGroupIndex)
{
    return assign(m_mathGroupIndex, mathGroupIndex, &SettingsPresenter::mathGroupIndexChanged);
}

bool SettingsPresenter::set_mathExpressionIndex(int mathExpressionIndex)
{
    return assign(m_mathExpressionIndex, mathExpressionIndex, &SettingsPresenter::mathExpressionIndexChanged);
}

} // namespace corvak
