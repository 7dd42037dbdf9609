/*
 * Checks the settings object against two stores: QSettings for plain values and a credential store
 * for passwords. Most tests prepare one or both stores, build a SettingsPresenter on them, change
 * or import values, and then look at the stores directly or through a second presenter. The plain
 * store is shared by the whole process, so it is emptied before each test and each data row, while
 * every test makes its own in-memory credential store. The tests also cover export and import as
 * JSON, failing password storage and file access.
 */
#include "testenvironment.h"

#include "appidentity.h"
#include "inmemorycredentialstore.h"
#include "settingspresenter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

using corvak::InMemoryCredentialStore;
using corvak::SettingsPresenter;

class TestSettings : public QObject
{
    Q_OBJECT

    static QJsonObject exported(SettingsPresenter &settings)
    {
        // Text that does not parse gives an empty object, so a check that a key is absent would
        // also pass on a broken export.
        return QJsonDocument::fromJson(settings.exportSettingsToString().toUtf8()).object();
    }

private slots:
    // Runs once, before the first init(). A default-constructed QSettings takes its location from
    // the application's names, so the identity has to be in place before any test opens one.
    void initTestCase() { corvak::identity::apply(); }
    // Qt Test calls this before each test function and each data row. Two tests also call it by
    // hand halfway through, to drop the plain store while their credential store lives on.
    void init()
    {
        QSettings store;
        store.clear();
        store.sync();
    }

