/*
 * Parses the command line and answers help, version and error cases on the console. The factories
 * build a parser and run construct(), which registers the options through setupOptions();
 * parseArguments() then either ends the process for help or version, reports an error, or leaves
 * the values to be read by locale() and the like. Help and version texts use the name and version
 * held by QCoreApplication, so these must be set beforehand.
 */
#include "commandlineparser.h"

#include "consoleoutput.h"

#include <QCoreApplication>

#include <cstdlib>
#include <vector>

namespace corvak {

namespace {
// Built before main runs, so their texts are always these English ones.
const QCommandLineOption g_localeOption(
    QStringList{QStringLiteral("locale"), QStringLiteral("lc")},
    QStringLiteral("Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc."),
    QStringLiteral("locale"));
const QCommandLineOption g_helpOption(QStringList{QStringLiteral("help"), QStringLiteral("h")},
                                      QStringLiteral("Show this help information."));
const QCommandLineOption g_versionOption(QStringList{QStringLiteral("version"), QStringLiteral("v")},
                                         QStringLiteral("Show application version information."));
} // namespace

const QCommandLineOption &CommandLineParser::localeOption()
{
    return g_localeOption;
}
const QCommandLineOption &CommandLineParser::helpOption()
{
    return g_helpOption;
}
const QCommandLineOption &CommandLineParser::versionOption()
{
    return g_versionOption;
}

CommandLineParser::CommandLineParser(QCoreApplication *app) : m_app(app) {}

CommandLineParser::~CommandLineParser() = default;

void CommandLineParser::construct()
{
    // Virtual calls do not reach a subclass from inside a constructor, so the
    // factories run the set-up once the object is complete.
    if (m_constructed)
        return;
    // Set before the set-up, so a nested call cannot register the options twice.
    m_constructed = true;
    setupOptions();
}

// Needs an existing application object, whose arguments it parses. A caller gets back only a
// parser whose parse succeeded, since an error ends the process with status 1.
std::unique_ptr<CommandLineParser> CommandLineParser::create(QCoreApplication *app)
{
    auto parser = std::make_unique<CommandLineParser>(app);
    parser->construct();
    if (!parser->parseArguments(QCoreApplication::arguments()))
        std::exit(1);
    return parser;
}

// Lets help, version and mistyped options end the process without a GUI application being started.
// It must run before the real application object is made, as only one may exist at a time; with
// acceptable arguments it simply returns.
void CommandLineParser::answerBeforeApplication(int argc, char **argv)
{
    // The options QGuiApplication and QApplication remove from the arguments
    // before the real parse sees them.
    static const char *const valuedQtOptions[] = {"platform",
                                                  "platformpluginpath",
                                                  "platformtheme",
                                                  "plugin",
                                                  "qwindowgeometry",
                                                  "geometry",
                                                  "qwindowtitle",
                                                  "title",
                                                  "qwindowicon",
                                                  "icon",
                                                  "session",
                                                  "display",
                                                  "name",
                                                  "visual",
                                                  "style",
                                                  "stylesheet",
                                                  "qmljsdebugger"};
    static const char *const flagQtOptions[] = {"reverse", "testability", "nograb",
                                                "dograb",  "sync",        "widgetcount"};
    QList<QCommandLineOption> qtOptions;
    // A value name makes the parser take the next argument too: in "-style fusion", "fusion"
    // belongs to the option and is not a positional argument.
    for (const char *name : valuedQtOptions)
        qtOptions.append(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : flagQtOptions)
        qtOptions.append(QCommandLineOption(QString::fromLatin1(name), QString()));
    // Help may be printed by this very parser, and these options would otherwise be listed in it.
    for (QCommandLineOption &option : qtOptions)
        option.setFlags(QCommandLineOption::HiddenFromHelp);

    // The console-only application may take arguments out of its vector; the
    // real one must see them all.
    std::vector<char *> arguments(argv, argv + argc);
    // Keeps the convention that argv[argc] is null.
    arguments.push_back(nullptr);
    // QCoreApplication holds the count by reference and uses the array, so both are declared
    // before it and outlive it.
    int count = argc;
    QCoreApplication console(count, arguments.data());
    const auto parser = createWithOptions(&console, qtOptions);
    if (!parser->parseArguments(QCoreApplication::arguments()))
        std::exit(1);
}

// Does not parse, unlike create(). The extra options come after the built-in ones, and addOption
// refuses a name already taken, so the built-in ones win.
std::unique_ptr<CommandLineParser>
CommandLineParser::createWithOptions(QCoreApplication *app, const QList<QCommandLineOption> &extraOptions)
{
    auto parser = std::make_unique<CommandLineParser>(app);
    parser->construct();
    for (const QCommandLineOption &option : extraOptions)
        parser->addOption(option);
    return parser;
}

void CommandLineParser::setupOptions()
{
    // The description is fixed here with the application name of this moment, whereas
    // versionMessage() reads the name when called.
    setApplicationDescription(applicationDescriptionText());
    addOption(g_localeOption);
    addOption(g_helpOption);
    addOption(g_versionOption);
    // Makes "-locale en" mean the same as "--locale en"; by default Qt would read it as the short
    // options l, o, c, a, l and e.
    setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

QString CommandLineParser::applicationDescriptionText()
{
    return QCoreApplication::applicationName() + QStringLiteral(" - ") +
           QStringLiteral("Corvak application suite");
}

bool CommandLineParser::parseArguments(const QStringList &arguments)
{
    // Does nothing after a factory; a parser made directly gets its options here.
    construct();
    if (!parse(arguments)) {
        showError(errorText());
        return false;
    }
    // Help wins when both options are given. Both show functions exit with status 0, so the return
    // is reached when neither was asked for.
    if (isSet(g_helpOption))
        showHelp();
    else if (isSet(g_versionOption))
        showVersion();
    return true;
}

bool CommandLineParser::parseArguments(int argc, char **argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    // The program name in argv[0] is kept, because QCommandLineParser skips the first entry.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parseArguments(arguments);
}

bool CommandLineParser::isLocaleSet() const
{
    return isSet(g_localeOption);
}

QString CommandLineParser::localeValue() const
{
    return value(g_localeOption);
}

QLocale CommandLineParser::locale() const
{
    // QLocale falls back to the C locale for a name it does not know, so a mistyped value does not
    // select the system locale.
    return isLocaleSet() ? QLocale(localeValue()) : QLocale::system();
}

void CommandLineParser::showHelp()
{
    consolePrintf(helpMessage());
    std::exit(0);
}

void CommandLineParser::showVersion()
{
    consolePrintf(versionMessage());
    std::exit(0);
}

// Only prints; ending the process is left to the callers of parseArguments(). The temporary byte
// array lives until the call returns, which keeps the pointer valid.
void CommandLineParser::showError(const QString &errorText)
{
    consoleErrorPrintf("Error: %s\n%s\n", errorText.toLocal8Bit().constData(),
                       "Use --help for usage information.");
}

QString CommandLineParser::helpMessage()
{
    return helpText();
}

QString CommandLineParser::versionMessage()
{
    return QCoreApplication::applicationName() + QStringLiteral(" version ") +
           QCoreApplication::applicationVersion();
}

} // namespace corvak
