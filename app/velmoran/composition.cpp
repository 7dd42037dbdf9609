/*
 * Builds the program's long-lived services, connects them by signals and opens the windows over
 * them. The steps of start() run in a fixed order, because each takes plain pointers to objects
 * that earlier steps stored in Parts. Settings feed the three clients once and then record the
 * clients' changes. Live values run from the telemetry client through dispatcher, filter, mux and
 * throttle to the list model, while the logger takes the same batches and can feed historic values
 * into the mux. Taking down starts with the windows, whose QML uses everything else.
 */
#include "composition.h"
#include "logcategories.h"

#include "accesspresenter.h"
#include "appidentity.h"
#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "clientconfigurationfile.h"
#include "commandlineparser.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "cursorpositionprovider.h"
#include "cvquickview.h"
#include "datafolder.h"
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "framecounter.h"
#include "helppresenter.h"
#include "keychaincredentialstore.h"
#include "livedatafilter.h"
#include "livedatalistmodel.h"
#include "livedatamux.h"
#include "livedatathrottle.h"
#include "liveeventlistmodel.h"
#include "livevaluedispatcher.h"
#include "messages_velmoran.pb.h"
#include "processpresenter.h"
#include "pttkeyeventfilter.h"
#include "qmltypes.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluesmodel.h"
#include "settingspresenter.h"
#include "startuplocale.h"
#include "telemetryclient.h"
#include "textclient.h"
#include "translationloader.h"
#include "voiceclient.h"
#include "windowlist.h"

#include <QApplication>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QtDebug>