    void defaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        const QString e;
        // One row for each stored setting; customMapStartsEmpty() checks the presenter's own count
        // of 39, so a new setting needs an entry here and a new number there. The key code
        // 0x01000030 is Qt::Key_F1.
        const QList<std::pair<const char *, QVariant>> table = {
            {"windowCount", 1},
            {"locale", e},
            {"host", e},
            {"username", e},
            {"password", e},
            {"vehicleId", e},
            {"useSSL", false},
            {"voiceHost", e},
            {"voiceUsername", e},
            {"voicePassword", e},
            {"voicePttKeyCode", 0x01000030},
            {"pushToTalkMode", true},
            {"voiceUseSSL", true},
            {"voicePriority", 1},
            {"textHost", e},
            {"textDisplayName", e},
            {"textUsername", e},
            {"textPassword", e},
            {"textUseSSL", true},
            {"windowType0", "grid"},
            {"windowType1", "plots"},
            {"windowType2", "plots"},
            {"windowType3", "plots"},
            {"trackMapGeoJsonFilePath", e},
            {"gpxFilePath", e},
            {"connectGpxWaypoints", true},
            {"liveDrawerClosed", false},
            {"liveDrawerWidth", 320.0},
            {"liveValuesListHeight", 300.0},
            {"currentGridGroupIndex", 0},
            {"currentGridViewIndex", 0},
            {"loggingRuntimeViewVisible", true},
            {"logPath", e},
            {"screenPath", e},
            {"layerPath", e},
            {"assetsPath", e},
            {"firmwarePath", e},
            {"mathGroupIndex", 0},
            {"mathExpressionIndex", 0},
        };
        for (const auto &[name, value] : table)
            QTest::newRow(name) << QString::fromLatin1(name) << value;
    }

    // Every setting starts at its default on an empty store; the first change
    // of any setting stores them all under "settings/<name>", except the
    // passwords, which never reach the plain store.
    void defaults()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        QVERIFY(SettingsPresenter::storedPropertyNames().contains(name));
        QCOMPARE(settings.property(qPrintable(name)), value);
        // Building the presenter must not write defaults. The key may appear only after the change
        // below.
        QVERIFY(!QSettings().contains("settings/" + name));

        // vehicleId serves as the one changed setting for all rows, which is why its own row skips
        // the comparison with the default further down.
        QVERIFY(settings.set_vehicleId(QStringLiteral("changed")));
        const QString key = "settings/" + name;
        if (SettingsPresenter::isPassword(name)) {
            QVERIFY(!QSettings().contains(key));
        } else if (name != "vehicleId") {
            QVERIFY(QSettings().contains(key));
            // Compared as text, because a settings file may hand back a number or bool as a
            // string: false and "false" both read as "false".
            QCOMPARE(QSettings().value(key).toString(), value.toString());
        }
    }

    void customMapStartsEmpty()
    {
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        QVERIFY(settings.custom());
        QVERIFY(settings.custom()->isEmpty());
        // The map is a child of the presenter and is deleted with it, so callers must not keep or
        // delete it themselves.
        QCOMPARE(settings.custom()->parent(), &settings);
        QCOMPARE(SettingsPresenter::storedPropertyNames().size(), 39);
    }

    void changesPersistAcrossInstances()
    {
        InMemoryCredentialStore credentials;
        {
            // The inner scope destroys this presenter before the next one is built, so the values
            // read below can only come from the two stores.
            SettingsPresenter settings(&credentials);
            settings.set_windowCount(3);
            settings.set_host(QStringLiteral("telemetry.example.invalid"));
            settings.set_useSSL(true);
            settings.set_pushToTalkMode(false);
            settings.set_liveDrawerWidth(412.5);
            settings.set_password(QStringLiteral("p1"));
            settings.set_voicePassword(QStringLiteral("p2"));
            settings.set_textPassword(QStringLiteral("p3"));
        }
        QSettings store;
        // Looks into the plain store directly, since a presenter would return the passwords
        // whichever store held them.
        for (const char *name : {"password", "voicePassword", "textPassword"})
            QVERIFY2(!store.contains(QStringLiteral("settings/") + name), name);
        QCOMPARE(credentials.entries().value("password"), "p1");
        QCOMPARE(credentials.entries().value("voicePassword"), "p2");
        QCOMPARE(credentials.entries().value("textPassword"), "p3");

        SettingsPresenter again(&credentials);
        QCOMPARE(again.windowCount(), 3);
        QCOMPARE(again.host(), "telemetry.example.invalid");
        QCOMPARE(again.useSSL(), true);
        QCOMPARE(again.pushToTalkMode(), false);
        QCOMPARE(again.liveDrawerWidth(), 412.5);
        QCOMPARE(again.password(), "p1");
        QCOMPARE(again.voicePassword(), "p2");
        QCOMPARE(again.textPassword(), "p3");
    }

    // Waiting for the keychain runs events; a change made in one of them is
    // saved after the running save, never inside it, and the newer value wins.
    void aSaveNeverRunsInsideAnother()
    {
        struct WaitingStore : InMemoryCredentialStore
        {
            // Stands in for the events that run while a keychain is waited for.
            std::function<void()> duringWrite;
            int depth = 0;
            // The highest number of writes ever open at once; it reaches 2 if a save starts inside
            // another.
            int deepest = 0;
            bool write(const QString &key, const QString &value, QString *error) override
            {
                deepest = std::max(deepest, ++depth);
                // The callback is taken out before it is called. Otherwise a write made from
                // within it, or the later save, would run it again.
                if (auto events = std::exchange(duringWrite, nullptr))
                    events();
                // The outer write finishes after the events have run, so it stores "older" last of
                // all unless another save follows. Finding "newer" in the end therefore proves
                // that a second save took place.
                const bool written = InMemoryCredentialStore::write(key, value, error);
                --depth;
                return written;
            }
        } credentials;
        SettingsPresenter settings(&credentials);
        // Both kinds of setting change during the write: a password for the credential store and a
        // host for the plain one. Neither may be lost by being put off.
        credentials.duringWrite = [&] {
            settings.set_password(QStringLiteral("newer"));
            settings.set_host(QStringLiteral("changed.invalid"));
        };
        settings.set_password(QStringLiteral("older"));
        QCOMPARE(credentials.deepest, 1);
        QCOMPARE(credentials.entries().value("password"), "newer");
        QCOMPARE(QSettings().value("settings/host").toString(), "changed.invalid");
    }

    void equalValueWritesAndEmitsNothing()
    {
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        QSignalSpy changed(&settings, &SettingsPresenter::windowCountChanged);
        QSignalSpy any(&settings, &SettingsPresenter::propertyChanged);
        // 1 and "grid" are the defaults. A setter returns false for an equal value, and even the
        // first save, which would store every setting, must not happen.
        QVERIFY(!settings.set_windowCount(1));
        QVERIFY(!settings.set_windowType0(QStringLiteral("grid")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(any.count(), 0);
        QVERIFY(QSettings().allKeys().isEmpty());

        QVERIFY(settings.set_windowCount(2));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 2);
        // A real change emits both signals once: the setting's own, with the new value as its
        // argument, and the general one.
        QCOMPARE(any.count(), 1);

        // A size that is no number is refused, not saved again and again.
        QVERIFY(!settings.set_liveDrawerWidth(qQNaN()));
        // NaN is unequal even to itself, so a plain comparison would take each NaN for a change.
        // Infinity is refused too, and the count of general signals stays at 1 from the change
        // above.
        QVERIFY(!settings.set_liveValuesListHeight(qInf()));
        QCOMPARE(settings.liveDrawerWidth(), 320.0);
        QCOMPARE(any.count(), 1);
    }

    void storedValuesConvertOrAreIgnored()
    {
        QSettings store;
        // Stored values are given as text, as a settings file may return them. What converts is
        // used and what does not leaves the default: "maybe" keeps voiceUseSSL at true, and "nan"
        // keeps the width at 320.
        store.setValue("settings/windowCount", "4");
        store.setValue("settings/voicePriority", "not a number");
        store.setValue("settings/useSSL", "true");
        store.setValue("settings/voiceUseSSL", "maybe");
        store.setValue("settings/liveValuesListHeight", "150.25");
        // 1e12 is a valid number but far beyond the range of an int, so the default key F1 stays
        // instead of a cut-off value.
        store.setValue("settings/voicePttKeyCode", "1e12");
        // A whole number written with a fraction part still counts as an int, here 2.
        store.setValue("settings/currentGridViewIndex", "2.0");
        store.setValue("settings/liveDrawerWidth", "nan");
        store.sync();
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        QCOMPARE(settings.windowCount(), 4);
        QCOMPARE(settings.voicePriority(), 1);
        QCOMPARE(settings.useSSL(), true);
        QCOMPARE(settings.voiceUseSSL(), true);
        QCOMPARE(settings.liveValuesListHeight(), 150.25);
        QCOMPARE(settings.voicePttKeyCode(), int(Qt::Key_F1));
        QCOMPARE(settings.currentGridViewIndex(), 2);
        QCOMPARE(settings.liveDrawerWidth(), 320.0);
    }

    void customValues()
    {
        QSettings store;
        store.setValue("customSetting-ratio", "12.5");
        store.setValue("customSetting-label", "front left");
        // A doubled prefix is stripped completely, so this entry appears in the map as "a".
        store.setValue("customSetting-customSetting-a", "7");
        store.sync();
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        // The map holds numeric text as a number, while read() returns what the store has: 12.5
        // against "12.5". Text that is no number, such as "front left", stays text.
        QCOMPARE(settings.custom()->value("ratio"), QVariant(12.5));
        QCOMPARE(settings.read("ratio"), QVariant("12.5"));
        QCOMPARE(settings.custom()->value("label"), QVariant("front left"));
        QCOMPARE(settings.custom()->value("a"), QVariant(7.0));
        QVERIFY(!settings.read("absent").isValid());

        QSignalSpy written(&settings, &SettingsPresenter::propertyWritten);
        QSignalSpy any(&settings, &SettingsPresenter::propertyChanged);
        settings.write("count", 5);
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.first().first().toString(), "count");
        // Custom values have their own signal. A listener to propertyChanged hears nothing of
        // them.
        QCOMPARE(any.count(), 0);
        QCOMPARE(settings.custom()->value("count"), QVariant(5));
        QCOMPARE(settings.read("count").toInt(), 5);
        // Writing a custom value does not save the regular settings along with it.
        QVERIFY(!QSettings().contains("settings/windowCount"));
    }

    // The export leaves out window geometry, values under the home folder and
    // passwords; every value is a JSON string.
    void exportFilters()
    {
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        // This first change stores every setting, which is why useSSL turns up in the export below
        // without being set.
        settings.set_windowCount(2);
        settings.set_gpxFilePath(QDir::homePath() + "/tracks/lap.gpx");
        settings.set_password(QStringLiteral("hunter2"));
        settings.write("zoom", 1.5);
        {
            QSettings store;
            store.setValue("window0/x", 10);
            // Puts a password straight into the plain store, past the presenter. The export must
            // leave it out by its name, and not merely because passwords are normally kept
            // elsewhere.
            store.setValue("settings/textPassword", "left behind");
        }
        const QString text = settings.exportSettingsToString();
        const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
        QCOMPARE(object.value("settings/windowCount"), QJsonValue("2"));
        QCOMPARE(object.value("settings/useSSL"), QJsonValue("false"));
        QCOMPARE(object.value("customSetting-zoom"), QJsonValue("1.5"));
        QVERIFY(!object.contains("window0/x"));
        QVERIFY(!object.contains("settings/gpxFilePath"));
        QVERIFY(!object.contains("settings/password"));
        QVERIFY(!object.contains("settings/textPassword"));
        // Searches the whole text, so the password would be found under any key.
        QVERIFY(!text.contains("hunter2"));
        for (const QJsonValue &value : object)
            QVERIFY(value.isString());
    }

    void exportThenImportRestores()
    {
        InMemoryCredentialStore credentials;
        QString text;
        {
            SettingsPresenter settings(&credentials);
            settings.set_windowCount(4);
            settings.set_locale(QStringLiteral("de"));
            settings.set_useSSL(true);
            settings.set_textUseSSL(false);
            settings.set_voicePttKeyCode(Qt::Key_F5);
            settings.set_windowType2(QStringLiteral("track+grid"));
            settings.set_liveDrawerWidth(250.5);
            settings.set_liveDrawerClosed(true);
            text = settings.exportSettingsToString();
        }
        // Empties the plain store so that the new presenter starts from defaults. Without this it
        // would read the old values and the test would pass even if the import did nothing.
        init();
        SettingsPresenter fresh(&credentials);
        QCOMPARE(fresh.windowCount(), 1);
        QSignalSpy count(&fresh, &SettingsPresenter::windowCountChanged);
        fresh.importSettingsFromString(text);
        // The count goes from 1 to 4 in one step. A reset to the default or a second pass over the
        // values would show up as extra signals.
        QCOMPARE(count.count(), 1);
        QCOMPARE(fresh.windowCount(), 4);
        QCOMPARE(fresh.locale(), "de");
        QCOMPARE(fresh.useSSL(), true);
        QCOMPARE(fresh.textUseSSL(), false);
        QCOMPARE(fresh.voicePttKeyCode(), int(Qt::Key_F5));
        QCOMPARE(fresh.windowType2(), "track+grid");
        QCOMPARE(fresh.liveDrawerWidth(), 250.5);
        QCOMPARE(fresh.liveDrawerClosed(), true);
        // The import left the store as the settings now are.
        QCOMPARE(SettingsPresenter(&credentials).windowCount(), 4);
    }

    // Each row imports into a presenter with default values, so an expected value equal to the
    // default means that the input was ignored.
    void importValues_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("text 3") << QByteArray(R"({"settings/windowCount": "3"})") << "windowCount"
                                << QVariant(3);
        // The export writes strings only, but JSON numbers and bools are accepted too and
        // converted to the type of the setting.
        QTest::newRow("number 3") << QByteArray(R"({"settings/windowCount": 3})") << "windowCount"
                                  << QVariant(3);
        QTest::newRow("number for a text")
            << QByteArray(R"({"settings/vehicleId": 42})") << "vehicleId" << QVariant("42");
        QTest::newRow("fraction for a text")
            << QByteArray(R"({"settings/vehicleId": 0.5})") << "vehicleId" << QVariant("0.5");
        QTest::newRow("bool for a text")
            << QByteArray(R"({"settings/host": true})") << "host" << QVariant("true");
        QTest::newRow("bool") << QByteArray(R"({"settings/connectGpxWaypoints": false})")
                              << "connectGpxWaypoints" << QVariant(false);
        // voiceUseSSL is the one compared because it starts as true. useSSL starts as false and
        // could not show whether the text "false" was understood.
        QTest::newRow("text false") << QByteArray(
                                           R"({"settings/useSSL": "false", "settings/voiceUseSSL": "false"})")
                                    << "voiceUseSSL" << QVariant(false);
        // null and arrays have no text form to take over, so the setting keeps "grid" and is not
        // blanked.
        QTest::newRow("null keeps the value")
            << QByteArray(R"({"settings/windowType0": null})") << "windowType0" << QVariant("grid");
        QTest::newRow("array keeps the value")
            << QByteArray(R"({"settings/windowType0": [1]})") << "windowType0" << QVariant("grid");
        // Input that cannot be parsed, or whose top level is no object, changes nothing and the
        // count stays 1.
        QTest::newRow("not JSON") << QByteArray("{settings/windowCount: 3") << "windowCount" << QVariant(1);
        QTest::newRow("not an object") << QByteArray("[3]") << "windowCount" << QVariant(1);
        // windowType3 stands before windowCount in the text, and its value must survive the count
        // that follows.
        QTest::newRow("order does not matter")
            << QByteArray(R"({"settings/windowType3": "track", "settings/windowCount": "2"})")
            << "windowType3" << QVariant("track");
    }

    void importValues()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QFETCH(QVariant, expected);
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        settings.importSettingsFromString(QString::fromUtf8(json));
        QCOMPARE(settings.property(qPrintable(name)), expected);
    }

    void importKeepsUnknownKeysAndCustomValues()
    {
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        settings.importSettingsFromString(
            R"({"window1/x": "20", "customSetting-gain": "2", "other/key": "v"})");
        // Keys that belong to no setting go into the store under their own names. exportFilters()
        // shows window geometry left out of an export, yet an import that contains it is still
        // obeyed.
        QCOMPARE(QSettings().value("window1/x").toInt(), 20);
        QCOMPARE(QSettings().value("other/key").toString(), "v");
        QCOMPARE(settings.custom()->value("gain"), QVariant(2.0));
    }

    void importedPasswordGoesToTheCredentialStore()
    {
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        settings.importSettingsFromString(R"({"settings/password": "s3cret", "settings/host": "h"})");
        QCOMPARE(settings.password(), "s3cret");
        QCOMPARE(credentials.entries().value("password"), "s3cret");
        // An import takes the same way as a setter: the password must not pass through the plain
        // store, from where it would also reach an export.
        QVERIFY(!QSettings().contains("settings/password"));
        QVERIFY(!settings.exportSettingsToString().contains("s3cret"));
    }

    void plainPasswordMovesToTheCredentialStore()
    {
        QSettings().setValue("settings/voicePassword", "from before");
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        // The constructor does the whole move: it reads the plain copy, writes it to the
        // credential store and then removes it. No setter is called here.
        QCOMPARE(settings.voicePassword(), "from before");
        QCOMPARE(credentials.entries().value("voicePassword"), "from before");
        QVERIFY(!QSettings().contains("settings/voicePassword"));
    }

    // The credential store holds the password already: it wins, and the copy
    // in the clear is removed rather than left beside it.
    void plainCopyBesideAKeptPasswordIsRemoved()
    {
        QSettings().setValue("settings/textPassword", "stale copy");
        InMemoryCredentialStore credentials;
        credentials.write("textPassword", "kept", nullptr);
        SettingsPresenter settings(&credentials);
        QCOMPARE(settings.textPassword(), "kept");
        QCOMPARE(credentials.entries().value("textPassword"), "kept");
        QVERIFY(!QSettings().contains("settings/textPassword"));
    }

    // A store that refuses: the failure is logged, no password is written in
    // the clear, and nothing already kept is lost.
    void failingCredentialStore()
    {
        QSettings().setValue("settings/password", "legacy");
        InMemoryCredentialStore credentials;
        // Three starting points: password exists only as a plain copy, while textPassword and
        // voicePassword are already in the credential store. Failing is switched on afterwards so
        // that these two writes still succeed.
        credentials.write("textPassword", "kept", nullptr);
        credentials.write("voicePassword", "unread", nullptr);
        credentials.setFailing(true);

        // An expected message is also a required one: the test fails if it does not arrive.
        // password warns twice, once for the read and once for the move that is tried next.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not read password .*unavailable"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not move password .*unavailable"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not read voicePassword"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not read textPassword"));
        SettingsPresenter settings(&credentials);
        QCOMPARE(settings.password(), "legacy");
        // The plain copy may be removed only after a successful move. Here it is the only copy
        // left.
        QCOMPARE(QSettings().value("settings/password").toString(), "legacy");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not save password"));
        // One change gives two warnings, because the save also tries again to store password,
        // which has not reached the credential store yet.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not save textPassword"));
        // The setter reports that the value changed, not that it was stored. The new value is used
        // in memory while the credential store still holds "kept".
        QVERIFY(settings.set_textPassword(QStringLiteral("new")));
        QCOMPARE(settings.textPassword(), "new");
        QCOMPARE(credentials.entries().value("textPassword"), "kept");
        QVERIFY(!QSettings().contains("settings/textPassword"));
        QCOMPARE(QSettings().value("settings/password").toString(), "legacy");

        // Once the store works again the next save catches up.
        credentials.setFailing(false);
        // Any change starts a save, and that save covers passwords still waiting. It stores "new"
        // and "legacy", and only then does the plain copy go.
        settings.set_host(QStringLiteral("h"));
        QCOMPARE(credentials.entries().value("textPassword"), "new");
        QCOMPARE(credentials.entries().value("password"), "legacy");
        // A password that could not be read at start is not blanked later.
        QCOMPARE(credentials.entries().value("voicePassword"), "unread");
        QVERIFY(!QSettings().contains("settings/password"));
    }

    // A password the store refused is named until the store takes it or it is
    // set back to what the store holds, so the settings can say it will not last.
    void refusedPasswordsAreNamed()
    {
        InMemoryCredentialStore credentials;
        // Gives voicePassword a stored value that the test can return to later.
        credentials.write("voicePassword", "kept", nullptr);
        SettingsPresenter settings(&credentials);
        QSignalSpy changed(&settings, &SettingsPresenter::refusedPasswordsChanged);
        QVERIFY(settings.refusedPasswords().isEmpty());

        credentials.setFailing(true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not save voicePassword"));
        settings.set_voicePassword(QStringLiteral("new"));
        QCOMPARE(settings.refusedPasswords(), QStringList{"voicePassword"});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not save textPassword"));
        settings.set_textPassword(QStringLiteral("t"));
        QCOMPARE(settings.refusedPasswords(), QStringList({"voicePassword", "textPassword"}));
        // This is what the store holds already, so nothing is left to write and the name goes from
        // the list although the store still fails.
        settings.set_voicePassword(QStringLiteral("kept"));
        QCOMPARE(settings.refusedPasswords(), QStringList{"textPassword"});

        credentials.setFailing(false);
        settings.set_host(QStringLiteral("h"));
        QVERIFY(settings.refusedPasswords().isEmpty());
        // The list changed four times: voicePassword came, textPassword came, voicePassword went,
        // textPassword went. The save that clears the list was started by the host, not by a
        // password.
        QCOMPARE(changed.size(), 4);
        QCOMPARE(changed.last().first().toStringList(), QStringList());
        // It is no setting: neither stored nor exported.
        QVERIFY(!SettingsPresenter::storedPropertyNames().contains("refusedPasswords"));
        QVERIFY(!exported(settings).contains("settings/refusedPasswords"));
    }

    void unchangedPasswordsAreNotRewritten()
    {
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        settings.set_password(QStringLiteral("a"));
        // The number is taken after the first password was stored, so only writes caused by the
        // two plain settings would raise it. With a real keychain such writes could make the user
        // wait.
        const int writes = credentials.writeCount();
        settings.set_windowCount(5);
        settings.set_host(QStringLiteral("x"));
        QCOMPARE(credentials.writeCount(), writes);
    }

    void files()
    {
        QTemporaryDir dir;
        InMemoryCredentialStore credentials;
        SettingsPresenter settings(&credentials);
        const QUrl url = QUrl::fromLocalFile(dir.filePath("note.bin"));
        settings.writeFile(url, QStringLiteral("Hé"));
        QFile file(url.toLocalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file has QDataStream's form for a QString: the length in bytes as a big-endian
        // 32-bit number, then UTF-16. "Hé" has two units of two bytes, so the length is 4 and the
        // file 8 bytes. The size is passed because the literal contains zero bytes.
        QCOMPARE(file.readAll(), QByteArray("\0\0\0\4\0H\0\xe9", 8));
        QCOMPARE(settings.readFile(url), "Hé");

        // A null string is written as four 0xff bytes, unlike an empty one, which would have
        // length 0. The result is shorter than the first file, so this also shows that old content
        // is cut off.
        settings.writeFile(url, QString());
        QVERIFY(file.seek(0) || true);
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\xff\xff\xff\xff"));

        const QUrl json = QUrl::fromLocalFile(dir.filePath("settings.json"));
        settings.set_windowCount(6);
        settings.exportSettingsToFile(json);
        // Clears the store after the export, so the 6 read below can only come from the file.
        init();
        SettingsPresenter other(&credentials);
        other.importSettingsFromFile(json);
        QCOMPARE(other.windowCount(), 6);

        // The parent folder does not exist, so opening fails for writing as well as reading. Each
        // of the four calls must warn once and carry on.
        const QUrl nowhere = QUrl::fromLocalFile(dir.filePath("missing/folder/x"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to open file for writing:"));
        settings.writeFile(nowhere, QStringLiteral("x"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to open file for writing:"));
        settings.exportSettingsToFile(nowhere);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to open file for reading:"));
        QCOMPARE(settings.readFile(nowhere), QString());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to open file for reading:"));
        other.importSettingsFromFile(nowhere);
        // A failed import leaves the current settings as they were.
        QCOMPARE(other.windowCount(), 6);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
CORVAK_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
