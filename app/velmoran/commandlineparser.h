#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>

#include <memory>

class QCoreApplication;

namespace corvak {

// The program's command line: help, version and the user-interface locale.
// Help, version and a rejected command line end the process from inside.
class CommandLineParser : public QCommandLineParser
{
public:
    // Parses the application's arguments. Returns only when they parsed and
    // neither help nor version was asked for; otherwise exits (0 or 1).
    static std::unique_ptr<CommandLineParser> create(QCoreApplication *app);
    // Builds the parser with further options after the standard ones, unparsed.
    static std::unique_ptr<CommandLineParser>
    createWithOptions(QCoreApplication *app, const QList<QCommandLineOption> &extraOptions);
    // Runs before the application object exists, which needs a display: answers
    // help, version and a rejected command line (ending the process as create
    // does) on a console-only application object. Qt's own window-system
    // options are accepted here and left for the application object to take.
    static void answerBeforeApplication(int argc, char **argv);

    explicit CommandLineParser(QCoreApplication *app);
    virtual ~CommandLineParser();

    // False (after showError) when the arguments were rejected. Help or version
    // given: showHelp or showVersion runs, which normally ends the process.
    bool parseArguments(const QStringList &arguments);
    bool parseArguments(int argc, char **argv);

    bool isLocaleSet() const;
    QString localeValue() const;
    // The locale given on the command line, else the system locale.
    QLocale locale() const;
    QCoreApplication *application() const { return m_app; }

    static const QCommandLineOption &localeOption();
    static const QCommandLineOption &helpOption();
    static const QCommandLineOption &versionOption();

protected:
    virtual void setupOptions();
    virtual QString applicationDescriptionText();
    virtual void showHelp();
    virtual void showVersion();
    virtual void showError(const QString &errorText);
    virtual QString helpMessage();
    virtual QString versionMessage();

private:
    void construct();

    QCoreApplication *m_app = nullptr;
    bool m_constructed = false;
};

} // namespace corvak
