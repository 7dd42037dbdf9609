#pragma once

#include <QLocale>
#include <QUrl>

#include <memory>

class AccessPresenter;
class CursorPositionProvider;
class HelpPresenter;
class ProcessPresenter;
class QApplication;
class QQuickView;

namespace corvak {

class CommandLineParser;
class CredentialStore;
class DataFolder;
class SettingsPresenter;
class TranslationLoader;

// What main has prepared before the services are composed.
struct StartupContext
{
    QApplication *application = nullptr;
    const CommandLineParser *commandLine = nullptr; // may be null: no locale option
    const DataFolder *dataFolder = nullptr;
    QLocale startupLocale;
    // Where the passwords go; null: the platform's keychain.
    CredentialStore *credentials = nullptr;
};

// The composition of the program's long-lived services: created by main after
// the process, the data folder and the log are prepared, owns every service
// and window, and takes them down in reverse order. Tests run it in-process.
class Composition
{
public:
    explicit Composition(const StartupContext &context);
    ~Composition();

    Composition(const Composition &) = delete;
    Composition &operator=(const Composition &) = delete;

    // Creates the services and opens the first windows.
    void start();
    // Deletes the windows, first to last (the first step of taking down).
    void deleteWindows();

    QList<QQuickView *> windows() const;
    SettingsPresenter *settings() const;
    AccessPresenter *access() const;
    ProcessPresenter *process() const;
    CursorPositionProvider *cursorPosition() const;
    HelpPresenter *help() const;
    // The locale the program runs in, once start() has resolved it.
    QLocale locale() const;
    // The root file every window loads.
    static QUrl rootUrl();

private:
    struct Parts;
    StartupContext m_context;
    std::unique_ptr<Parts> m_parts;
};

} // namespace corvak
