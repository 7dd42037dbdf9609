#include "settingspresenter.h"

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

const QString SettingsPresenter::settingsPrefix = QStringLiteral("settings/");
const QString SettingsPresenter::customPrefix = QStringLiteral("customSetting-");

namespace {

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
        if (value.typeId() == QMetaType::Bool)
            return std::nullopt;
        const int i = value.toInt(&ok);
        if (ok)
            return QVariant(i);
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
        const double d = value.toDouble(&ok);
        return ok && std::isfinite(d) ? std::optional<QVariant>(QVariant(d)) : std::nullopt;
    }
    case QMetaType::Bool: {
        if (value.typeId() == QMetaType::Bool)
            return value;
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
    QSaveFile file(localPath(url));
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Failed to open file for writing:" << url;
        return false;
    }
    file.write(bytes);
    if (!file.commit()) {
        qWarning() << "Failed to write file:" << url << file.errorString();
        return false;
    }
    return true;
}

} // namespace

SettingsPresenter::SettingsPresenter(CredentialStore *credentials, QObject *parent)
    : SettingsInterface(parent), m_credentials(credentials)
{
    load();
    // Every property's change signal feeds propertyChanged, which saves them all.
    const QMetaObject *meta = metaObject();
    const QMetaMethod changed = meta->method(meta->indexOfSignal("propertyChanged()"));
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        connect(this, meta->property(i).notifySignal(), this, changed);
    connect(this, &SettingsPresenter::propertyChanged, this, &SettingsPresenter::save);
}

SettingsPresenter::~SettingsPresenter() = default;

QStringList SettingsPresenter::storedPropertyNames()
{
    QStringList names;
    const QMetaObject &meta = staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta.property(i).name());
        if (name != QLatin1String("custom"))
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
    m_loading = true;
    {
        QSettings store;
        for (const QString &name : storedPropertyNames()) {
            if (isPassword(name)) {
                loadPassword(name);
                continue;
            }
            const QString key = settingsPrefix + name;
            if (!store.contains(key))
                continue;
            const QMetaProperty property =
                metaObject()->property(metaObject()->indexOfProperty(qPrintable(name)));
            if (const auto value = convertTo(store.value(key), property.metaType().id()))
                property.write(this, *value);
        }
    }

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
        m_storedPasswords.insert(name, result.value);
        setProperty(qPrintable(name), result.value);
        // A copy left in the clear (an older store, a move that failed once)
        // must not stay there beside the kept one.
        QSettings store;
        store.remove(settingsPrefix + name);
        return;
    }
    if (result.status == CredentialStore::Status::NotFound)
        m_storedPasswords.insert(name, QString());
    else
        qWarning().noquote() << "Could not read" << name << "from the credential store:" << result.error;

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
    const auto unread = m_unreadPasswords.constFind(name);
    if (unread != m_unreadPasswords.cend()) {
        if (*unread == value)
            return;
        m_unreadPasswords.remove(name);
    }
    QString error;
    if (m_credentials->write(name, value, &error)) {
        m_storedPasswords.insert(name, value);
        store.remove(key);
    } else {
        qWarning().noquote() << "Could not move" << name << "to the credential store:" << error;
    }
}

void SettingsPresenter::save()
{
    // An import reads every property from the store before anything is written.
    if (m_loading)
        return;
    QSettings store;
    for (const QString &name : storedPropertyNames()) {
        if (isPassword(name))
            savePassword(name);
        else
            store.setValue(settingsPrefix + name, property(qPrintable(name)));
    }
}

void SettingsPresenter::savePassword(const QString &name)
{
    const QString value = property(qPrintable(name)).toString();
    const auto stored = m_storedPasswords.constFind(name);
    if (stored != m_storedPasswords.cend() && *stored == value)
        return;
    const auto unread = m_unreadPasswords.constFind(name);
    if (unread != m_unreadPasswords.cend()) {
        if (*unread == value)
            return;
        m_unreadPasswords.remove(name);
    }
    QString error;
    if (m_credentials->write(name, value, &error)) {
        m_storedPasswords.insert(name, value);
        m_refusedPasswords.remove(name);
        QSettings().remove(settingsPrefix + name);
        return;
    }
    // The store keeps what it held; the new value lives on for this run and is
    // offered again at the next save. Each refused value is reported once.
    const auto refused = m_refusedPasswords.constFind(name);
    if (refused == m_refusedPasswords.cend() || *refused != value)
        qWarning().noquote() << "Could not save" << name << "in the credential store:" << error;
    m_refusedPasswords.insert(name, value);
}

