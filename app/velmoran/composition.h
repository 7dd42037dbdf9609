#pragma once

#include "sharedobjects.h"

#include <QList>
#include <QLocale>

#include <memory>

class CvQuickView;
class DataLogger;
class LiveDataThrottle;
class QCoreApplication;

namespace corvak {

class CommandLineParser;
class FrameCounter;
class CredentialStore;
class DataFolder;
class SettingsPresenter;

// What main has prepared before the services are composed.
struct StartupContext
{
    QCoreApplication *application = nullptr;
    const CommandLineParser *commandLine = nullptr; // may be null: no locale option
    const DataFolder *dataFolder = nullptr;
    QLocale startupLocale;
    // Where the passwords go; null: the platform's keychain.
    CredentialStore *credentials = nullptr;
};

// The composition root of the program's long-lived objects: created by main
// after the process, the data folder and the log are prepared, it creates every
// service once, wires them, registers the QML types and opens the first
// windows; it owns them all and takes them down in reverse order of creation.
// Tests run it in-process.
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

    QList<CvQuickView *> windows() const;
    // What every window hands to its QML.
    const SharedObjects &shared() const;
    SettingsPresenter *settings() const;
    DataLogger *dataLogger() const;
    LiveDataThrottle *throttle() const;
    FrameCounter *frameCounter() const;
    // The locale the program runs in, once start() has resolved it.
    QLocale locale() const;

private:
    struct Parts;
    void createSettingsAndTranslations();
    void createRegistryAndConfiguration();
    void createLiveData();
    void createClients();
    void wireLiveData();
    void createPresenters();
    void openWindows();

    StartupContext m_context;
    std::unique_ptr<Parts> m_parts;
};

} // namespace corvak
