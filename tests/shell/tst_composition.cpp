#include "testenvironment.h"

#include "accesspresenter.h"
#include "appidentity.h"
#include "composition.h"
#include "datafolder.h"
#include "helppresenter.h"
#include "inmemorycredentialstore.h"
#include "settingspresenter.h"
#include "windowsaver.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSettings>

// The composition run in-process, as main runs it after its own steps.
class TestComposition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { corvak::identity::apply(); }

    void startsWithOneWindowAndTheSettings()
    {
        QSettings().setValue("settings/locale", "de");
        QSettings().setValue("window0/width", 1000);
        corvak::InMemoryCredentialStore credentials;
        const corvak::DataFolder dataFolder;
        QApplication *app = qApp;
        {
            corvak::Composition composition(
                {app, nullptr, &dataFolder, QLocale(QLocale::English, QLocale::UnitedStates), &credentials});
            composition.start();

            QCOMPARE(composition.locale().name(), "de_DE");
            QCOMPARE(composition.settings()->locale(), "de");
            // The program's catalogue beside the executable is loaded.
            QCOMPARE(QCoreApplication::translate("Main", "Connect"), "Verbinden");
            QCOMPARE(composition.access()->level(), 0);
            QVERIFY(dataFolder.dir().exists("device"));
            QVERIFY(composition.help()->baseUrl().endsWith(".invalid/velmoran/"));

            QCOMPARE(composition.windows().size(), 1);
            QQuickView *window = composition.windows().first();
            QVERIFY(window->isVisible());
            QCOMPARE(window->title(), "Velmoran");
            QCOMPARE(window->status(), QQuickView::Ready);
            QVERIFY(window->rootObject());
            QCOMPARE(window->minimumSize(), QSize(960, 540));
            // The window keeps its geometry under its name.
            QCOMPARE(window->findChildren<WindowSaver *>().size(), 1);
            QCOMPARE(window->width(), 1000);

            // A language change reaches the loader at once.
            composition.settings()->set_locale(QStringLiteral("fr"));
            QCOMPARE(QCoreApplication::translate("Main", "Connect"), "Connecter");

            // Closing the last window ends the event loop.
            QTimer::singleShot(0, window, &QWindow::close);
            QCOMPARE(app->exec(), 0);
        }
        QCOMPARE(QSettings().value("settings/locale").toString(), "fr");
    }
};

CORVAK_TEST_MAIN(TestComposition)
#include "tst_composition.moc"
