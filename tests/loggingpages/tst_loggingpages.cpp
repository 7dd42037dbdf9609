/*
 * Runs the QML tests of the logging pages against real presenters, a real data logger and a small
 * channel registry, with a clock that the tests move. Qt Quick Test calls qmlEngineAvailable,
 * which builds these objects on its first call and publishes them as context properties. From then
 * on the QML side drives Setup through its invokable methods: reset for a fresh start, logAt to
 * add data, and the file helpers for dialogs and exports. The objects live as long as Setup, so
 * whatever a test changes stays until reset is called.
 */
#include "channelfixture.h"
#include "channelmanager.h"
#include "channelqmltypes.h"
#include "configurationpresenter.h"
#include "configurationqmltypes.h"
#include "constants.pb.h"
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "inmemorycredentialstore.h"
#include "manualclock.h"
#include "messages_velmoran.pb.h"
#include "plotqmltypes.h"
#include "settingspresenter.h"
#include "testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

// Gives the QML tests what a window gives the logging pages: the client
// configuration ("config"), the registry, the settings, the data logger
// presenter and the window index, and lets them start from an empty layout.
class Setup : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void reset()
    {
        m_presenter->setBinaryClientConfiguration(std::make_shared<api::VelmoranClientConfig>());
        // Comes after the new configuration is set, so that no undo step can lead back to the
        // previous test's layout.
        m_presenter->clearUndoStack();
        m_dataLogger->set_paused(false);
        m_logger->clear();
        // The keys are taken as a list first, since clearing them changes the set being walked.
        const QStringList keys = m_settings->custom()->keys();
        for (const QString &key : keys)
            m_settings->custom()->clear(key);
    }
    Q_INVOKABLE QUrl fileUrl(const QString &name) const
    {
        return QUrl::fromLocalFile(m_files.filePath(name));
    }
    // A missing file gives 0, just like an empty one.
    Q_INVOKABLE qint64 fileSize(const QUrl &url) const { return QFileInfo(url.toLocalFile()).size(); }
    // Makes the file when it is missing, so that the file dialog can select it.
    Q_INVOKABLE void touch(const QUrl &url) const
    {
        // Opening for writing would empty an existing file, hence the check.
        QFile file(url.toLocalFile());
        if (!file.exists())
            file.open(QIODevice::WriteOnly);
    }
    // Records one row of values (keyed by channel id) at log time t, with the
    // logger's clock there too.
    Q_INVOKABLE void logAt(qint64 t, const QVariantMap &values)
    {
        // The map is ordered by its text keys, so "10" comes before "5" in the row. A key that is
        // not a number becomes id 0.
        LiveValueList row;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            row.append({CorvakId(it.key().toUInt()), it.value()});
        m_clock.setNow(t);
        m_logger->logValues(qulonglong(t), row);
    }
    Q_INVOKABLE QUrl page(const QString &name) const
    {
        return QUrl::fromLocalFile(QStringLiteral(PAGES_QML_DIR "/") + name);
    }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Setup is constructed before the application object exists, so the presenters are built
        // here instead. A later call with another engine reuses them and only sets the context
        // again.
        if (!m_channels) {
            m_channels = corvak::test::makeSmallRegistryInDataFolder();
            m_presenter = std::make_unique<ConfigurationPresenter>(m_channels.get(), "api",
                                                                   api::EnumReflectionAnchor_descriptor());
            m_settings = std::make_unique<corvak::SettingsPresenter>(&m_credentials);
            m_logger = std::make_unique<DataLogger>(m_channels.get());
            m_logger->setClock(&m_clock);
            m_dataLogger = std::make_unique<DataLoggerPresenter>(m_logger.get(), m_channels.get());
            reset();
        }
        engine->addImportPath("qrc:/modules");
        QQmlContext *context = engine->rootContext();
        context->setContextProperty("channelManager", m_channels.get());
        context->setContextProperty("config", m_presenter.get());
        context->setContextProperty("settingsPresenter", m_settings.get());
        context->setContextProperty("dataLoggerPresenter", m_dataLogger.get());
        // A bare 0 would be taken as a null QObject pointer, not as the number.
        context->setContextProperty("windowIndex", QVariant(0));
        context->setContextProperty("setup", this);
    }

private:
    QTemporaryDir m_files;
    // Members are destroyed in reverse order, so the clock, the credentials and the registry
    // outlive the objects below that were given pointers to them.
    ManualClock m_clock{0, 0};
    corvak::InMemoryCredentialStore m_credentials;
    std::unique_ptr<ChannelManager> m_channels;
    std::unique_ptr<ConfigurationPresenter> m_presenter;
    std::unique_ptr<corvak::SettingsPresenter> m_settings;
    std::unique_ptr<DataLogger> m_logger;
    std::unique_ptr<DataLoggerPresenter> m_dataLogger;
};

int main(int argc, char **argv)
{
    // Goes first, so that nothing after it touches the user's own settings or folders.
    corvak::test::isolateEnvironment();
    registerConfigurationQmlTypes();
    registerChannelQmlTypes();
    registerPlotQmlTypes();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_loggingpages", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_loggingpages.moc"