bool SettingsPresenter::set_custom(QQmlPropertyMap *custom)
{
    if (m_custom == custom)
        return false;
    m_custom = custom;
    emit customChanged(m_custom);
    return true;
}

QVariant SettingsPresenter::read(QString key)
{
    return QSettings().value(customPrefix + key);
}

void SettingsPresenter::write(QString key, QVariant value)
{
    QSettings().setValue(customPrefix + key, value);
    if (m_custom)
        m_custom->insert(key, value);
    emit propertyWritten(key);
}

void SettingsPresenter::writeFile(QUrl filename, QString data)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << data;
    writeAtomically(filename, bytes);
}

QString SettingsPresenter::readFile(QUrl filename)
{
    QFile file(localPath(filename));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Failed to open file for reading:" << filename;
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
    writeAtomically(filename, settings->exportSettingsToString().toUtf8());
}

void SettingsPresenter::importSettingsFromFile(QUrl filename)
{
    QFile file(localPath(filename));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Failed to open file for reading:" << filename;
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
        if (key.startsWith(QLatin1String("window")))
            continue;
        // A password left in the plain store is never exported.
        if (key.startsWith(settingsPrefix) && isPassword(key.mid(settingsPrefix.size())))
            continue;
        const QString text = store.value(key).toString();
        if (text.contains(home))
            continue;
        object.insert(key, text);
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

void SettingsPresenter::importSettingsFromString(QString settings)
{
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
                continue;
            }
            if (key.startsWith(settingsPrefix) && isPassword(key.mid(settingsPrefix.size()))) {
                passwords.insert(key.mid(settingsPrefix.size()), stored.toString());
                continue;
            }
            store.setValue(key, stored);
        }
    }
    load();
    for (auto it = passwords.cbegin(); it != passwords.cend(); ++it)
        setProperty(qPrintable(it.key()), it.value());
}

bool SettingsPresenter::set_windowCount(int windowCount)
{
    if (m_windowCount == windowCount)
        return false;
    m_windowCount = windowCount;
    emit windowCountChanged(m_windowCount);
    return true;
}

bool SettingsPresenter::set_locale(const QString &locale)
{
    if (m_locale == locale)
        return false;
    m_locale = locale;
    emit localeChanged(m_locale);
    return true;
}

bool SettingsPresenter::set_host(const QString &host)
{
    if (m_host == host)
        return false;
    m_host = host;
    emit hostChanged(m_host);
    return true;
}

bool SettingsPresenter::set_username(const QString &username)
{
    if (m_username == username)
        return false;
    m_username = username;
    emit usernameChanged(m_username);
    return true;
}

bool SettingsPresenter::set_password(const QString &password)
{
    if (m_password == password)
        return false;
    m_password = password;
    emit passwordChanged(m_password);
    return true;
}

bool SettingsPresenter::set_vehicleId(const QString &vehicleId)
{
    if (m_vehicleId == vehicleId)
        return false;
    m_vehicleId = vehicleId;
    emit vehicleIdChanged(m_vehicleId);
    return true;
}

bool SettingsPresenter::set_useSSL(bool useSSL)
{
    if (m_useSSL == useSSL)
        return false;
    m_useSSL = useSSL;
    emit useSSLChanged(m_useSSL);
    return true;
}

bool SettingsPresenter::set_voiceHost(const QString &voiceHost)
{
    if (m_voiceHost == voiceHost)
        return false;
    m_voiceHost = voiceHost;
    emit voiceHostChanged(m_voiceHost);
    return true;
}

bool SettingsPresenter::set_voiceUsername(const QString &voiceUsername)
{
    if (m_voiceUsername == voiceUsername)
        return false;
    m_voiceUsername = voiceUsername;
    emit voiceUsernameChanged(m_voiceUsername);
    return true;
}

bool SettingsPresenter::set_voicePassword(const QString &voicePassword)
{
    if (m_voicePassword == voicePassword)
        return false;
    m_voicePassword = voicePassword;
    emit voicePasswordChanged(m_voicePassword);
    return true;
}