namespace corvak {

namespace {

// A client takes each named connection setting once, by its own setter (so it
// announces only a differing value, and nothing is connected yet to write it
// back); from then on its changes are stored, and the settings never push a
// value to it again.
void takeConnectionSettings(QObject *client, SettingsPresenter *settings,
                            std::initializer_list<const char *> names)
{
    // Client and settings are matched by name at run time. For a QString property "host" the slot
    // looked up is "set_host(QString)", so renaming either side or changing the type on one side
    // only shows up as the warning below.
    const QMetaObject *clientMeta = client->metaObject();
    const QMetaObject *settingsMeta = settings->metaObject();
    for (const char *name : names) {
        // An unknown name gives index -1 and with it an invalid property, which the check below
        // catches.
        const QMetaProperty property = clientMeta->property(clientMeta->indexOfProperty(name));
        const QByteArray slot = QByteArray("set_") + name + '(' + QMetaType(property.metaType()).name() + ')';
        const int setter = settingsMeta->indexOfSlot(slot.constData());
        // Only this name is skipped. The client keeps its own value for it, and later changes to
        // it are not stored.
        if (!property.isValid() || !property.hasNotifySignal() || setter < 0) {
            qCWarning(lcShell) << "No connection setting" << name << "for" << clientMeta->className();
            continue;
        }
        property.write(client, settings->property(name));
        // The notify signal has to carry the new value as its argument, since the setter receives
        // nothing else; Qt checks the match only here, at run time.
        QObject::connect(client, property.notifySignal(), settings, settingsMeta->method(setter));
    }
}

// "Enable Audio Playback" of the voice settings: on until the user turns it off.
bool voicePlaybackEnabled(SettingsPresenter &settings)
{
    // An invalid variant, meaning nothing stored, counts as on. Text is accepted too: toBool()
    // turns "false", "0" and an empty string into false.
    const QVariant stored = settings.read(QStringLiteral("voicePlaybackEnabled"));
    return !stored.isValid() || stored.toBool();
}

} // namespace

// The composition's objects, declared in creation order so that they are
// destroyed in reverse.
struct Composition::Parts
{
    // Stays empty when the context supplies a store. Declared before the settings, which are given
    // a plain pointer to it.
    std::unique_ptr<CredentialStore> ownCredentials;
    std::unique_ptr<SettingsPresenter> settings;
    QLocale locale;
    std::unique_ptr<TranslationLoader> translations;
    std::unique_ptr<ChannelManager> channelManager;
    std::unique_ptr<ConfigurationPresenter> configuration;
    std::shared_ptr<api::VelmoranClientConfig> clientConfiguration;
    QString clientConfigurationPath;
    QDir deviceFolder;
    std::unique_ptr<DataLogger> dataLogger;
    std::unique_ptr<DataLoggerPresenter> dataLoggerPresenter;
    std::unique_ptr<LiveValueDispatcher> dispatcher;
    std::unique_ptr<LiveDataListModel> liveDataList;
    std::unique_ptr<LiveEventListModel> liveEventList;
    std::unique_ptr<RealtimeChannelData> realtimeChannelData;
    std::unique_ptr<ChannelPreferencesPresenter> channelPreferences;
    std::unique_ptr<TelemetryClient> telemetryClient;
    std::unique_ptr<VoiceClient> voiceClient;
    std::unique_ptr<TextClient> textClient;
    std::unique_ptr<LiveDataFilter> filter;
    std::unique_ptr<LiveDataMux> mux;
    std::unique_ptr<LiveDataThrottle> throttle;
    std::unique_ptr<RealtimeChannelValuesModel> realtimeChannelValues;
    std::unique_ptr<FrameCounter> frameCounter;
    std::unique_ptr<AccessPresenter> access;
    ProcessPresenter *process = nullptr; // the process's own singleton
    std::unique_ptr<CursorPositionProvider> cursorPosition;
    std::unique_ptr<HelpPresenter> help;
    // Declared after the voice client and the settings it is given, so it is gone before either of
    // them.
    std::unique_ptr<PttKeyEventFilter> pushToTalkKeys;
    // Plain pointers to the objects above, filled in by openWindows(); nothing here is owned.
    SharedObjects shared;
    std::unique_ptr<WindowList> windows;
};

// Creates no service yet. The context is copied, but the objects it points to stay the caller's
// and must outlive the composition.
Composition::Composition(const StartupContext &context)
    : m_context(context), m_parts(std::make_unique<Parts>())
{}

// The windows go while every service still exists. Only after this body does m_parts destroy the
// services.
Composition::~Composition()
{
    deleteWindows();
}

// The application and the data folder in the context must not be null by now, as the steps use
// both unchecked.
void Composition::start()
{
    createSettingsAndTranslations();
    createRegistryAndConfiguration();
    createLiveData();
    createClients();
    wireLiveData();
    createPresenters();
    // QML can import these types only once they are registered, so this comes before the windows
    // load theirs.
    registerQmlTypes();
    // The queued channel database load runs here, before any QML exists.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    openWindows();
}

void Composition::createSettingsAndTranslations()
{
    Parts &p = *m_parts;
    CredentialStore *credentials = m_context.credentials;
    // The own store is named "organisation/application" from the identity constants; changing
    // either constant changes the name it is opened under.
    if (!credentials) {
        p.ownCredentials = std::make_unique<KeychainCredentialStore>(
            QString::fromLatin1(identity::organizationName) + QLatin1Char('/') +
            QString::fromLatin1(identity::applicationName));
        credentials = p.ownCredentials.get();
    }
    p.settings = std::make_unique<SettingsPresenter>(credentials);

    // Left empty unless the option was given. CommandLineParser::locale() falls back to the system
    // locale, so calling it unconditionally would make that fallback look like the user's explicit
    // choice.
    std::optional<QLocale> commandLineLocale;
    if (m_context.commandLine && m_context.commandLine->isLocaleSet())
        commandLineLocale = m_context.commandLine->locale();
    p.locale = StartupLocale::resolve(m_context.startupLocale, *p.settings, commandLineLocale);

    p.translations = std::make_unique<TranslationLoader>(m_context.application, QStringLiteral("velmoran"));
    qCInfo(lcShell) << "Using locale " << p.locale.name();
    // No window exists yet, so nothing needs retranslating here, unlike in the language switch of
    // openWindows().
    p.translations->load(p.locale);
}

void Composition::createRegistryAndConfiguration()
{
    Parts &p = *m_parts;
    // English whatever the locale: the registry follows only later changes.
    p.channelManager = std::make_unique<ChannelManager>(QString(), QStringLiteral("en"));
    // Queued, so the load waits until start() processes events. By then the later steps have
    // created and connected the objects that use the registry.
    QMetaObject::invokeMethod(p.channelManager.get(), &ChannelManager::loadFixedChannelsFromDatabaseFile,
                              Qt::QueuedConnection);

    p.configuration = std::make_unique<ConfigurationPresenter>(p.channelManager.get(), QStringLiteral("api"),
                                                               api::EnumReflectionAnchor_descriptor());
    // Mounted first, then the saver connected: the mount itself writes nothing.
    p.clientConfigurationPath = m_context.dataFolder->dir().absoluteFilePath(QStringLiteral("client.bin"));
    p.clientConfiguration = mountClientConfigurationFile(p.configuration.get(), p.clientConfigurationPath);

    // Seeds the device folder with the channels.db found beside the executable, unless a readable
    // database is already there. This is done before the queued channel load gets to run.
    p.deviceFolder = m_context.dataFolder->prepareDeviceFolder(QCoreApplication::applicationDirPath());
}

void Composition::createLiveData()
{
    Parts &p = *m_parts;
    ChannelManager *registry = p.channelManager.get();
    p.dataLogger = std::make_unique<DataLogger>(registry);
    // The presenter works on the logger, so the logger is created first and, by its place in
    // Parts, destroyed later.
    p.dataLoggerPresenter = std::make_unique<DataLoggerPresenter>(p.dataLogger.get(), registry);
    p.dispatcher = std::make_unique<LiveValueDispatcher>();
    p.liveDataList = std::make_unique<LiveDataListModel>(registry);
    p.liveEventList = std::make_unique<LiveEventListModel>(registry);
    p.realtimeChannelData = std::make_unique<RealtimeChannelData>(registry);
    p.channelPreferences = std::make_unique<ChannelPreferencesPresenter>(registry);
}

// The clients get their settings before wireLiveData() connects their data signals, so nothing
// downstream hears from them during this step.
void Composition::createClients()
{
    Parts &p = *m_parts;
    p.telemetryClient = std::make_unique<TelemetryClient>();
    takeConnectionSettings(p.telemetryClient.get(), p.settings.get(),
                           {"host", "username", "password", "useSSL"});
    p.voiceClient = std::make_unique<VoiceClient>();
    // The prefixed names keep these values apart from the telemetry client's host, username and
    // password in the one settings object. Client and settings must both use the full name.
    takeConnectionSettings(
        p.voiceClient.get(), p.settings.get(),
        {"voiceHost", "voiceUsername", "voicePassword", "voiceUseSSL", "pushToTalkMode", "voicePriority"});
    p.textClient = std::make_unique<TextClient>();
    takeConnectionSettings(p.textClient.get(), p.settings.get(),
                           {"textHost", "textDisplayName", "textUsername", "textPassword", "textUseSSL"});
}

void Composition::wireLiveData()
{
    Parts &p = *m_parts;
    // Direct connections only: one message runs through every stage, and is
    // recorded, before the next is handled. The display chain sees a batch
    // before the logger records it.
    p.filter = std::make_unique<LiveDataFilter>(p.channelManager.get());
    p.mux = std::make_unique<LiveDataMux>();
    // Qt calls direct slots in the order they were connected. Making this connection before the
    // logger's to the same signal is what puts display ahead of recording.
    QObject::connect(p.telemetryClient.get(), &TelemetryClient::liveValuesReceived, p.dispatcher.get(),
                     &LiveValueDispatcher::updateLiveValues);
    QObject::connect(p.dispatcher.get(), &LiveValueDispatcher::liveDataValuesRecieved, p.filter.get(),
                     &LiveDataFilter::inputValues);
    QObject::connect(p.dispatcher.get(), &LiveValueDispatcher::liveEventsRecieved, p.liveEventList.get(),
                     &LiveEventListModel::updateEvents);
    QObject::connect(p.filter.get(), &LiveDataFilter::outputValues, p.mux.get(),
                     &LiveDataMux::inputValuesPrimary);

    p.throttle = std::make_unique<LiveDataThrottle>();
    // Taken straight from the client, so the logger receives whole batches, whatever the filter
    // does to the display chain.
    QObject::connect(p.telemetryClient.get(), &TelemetryClient::liveValuesReceived, p.dataLogger.get(),
                     &DataLogger::logValues);
    // The logger's flag switches the mux between its inputs: filtered live values arrive on the
    // primary one, the logger's historic values on the secondary.
    QObject::connect(p.dataLogger.get(), &DataLogger::recordNewDataChanged, p.mux.get(),
                     &LiveDataMux::set_primaryInput);
    QObject::connect(p.dataLogger.get(), &DataLogger::historicValuesChanged, p.mux.get(),
                     &LiveDataMux::inputValuesSecondary);
    // Only the list model sits behind the throttle. The realtime channel data and the frame
    // counter below take every batch the mux puts out.
    QObject::connect(p.mux.get(), &LiveDataMux::outputValues, p.throttle.get(),
                     &LiveDataThrottle::inputValues);
    QObject::connect(p.throttle.get(), &LiveDataThrottle::outputValues, p.liveDataList.get(),
                     &LiveDataListModel::updateValues);
    QObject::connect(p.mux.get(), &LiveDataMux::outputValues, p.realtimeChannelData.get(),
                     &RealtimeChannelData::realtimeChannelValuesUpdate);

    p.realtimeChannelValues = std::make_unique<RealtimeChannelValuesModel>(p.realtimeChannelData.get());
    QObject::connect(p.realtimeChannelData.get(), &RealtimeChannelData::realtimeChannelValuesChanged,
                     p.realtimeChannelValues.get(), &RealtimeChannelValuesModel::updateChannelValues);

    // Frames against batches, for anyone who asks the log (the windows join as they open).
    p.frameCounter = std::make_unique<FrameCounter>();
    // Counted before the throttle, so this number can differ from the number of list updates.
    QObject::connect(p.mux.get(), &LiveDataMux::outputValues, p.frameCounter.get(),
                     &FrameCounter::countBatch);
}

void Composition::createPresenters()
{
    Parts &p = *m_parts;
    p.access = std::make_unique<AccessPresenter>();
    p.process = ProcessPresenter::instance();
    p.cursorPosition = std::make_unique<CursorPositionProvider>();
    p.help = std::make_unique<HelpPresenter>(QString::fromLatin1(identity::helpBaseUrl));

    // Audio starts with the voice connection; nothing here stops it again.
    VoiceClient *voice = p.voiceClient.get();
    // The lambda keeps plain pointers. The connection ends with the voice client, and the
    // settings, declared earlier in Parts, outlive it.
    SettingsPresenter *settings = p.settings.get();
    QObject::connect(
        voice, &VoiceClient::connectedChanged, voice,
        [voice, settings](bool connected) {
            if (!connected)
                return;
            // Capture starts on every connection. The playback setting is read anew each time, so
            // a change to it takes effect here at the next connection.
            voice->startAudioCapture();
            if (voicePlaybackEnabled(*settings))
                voice->startAudioPlayback();
        },
        Qt::DirectConnection);

    // On the application, so it sees the key events of every window first.
    p.pushToTalkKeys = std::make_unique<PttKeyEventFilter>(voice, p.settings.get());
    // The application does not take ownership; Qt drops the filter from it when Parts destroys the
    // filter.
    m_context.application->installEventFilter(p.pushToTalkKeys.get());
}

void Composition::openWindows()
{
    Parts &p = *m_parts;
    // Filled in before the window list is made, because each window hands these pointers to its
    // QML.
    p.shared = SharedObjects{
        .help = p.help.get(),
        .realtimeChannelData = p.realtimeChannelData.get(),
        .realtimeChannelValues = p.realtimeChannelValues.get(),
        .configuration = p.configuration.get(),
        .liveDataList = p.liveDataList.get(),
        .liveEventList = p.liveEventList.get(),
        .channelManager = p.channelManager.get(),
        .process = p.process,
        .settings = p.settings.get(),
        .voiceClient = p.voiceClient.get(),
        .textClient = p.textClient.get(),
        .dataLoggerPresenter = p.dataLoggerPresenter.get(),
        .access = p.access.get(),
        .telemetryClient = p.telemetryClient.get(),
        .channelPreferences = p.channelPreferences.get(),
        .cursorPosition = p.cursorPosition.get(),
    };
    // Captured as a plain pointer by the window callback; the counter is declared before the
    // windows in Parts and so outlives them.
    FrameCounter *frameCounter = p.frameCounter.get();
    p.windows =
        std::make_unique<WindowList>(p.shared, [frameCounter](CvQuickView *window, const QString &name) {
            frameCounter->watch(window, name);
        });
    WindowList *windows = p.windows.get();
    QObject::connect(
        p.settings.get(), &SettingsPresenter::windowCountChanged, p.settings.get(),
        [windows](int count) { windows->updateWindowCount(count); }, Qt::DirectConnection);

    // Opens the first windows. A stored count below minimumCount opens minimumCount windows, and
    // one above maximumCount opens maximumCount.
    windows->updateWindowCount(
        std::clamp(p.settings->windowCount(), WindowList::minimumCount, WindowList::maximumCount));

    // Made after the windows exist: the repair of the stored locale at start
    // reaches no language switch.
    QObject::connect(p.settings.get(), &SettingsPresenter::localeChanged, m_context.application,
                     [this](const QString &locale) {
                         Parts &p = *m_parts;
                         qCInfo(lcShell) << "Changing language to" << locale;
                         // Translations and channel names change first and the QML is retranslated
                         // last, since retranslate() evaluates the texts again at once. Each
                         // window is asked for its own engine.
                         p.translations->load(QLocale(locale));
                         p.channelManager->setLanguage(locale);
                         for (CvQuickView *window : p.windows->windows())
                             window->engine()->retranslate();
                     });
}

// Can be called before start(), when there is no list, and again by the destructor after an
// explicit call. The list object itself stays, so windows() still works afterwards.
void Composition::deleteWindows()
{
    if (m_parts->windows)
        m_parts->windows->clear();
}

QList<CvQuickView *> Composition::windows() const
{
    return m_parts->windows ? m_parts->windows->windows() : QList<CvQuickView *>();
}

// The reference is valid as long as the composition; its pointers are set only once start() has
// reached openWindows().
const SharedObjects &Composition::shared() const
{
    return m_parts->shared;
}

// Null until start() has created the settings, as with the other pointer getters below. The
// composition keeps ownership.
SettingsPresenter *Composition::settings() const
{
    return m_parts->settings.get();
}

DataLogger *Composition::dataLogger() const
{
    return m_parts->dataLogger.get();
}

LiveDataThrottle *Composition::throttle() const
{
    return m_parts->throttle.get();
}

FrameCounter *Composition::frameCounter() const
{
    return m_parts->frameCounter.get();
}

// A default-constructed QLocale until start() has resolved the real one.
QLocale Composition::locale() const
{
    return m_parts->locale;
}

} // namespace corvak
