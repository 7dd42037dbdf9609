#include "appidentity.h"
#include "applicationfonts.h"
#include "channelfixture.h"
#include "channelmanager.h"
#include "composition.h"
#include "cvquickview.h"
#include "datafolder.h"
#include "inmemorycredentialstore.h"
#include "mainwindowfactory.h"
#include "realtimechanneldata.h"
#include "resourcesets.h"
#include "settingspresenter.h"
#include "telemetryclient.h"
#include "telemetryframes.h"
#include "testenvironment.h"
#include "testwebsocketserver.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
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
        if (m_server.port() == 0 && !m_server.listen())
            return false;
        const int connections = m_server.connectionCount();
        client->setDataRateTimerActive(false);
        client->set_host(m_server.hostAndPort());
        client->loginAndConnect();
        return m_server.waitForConnections(connections + 1);
    }
    // Sends one update per value of Engine Speed, stamped 100 ms apart, through the
    // connected client, and waits until each has been taken in (and logged).
    Q_INVOKABLE bool sendEngineSpeeds(const QVariantList &values)
    {
        TelemetryClient *client = m_composition->shared().telemetryClient;
        QSignalSpy taken(client, &TelemetryClient::liveValuesReceived);
        for (qsizetype i = 0; i < values.size(); ++i) {
            m_server.sendBinary(
                TelemetryFrames::plain(quint64(1000 + 100 * i), {{0x01000064, values[i].toDouble()}}));
            if (!QTest::qWaitFor([&] { return taken.size() > i; }))
                return false;
        }
        client->tickDataRate(); // these bytes count in no later measurement
        return true;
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
    // A folder of the test's own for files the program writes (or a folder
    // made inside it), and a fixture file of the test sources (path relative
    // to tests/), as URLs.
    Q_INVOKABLE QUrl scratchFolder(const QString &subfolder = QString()) const
    {
        QString folder = corvak::test::isolatedRoot() + QStringLiteral("/files");
        if (!subfolder.isEmpty())
            folder += u'/' + subfolder;
        QDir().mkpath(folder);
        return QUrl::fromLocalFile(folder);
    }
    Q_INVOKABLE QUrl fixture(const QString &path) const
    {
        return QUrl::fromLocalFile(QDir(QStringLiteral(QUICK_TEST_SOURCE_DIR "/..")).absoluteFilePath(path));
    }
    Q_INVOKABLE bool fileExists(const QUrl &file) const { return QFileInfo(file.toLocalFile()).isFile(); }
    Q_INVOKABLE QStringList fileNamesIn(const QUrl &folder) const
    {
        return QDir(folder.toLocalFile()).entryList(QDir::Files, QDir::Name);
    }
    // A window count set as by a click whose event is still pending: it
    // arrives while the program next runs pending events.
    Q_INVOKABLE void queueWindowCount(int count) const
    {
        corvak::SettingsPresenter *settings = m_composition->settings();
        QMetaObject::invokeMethod(
            settings, [settings, count] { settings->set_windowCount(count); }, Qt::QueuedConnection);
    }

    // The program's own windows, as the composition keeps them: window-level
    // behaviour (sizes, dialogs, several windows) is tested there, since a
    // test's window already has its size and never opens a dialog.
    Q_INVOKABLE int programWindowCount() const { return int(m_composition->windows().size()); }
    Q_INVOKABLE QObject *programWindow(int index = 0) const { return window(index); }
    Q_INVOKABLE QObject *programWindowRoot(int index = 0) const
    {
        CvQuickView *view = window(index);
        return view ? view->rootObject() : nullptr;
    }
    // The index the window's QML was given.
    Q_INVOKABLE int programWindowIndex(int index) const
    {
        CvQuickView *view = window(index);
        return view ? view->rootContext()->contextProperty(QStringLiteral("windowIndex")).toInt() : -1;
    }
    // Resizes the window as a user would (within its limits) and waits until
    // its root item has the size the window took.
    Q_INVOKABLE bool resizeProgramWindow(int index, int width, int height) const
    {
        CvQuickView *view = window(index);
        if (!view)
            return false;
        view->resize(width, height);
        return QTest::qWaitFor([view] {
            const QQuickItem *root = view->rootObject();
            return root && view->isExposed() && qRound(root->width()) == view->width() &&
                   qRound(root->height()) == view->height();
        });
    }
    // The window a dialog of the program's QML shows in: the non-native file
    // dialog is a pop-up of its parent window, so its own popup item is what
    // the user sees. Null while no dialog of that window exists.
    Q_INVOKABLE QObject *fileDialogPopup(int index) const
    {
        CvQuickView *view = window(index);
        if (!view)
            return nullptr;
        for (QObject *object : view->findChildren<QObject *>())
            if (object->inherits("QQuickFileDialogImpl") && object->property("visible").toBool())
                return object;
        return nullptr;
    }
    // Makes the window the active one, as a click on it would: keys reach
    // only the active window's focused item.
    Q_INVOKABLE bool activateProgramWindow(int index) const
    {
        CvQuickView *view = window(index);
        if (!view)
            return false;
        view->requestActivate();
        return QTest::qWaitForWindowActive(view);
    }
    // Types Latin-1 text into the window key by key, as a user does (the
    // test's own key functions reach only the test's window).
    Q_INVOKABLE void typeInProgramWindow(int index, const QString &text) const
    {
        // Sent as events: QTest's key functions take the program's
        // QGuiApplication for a QApplication where the widgets are linked.
        if (CvQuickView *view = window(index)) {
            for (const QChar c : text) {
                const int key = c == u'\r' ? int(Qt::Key_Return) : c.toUpper().unicode();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(view, &press);
                QCoreApplication::sendEvent(view, &release);
            }
        }
    }
    // Presses and releases one key in the window, with no text.
    Q_INVOKABLE void pressKeyInProgramWindow(int index, int key) const
    {
        if (CvQuickView *view = window(index)) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &press);
            QCoreApplication::sendEvent(view, &release);
        }
    }
    // Saves what the window shows as <CORVAK_GRAB_DIR>/<name>.png for a look;
    // without that variable nothing is grabbed. Returns the file, or empty.
    Q_INVOKABLE QString grabProgramWindow(int index, const QString &name) const
    {
        const QString folder = qEnvironmentVariable("CORVAK_GRAB_DIR");
        CvQuickView *view = window(index);
        if (folder.isEmpty() || !view)
            return QString();
        const QString file = QDir(folder).absoluteFilePath(name + QStringLiteral(".png"));
        return view->grabWindow().save(file) ? file : QString();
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
    CvQuickView *window(int index) const
    {
        const QList<CvQuickView *> windows = m_composition->windows();
        return index >= 0 && index < windows.size() ? windows.at(index) : nullptr;
    }

    void startComposition()
    {
        // The program's resources and fonts, as main sets them up: texts are
        // measured in the font the user sees.
        corvak::registerCommonResourceSets();
        QGuiApplication::setFont(corvak::ApplicationFonts::load());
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
    // As the program sets it: the track page reads its GeoJSON file through
    // XMLHttpRequest.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_mainwindow", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_mainwindow.moc"