bool SettingsPresenter::set_voicePttKeyCode(int voicePttKeyCode)
{
    if (m_voicePttKeyCode == voicePttKeyCode)
        return false;
    m_voicePttKeyCode = voicePttKeyCode;
    emit voicePttKeyCodeChanged(m_voicePttKeyCode);
    return true;
}

bool SettingsPresenter::set_pushToTalkMode(bool pushToTalkMode)
{
    if (m_pushToTalkMode == pushToTalkMode)
        return false;
    m_pushToTalkMode = pushToTalkMode;
    emit pushToTalkModeChanged(m_pushToTalkMode);
    return true;
}

bool SettingsPresenter::set_voiceUseSSL(bool voiceUseSSL)
{
    if (m_voiceUseSSL == voiceUseSSL)
        return false;
    m_voiceUseSSL = voiceUseSSL;
    emit voiceUseSSLChanged(m_voiceUseSSL);
    return true;
}

bool SettingsPresenter::set_voicePriority(int voicePriority)
{
    if (m_voicePriority == voicePriority)
        return false;
    m_voicePriority = voicePriority;
    emit voicePriorityChanged(m_voicePriority);
    return true;
}

bool SettingsPresenter::set_textHost(const QString &textHost)
{
    if (m_textHost == textHost)
        return false;
    m_textHost = textHost;
    emit textHostChanged(m_textHost);
    return true;
}

bool SettingsPresenter::set_textDisplayName(const QString &textDisplayName)
{
    if (m_textDisplayName == textDisplayName)
        return false;
    m_textDisplayName = textDisplayName;
    emit textDisplayNameChanged(m_textDisplayName);
    return true;
}

bool SettingsPresenter::set_textUsername(const QString &textUsername)
{
    if (m_textUsername == textUsername)
        return false;
    m_textUsername = textUsername;
    emit textUsernameChanged(m_textUsername);
    return true;
}

bool SettingsPresenter::set_textPassword(const QString &textPassword)
{
    if (m_textPassword == textPassword)
        return false;
    m_textPassword = textPassword;
    emit textPasswordChanged(m_textPassword);
    return true;
}

bool SettingsPresenter::set_textUseSSL(bool textUseSSL)
{
    if (m_textUseSSL == textUseSSL)
        return false;
    m_textUseSSL = textUseSSL;
    emit textUseSSLChanged(m_textUseSSL);
    return true;
}

bool SettingsPresenter::set_windowType0(const QString &windowType0)
{
    if (m_windowType0 == windowType0)
        return false;
    m_windowType0 = windowType0;
    emit windowType0Changed(m_windowType0);
    return true;
}

bool SettingsPresenter::set_windowType1(const QString &windowType1)
{
    if (m_windowType1 == windowType1)
        return false;
    m_windowType1 = windowType1;
    emit windowType1Changed(m_windowType1);
    return true;
}

bool SettingsPresenter::set_windowType2(const QString &windowType2)
{
    if (m_windowType2 == windowType2)
        return false;
    m_windowType2 = windowType2;
    emit windowType2Changed(m_windowType2);
    return true;
}

bool SettingsPresenter::set_windowType3(const QString &windowType3)
{
    if (m_windowType3 == windowType3)
        return false;
    m_windowType3 = windowType3;
    emit windowType3Changed(m_windowType3);
    return true;
}

bool SettingsPresenter::set_trackMapGeoJsonFilePath(const QString &trackMapGeoJsonFilePath)
{
    if (m_trackMapGeoJsonFilePath == trackMapGeoJsonFilePath)
        return false;
    m_trackMapGeoJsonFilePath = trackMapGeoJsonFilePath;
    emit trackMapGeoJsonFilePathChanged(m_trackMapGeoJsonFilePath);
    return true;
}

bool SettingsPresenter::set_gpxFilePath(const QString &gpxFilePath)
{
    if (m_gpxFilePath == gpxFilePath)
        return false;
    m_gpxFilePath = gpxFilePath;
    emit gpxFilePathChanged(m_gpxFilePath);
    return true;
}

bool SettingsPresenter::set_connectGpxWaypoints(bool connectGpxWaypoints)
{
    if (m_connectGpxWaypoints == connectGpxWaypoints)
        return false;
    m_connectGpxWaypoints = connectGpxWaypoints;
    emit connectGpxWaypointsChanged(m_connectGpxWaypoints);
    return true;
}

