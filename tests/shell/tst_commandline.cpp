/*
 * Tests the command line at two levels: the built executable run as a child process, and the
 * parser called directly. The child's streams and exit code are compared with fixed texts. For the
 * direct calls a subclass replaces the parser's output hooks, so a parse leaves a list of what it
 * would have shown and the test goes on. The last tests cover options added by the caller and the
 * length limit of console output.
 */
#include "testenvironment.h"

#include "appidentity.h"
#include "commandlineparser.h"
#include "consoleoutput.h"

#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Records what the parser would show instead of printing and exiting.
class RecordingParser : public corvak::CommandLineParser
{
public:
    using corvak::CommandLineParser::CommandLineParser;
    // Entries stand in call order and the tests compare the whole list, so an extra message fails
    // as well as a missing one.
    QStringList shown;

protected:
    // The overrides return to the parser, so parseArguments() comes back with a result that
    // parse() can compare even after help or an error.
    void showHelp() override { shown << QStringLiteral("help"); }
    void showVersion() override { shown << QStringLiteral("version"); }
    void showError(const QString &errorText) override { shown << QStringLiteral("error: ") + errorText; }
};

// Turns a variable argument list into the va_list that consoleWrite() takes and hands its result
// back: true for the open file in the last test, false for a null stream.
bool writeThrough(std::FILE *stream, const char *format, ...)
{
    std::va_list args;
    // The result is held in a variable because va_end has to run before the function returns.
    va_start(args, format);
    const bool found = corvak::consoleWrite(stream, format, args);
    va_end(args);
    return found;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

    QString dataFolder() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

private slots:
    // Qt builds AppDataLocation from the organization and application names, so the identity must
    // be set before dataFolder() is asked for the path the child would use.
    void initTestCase() { corvak::identity::apply(); }

    // The real program: exact texts on the right stream, exit codes, and a
    // command line that ends the process creates no data folder.
    void program_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<bool>("headless");

        const QString program = QStringLiteral(VELMORAN_EXECUTABLE);
        const QString version = QStringLiteral("Velmoran version 0.0.2-395-g60e08d325");
        // The usage line repeats the path the program was started with, so the expected text is
        // built from the same macro that starts the child.
        const QString help =
            QStringLiteral("Usage: ") + program +
            QStringLiteral(" [options]\n"
                           "Velmoran - Corvak application suite\n"
                           "\n"
                           "Options:\n"
                           "  --locale, --lc <locale>  Set application locale, e.g. --locale en, --locale\n"
                           "                           en_AU, --locale ja, etc.\n"
                           "  --help, -h               Show this help information.\n"
                           "  --version, -v            Show application version information.\n");
        const QString hint = QStringLiteral("Use --help for usage information.\n");

        struct Case
        {
            const char *name;
            QStringList arguments;
            int exitCode;
            QString out;
            QString err;
        };
        // A single dash also introduces a long name: -version is one option, not a row of letters,
        // and -lc takes a value. Error texts name an unknown option without its dashes, but a
        // missing value with the option as typed. In the row with -v before --help the help still
        // wins.
        const Case cases[] = {
            {"--version", {"--version"}, 0, version, {}},
            {"-v", {"-v"}, 0, version, {}},
            {"-version", {"-version"}, 0, version, {}},
            {"--help", {"--help"}, 0, help, {}},
            {"-h", {"-h"}, 0, help, {}},
            {"help wins over version", {"-v", "--help"}, 0, help, {}},
            {"help with a locale", {"-lc", "de_DE", "-h"}, 0, help, {}},
            {"Qt's own options are no error", {"-platform", "offscreen", "-reverse", "-v"}, 0, version, {}},
            {"unknown option", {"--bogus"}, 1, {}, QStringLiteral("Error: Unknown option 'bogus'.\n") + hint},
            {"missing value", {"-lc"}, 1, {}, QStringLiteral("Error: Missing value after '-lc'.\n") + hint},
            {"positional arguments are ignored, bad option still fails",
             {"file", "-x"},
             1,
             {},
             QStringLiteral("Error: Unknown option 'x'.\n") + hint},
        };
        // The same answers with a display and on a machine without one.
        for (const bool headless : {false, true}) {
            // The 11 cases become 22 rows. The suffix keeps the names apart, as in "-v" and "-v,
            // headless".
            for (const Case &c : cases)
                QTest::addRow("%s%s", c.name, headless ? ", headless" : "")
                    << c.arguments << c.exitCode << c.out << c.err << headless;
        }
    }

    void program()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(bool, headless);

        // Checked before the run as well, so that a folder found afterwards can only have come
        // from this child.
        QVERIFY(!QFileInfo::exists(dataFolder()));
        QProcess process;
        // The headless child gets a copy of the environment without these three variables, so it
        // is told of neither a display nor a platform plugin. The other rows inherit the
        // environment of the test.
        if (headless) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(QString::fromLatin1(name));
            process.setProcessEnvironment(environment);
        }
        process.start(QStringLiteral(VELMORAN_EXECUTABLE), arguments);
        // Fails both when the program cannot be started and when it still runs after 30 seconds.
        QVERIFY(process.waitForFinished(30000));
        // An exit code means something only after a normal exit, so the status is compared first.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        // Compared whole, so line breaks count: the help text ends with one, the version text does
        // not.
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), out);
        // Qt may add its own platform notes on stderr; ours is the last part.
        const QString stderrText = QString::fromLocal8Bit(process.readAllStandardError());
        // Every string ends with an empty one, so endsWith() would prove nothing for rows without
        // an error; they look for the error prefix instead.
        if (err.isEmpty())
            QVERIFY2(!stderrText.contains(QStringLiteral("Error:")), qPrintable(stderrText));
        else
            QVERIFY2(stderrText.endsWith(err), qPrintable(stderrText));
        QVERIFY(!QFileInfo::exists(dataFolder()));
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("localeSet");
        QTest::addColumn<QString>("localeName");

        // Without a locale option locale() stays that of the system, so this expected value is
        // read from the machine and not written down.
        const QString system = QLocale::system().name();
        QTest::newRow("nothing") << QStringList{} << true << QStringList{} << false << system;
        QTest::newRow("-lc de_DE") << QStringList{"-lc", "de_DE"} << true << QStringList{} << true << "de_DE";
        // A bare language comes back with its usual territory: ja becomes ja_JP and fr becomes
        // fr_FR. An unknown name such as xx is no error; it parses, counts as set and gives the C
        // locale.
        QTest::newRow("-locale ja") << QStringList{"-locale", "ja"} << true << QStringList{} << true
                                    << "ja_JP";
        QTest::newRow("--lc=fr") << QStringList{"--lc=fr"} << true << QStringList{} << true << "fr_FR";
        QTest::newRow("unknown locale name")
            << QStringList{"--locale", "xx"} << true << QStringList{} << true << "C";
        // The parse succeeds and shows help alone, although -version comes first.
        QTest::newRow("help and version")
            << QStringList{"-version", "-help"} << true << QStringList{"help"} << false << system;
        QTest::newRow("bad option") << QStringList{"--nope"} << false
                                    << QStringList{"error: Unknown option 'nope'."} << false << system;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, ok);
        QFETCH(QStringList, shown);
        QFETCH(bool, localeSet);
        QFETCH(QString, localeName);

        RecordingParser parser(qApp);
        // The first entry takes the place of the program name that starts an argument list, so the
        // options begin at the second.
        QCOMPARE(parser.parseArguments(QStringList{"velmoran"} + arguments), ok);
        QCOMPARE(parser.shown, shown);
        QCOMPARE(parser.isLocaleSet(), localeSet);
        QCOMPARE(parser.locale().name(), localeName);
    }

    void extraOptionsFollowTheStandardOnes()
    {
        const auto parser = corvak::CommandLineParser::createWithOptions(
            qApp, {QCommandLineOption(QStringLiteral("extra"), QStringLiteral("More."))});
        const QString help = parser->helpText();
        // indexOf() gives -1 for a text that is not found, so a help text without --extra fails
        // here too.
        QVERIFY(help.indexOf(QStringLiteral("--extra")) > help.indexOf(QStringLiteral("--version")));
        QVERIFY(parser->parse({QStringLiteral("velmoran"), QStringLiteral("-extra")}));
        QVERIFY(parser->isSet(QStringLiteral("extra")));
    }

    void consoleTextIsCutAt4095Bytes()
    {
        // The temporary file is removed by the C library when it is closed, so nothing is left to
        // clean up after fclose().
        std::FILE *file = std::tmpfile();
        QVERIFY(file);
        const QByteArray text(5000, 'x');
        QVERIFY(writeThrough(file, "%s", text.constData()));
        std::rewind(file);
        // The buffer is larger than the 5000 bytes sent, so uncut output would be read as 5000 and
        // not pass for the limit. The expected count is 4095.
        char buffer[6000];
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, file);
        std::fclose(file);
        QCOMPARE(read, std::size_t(4095));
        QVERIFY(!writeThrough(nullptr, "%s", "lost"));
    }
};

CORVAK_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
