#include "appidentity.h"
#include "channelfixture.h"
#include "channelmanager.h"
#include "composition.h"
#include "cvquickview.h"
#include "datafolder.h"
#include "inmemorycredentialstore.h"
#include "mainwindowfactory.h"
#include "realtimechanneldata.h"
#include "telemetryclient.h"
#include "testenvironment.h"
#include "testwebsocketserver.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QtQuickTest>

// Runs the program's composition and hands its shared objects to the test's
// engine as a window's context properties ("setup" drives a telemetry peer).
class Setup : public QObject
{
    Q_OBJECT
public:
    // Connects the real telemetry client to a peer on loopback, with the rate
    // measured on the test's tick instead of its timer.
    Q_INVOKABLE bool connectTelemetry()
    {
        TelemetryClient *client = m_composition->shared().telemetryClient;
        if (!m_server.listen())
            return false;
        client->setDataRateTimerActive(false);
        client->set_host(m_server.hostAndPort());
        client->loginAndConnect();
        return m_server.waitForConnections();
    }
    // Sends one message of size bytes, waits until the client has taken it in
    // and closes the measurement window.
    Q_INVOKABLE bool receiveAndMeasure(int size)
    {
        TelemetryClient *client = m_composition->shared().telemetryClient;
        QSignalSpy taken(client, &TelemetryClient::errorOccurred);
        m_server.sendBinary(QByteArray(size, '\xff')); // no message: counted, then refused
        if (!taken.wait(5000))
            return false;
        client->tickDataRate();
        return true;
    }
    Q_INVOKABLE void disconnectTelemetry() { m_composition->shared().telemetryClient->disconnect(); }
    Q_INVOKABLE QVariant storedSetting(const QString &key) const { return QSettings().value(key); }
    // The root item of the program's own first window, which the language
    // switch retranslates (the test's windows are not the program's).
    Q_INVOKABLE QObject *programWindowRoot() const
    {
        return m_composition->windows().constFirst()->rootObject();
    }
    // A value in the store that the program's pages read, as the live chain puts it there.
    Q_INVOKABLE void feedRealtime(double id, const QVariant &value)
    {
        m_composition->shared().realtimeChannelData->realtimeChannelValuesUpdate(
            0, {{CorvakId(CorvakId::Raw(id)), value}});
    }
    Q_INVOKABLE QString registryLanguage() const
    {
        return m_composition->shared().channelManager->language();
    }
    Q_INVOKABLE QString translate(const QString &context, const QString &text) const
    {
        return QCoreApplication::translate(qPrintable(context), qPrintable(text));
    }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_composition)
            startComposition();
        engine->addImportPath("qrc:/modules");
        CvQuickView *window = m_composition->windows().constFirst();
        corvak::setWindowContextProperties(engine->rootContext(), window, m_composition->shared(), 0);
        engine->rootContext()->setContextProperty("setup", this);
    }

    void cleanupTestCase() { m_composition.reset(); }

private:
    void startComposition()
    {
        corvak::identity::apply();
        m_dataFolder = std::make_unique<corvak::DataFolder>();
        m_dataFolder->dir().mkpath("device");
        corvak::test::writeSmallChannelDatabase(m_dataFolder->dir().absoluteFilePath("device/channels.db"));
        m_composition = std::make_unique<corvak::Composition>(
            corvak::StartupContext{QCoreApplication::instance(), nullptr, m_dataFolder.get(),
                                   QLocale(QLocale::English, QLocale::UnitedStates), &m_credentials});
        m_composition->start();
    }

    corvak::InMemoryCredentialStore m_credentials;
    std::unique_ptr<corvak::DataFolder> m_dataFolder;
    std::unique_ptr<corvak::Composition> m_composition;
    TestWebSocketServer m_server;
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_mainwindow", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_mainwindow.moc"
