/*
 * Checks how StartupLocale::resolve() chooses the locale at program start from the command line,
 * the stored setting and the system locale, and what it leaves in the store. Each row fills a
 * cleared QSettings, builds a SettingsPresenter on it and calls resolve(). The returned locale,
 * the presenter's setting, the stored text and the log line are then compared, since a
 * command-line choice may differ from what stays stored.
 */
#include "testenvironment.h"

#include "appidentity.h"
#include "inmemorycredentialstore.h"
#include "settingspresenter.h"
#include "startuplocale.h"

#include <QSettings>

using corvak::SettingsPresenter;

class TestStartupLocale : public QObject
{
    Q_OBJECT

private slots:
    // Done before the first QSettings(), whose default constructor picks the store by organisation
    // and application name.
    void initTestCase() { corvak::identity::apply(); }

    void resolve_data()
    {
        // Log texts must match exactly, double blanks included: QDebug puts a blank after a
        // literal that already ends in one, and sets a QString in quotes.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("argument"); // empty: no option
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("log");

        // The system locale is en_US throughout.
        QTest::newRow("empty store") << ""
                                     << ""
                                     << "en_US"
                                     << "en_US"
                                     << R"(Cfg locale empty. Initializing with  "en_US")";
        // QLocale completes "de" to de_DE for the result, but the stored text stays as it was,
        // without the country.
        QTest::newRow("language only") << "de"
                                       << ""
                                       << "de_DE"
                                       << "de"
                                       << R"(Cfg locale  "de_DE")";
        QTest::newRow("full name") << "ja_JP"
                                   << ""
                                   << "ja_JP"
                                   << "ja_JP"
                                   << R"(Cfg locale  "ja_JP")";
        QTest::newRow("C is invalid") << "C"
                                      << ""
                                      << "en_US"
                                      << "en_US"
                                      << R"(Cfg locale  "C"  invalid. Re-initializing with  "en_US")";
        // QLocale turns a text it does not know into the C locale, so this row takes the same path
        // as a stored "C".
        QTest::newRow("unknown text") << "klingon"
                                      << ""
                                      << "en_US"
                                      << "en_US"
                                      << R"(Cfg locale  "klingon"  invalid. Re-initializing with  "en_US")";
        QTest::newRow("argument wins") << "de"
                                       << "fr_FR"
                                       << "fr_FR"
                                       << "de"
                                       << R"(Arg locale  "fr_FR")";
        // The argument decides the result, yet the empty store is still initialised, with the
        // system locale and not with the argument.
        QTest::newRow("argument over an empty store") << ""
                                                      << "ja"
                                                      << "ja_JP"
                                                      << "en_US"
                                                      << R"(Arg locale  "ja_JP")";
        // A bad argument is not repaired: it gives the C locale, with no fall back to the stored
        // "de" or the system's en_US.
        QTest::newRow("argument naming nothing") << "de"
                                                 << "nonsense"
                                                 << "C"
                                                 << "de"
                                                 << R"(Arg locale  "C")";
    }

    void resolve()
    {
        QFETCH(QString, stored);
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        QFETCH(QString, storedAfter);
        QFETCH(QString, log);

        QSettings().clear();
        // An empty text in the row leaves the key out of the store altogether, as on a first
        // start.
        if (!stored.isEmpty())
            QSettings().setValue("settings/locale", stored);
        corvak::InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);

        std::optional<QLocale> commandLine;
        if (!argument.isEmpty())
            commandLine = QLocale(argument);
        // Registered before the call; the row fails if this message does not arrive.
        QTest::ignoreMessage(QtInfoMsg, qPrintable(log));
        const QLocale locale = corvak::StartupLocale::resolve(
            QLocale(QLocale::English, QLocale::UnitedStates), settings, commandLine);
        QCOMPARE(locale.name(), expected);
        // For "argument wins" the result is fr_FR while both of these must still say "de".
        QCOMPARE(settings.locale(), storedAfter);
        // A repaired setting is stored at once.
        QCOMPARE(QSettings().value("settings/locale").toString(), storedAfter);
    }
};

CORVAK_TEST_MAIN(TestStartupLocale)
#include "tst_startuplocale.moc"