bool SettingsPresenter::set_liveDrawerClosed(bool liveDrawerClosed)
{
    if (m_liveDrawerClosed == liveDrawerClosed)
        return false;
    m_liveDrawerClosed = liveDrawerClosed;
    emit liveDrawerClosedChanged(m_liveDrawerClosed);
    return true;
}

bool SettingsPresenter::set_liveDrawerWidth(double liveDrawerWidth)
{
    // A size that is no number (NaN compares unequal to itself) would be
    // "changed" and saved on every assignment.
    if (m_liveDrawerWidth == liveDrawerWidth || !std::isfinite(liveDrawerWidth))
        return false;
    m_liveDrawerWidth = liveDrawerWidth;
    emit liveDrawerWidthChanged(m_liveDrawerWidth);
    return true;
}

bool SettingsPresenter::set_liveValuesListHeight(double liveValuesListHeight)
{
    // A size that is no number (NaN compares unequal to itself) would be
    // "changed" and saved on every assignment.
    if (m_liveValuesListHeight == liveValuesListHeight || !std::isfinite(liveValuesListHeight))
        return false;
    m_liveValuesListHeight = liveValuesListHeight;
    emit liveValuesListHeightChanged(m_liveValuesListHeight);
    return true;
}

bool SettingsPresenter::set_currentGridGroupIndex(int currentGridGroupIndex)
{
    if (m_currentGridGroupIndex == currentGridGroupIndex)
        return false;
    m_currentGridGroupIndex = currentGridGroupIndex;
    emit currentGridGroupIndexChanged(m_currentGridGroupIndex);
    return true;
}

bool SettingsPresenter::set_currentGridViewIndex(int currentGridViewIndex)
{
    if (m_currentGridViewIndex == currentGridViewIndex)
        return false;
    m_currentGridViewIndex = currentGridViewIndex;
    emit currentGridViewIndexChanged(m_currentGridViewIndex);
    return true;
}

bool SettingsPresenter::set_loggingRuntimeViewVisible(bool loggingRuntimeViewVisible)
{
    if (m_loggingRuntimeViewVisible == loggingRuntimeViewVisible)
        return false;
    m_loggingRuntimeViewVisible = loggingRuntimeViewVisible;
    emit loggingRuntimeViewVisibleChanged(m_loggingRuntimeViewVisible);
    return true;
}

bool SettingsPresenter::set_logPath(const QString &logPath)
{
    if (m_logPath == logPath)
        return false;
    m_logPath = logPath;
    emit logPathChanged(m_logPath);
    return true;
}

bool SettingsPresenter::set_screenPath(const QString &screenPath)
{
    if (m_screenPath == screenPath)
        return false;
    m_screenPath = screenPath;
    emit screenPathChanged(m_screenPath);
    return true;
}

bool SettingsPresenter::set_layerPath(const QString &layerPath)
{
    if (m_layerPath == layerPath)
        return false;
    m_layerPath = layerPath;
    emit layerPathChanged(m_layerPath);
    return true;
}

bool SettingsPresenter::set_assetsPath(const QString &assetsPath)
{
    if (m_assetsPath == assetsPath)
        return false;
    m_assetsPath = assetsPath;
    emit assetsPathChanged(m_assetsPath);
    return true;
}

bool SettingsPresenter::set_firmwarePath(const QString &firmwarePath)
{
    if (m_firmwarePath == firmwarePath)
        return false;
    m_firmwarePath = firmwarePath;
    emit firmwarePathChanged(m_firmwarePath);
    return true;
}

bool SettingsPresenter::set_mathGroupIndex(int mathGroupIndex)
{
    if (m_mathGroupIndex == mathGroupIndex)
        return false;
    m_mathGroupIndex = mathGroupIndex;
    emit mathGroupIndexChanged(m_mathGroupIndex);
    return true;
}

bool SettingsPresenter::set_mathExpressionIndex(int mathExpressionIndex)
{
    if (m_mathExpressionIndex == mathExpressionIndex)
        return false;
    m_mathExpressionIndex = mathExpressionIndex;
    emit mathExpressionIndexChanged(m_mathExpressionIndex);
    return true;
}

} // namespace corvak
