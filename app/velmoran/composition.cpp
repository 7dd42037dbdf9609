#include "composition.h"

#include "accesspresenter.h"
#include "appidentity.h"
#include "commandlineparser.h"
#include "cursorpositionprovider.h"
#include "datafolder.h"
#include "helppresenter.h"
#include "keychaincredentialstore.h"
#include "processpresenter.h"
#include "settingspresenter.h"
#include "startuplocale.h"
#include "translationloader.h"
#include "windowsaver.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QtDebug>

namespace corvak {

// The composition's objects, declared in creation order so that they are
// destroyed in reverse.
struct Composition::Parts
{
    std::unique_ptr<CredentialStore> ownCredentials;
    std::unique_ptr<SettingsPresenter> settings;
    std::unique_ptr<TranslationLoader> translations;
    QLocale locale;
    QDir deviceFolder;
    std::unique_ptr<AccessPresenter> access;
    ProcessPresenter *process = nullptr; // the process's own singleton
    std::unique_ptr<CursorPositionProvider> cursorPosition;
    std::unique_ptr<HelpPresenter> help;
    QList<QQuickView *> windows;
};

Composition::Composition(const StartupContext &context)
    : m_context(context), m_parts(std::make_unique<Parts>())
{}

Composition::~Composition()
{
    deleteWindows();
}

QUrl Composition::rootUrl()
{
    return QUrl(QStringLiteral("qrc:/shell/PlaceholderRoot.qml"));
}

void Composition::start()
{
    Parts &p = *m_parts;

    CredentialStore *credentials = m_context.credentials;
    if (!credentials) {
        p.ownCredentials = std::make_unique<KeychainCredentialStore>(
            QString::fromLatin1(identity::organizationName) + QLatin1Char('/') +
            QString::fromLatin1(identity::applicationName));
        credentials = p.ownCredentials.get();
    }
    p.settings = std::make_unique<SettingsPresenter>(credentials);

    std::optional<QLocale> commandLineLocale;
    if (m_context.commandLine && m_context.commandLine->isLocaleSet())
        commandLineLocale = m_context.commandLine->locale();
    p.locale = StartupLocale::resolve(m_context.startupLocale, *p.settings, commandLineLocale);

    p.translations = std::make_unique<TranslationLoader>(m_context.application, QStringLiteral("velmoran"));
    qInfo() << "Using locale " << p.locale.name();
    p.translations->load(p.locale);

    // The services of the other subsystems are composed here as they arrive:
    // the channel registry and the client configuration come before the
    // device folder, the data logger and the clients after it.
    if (m_context.dataFolder)
        p.deviceFolder = m_context.dataFolder->prepareDeviceFolder(QCoreApplication::applicationDirPath());

    p.access = std::make_unique<AccessPresenter>();
    p.process = ProcessPresenter::instance();
    p.cursorPosition = std::make_unique<CursorPositionProvider>();
    p.help = std::make_unique<HelpPresenter>(QString::fromLatin1(identity::helpBaseUrl));

    auto *view = new QQuickView;
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->engine()->addImportPath(QStringLiteral("qrc:/modules"));
    // The shared objects the window's QML may reach so far; they belong to
    // the composition, never to a script engine.
    QQmlContext *context = view->rootContext();
    context->setContextProperty(QStringLiteral("windowIndex"), 0);
    const std::pair<const char *, QObject *> shared[] = {
        {"quickView", view},
        {"helpPresenter", p.help.get()},
        {"processPresenter", p.process},
        {"settingsPresenter", p.settings.get()},
        {"access", p.access.get()},
        {"screenMousePosition", p.cursorPosition.get()},
    };
    for (const auto &[name, object] : shared) {
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        context->setContextProperty(QString::fromLatin1(name), object);
    }
    view->setSource(rootUrl());
    view->setTitle(QStringLiteral("Velmoran"));
    view->resize(1400, 1000);
    view->setMinimumHeight(540);
    view->setMinimumWidth(960);
    view->setFlag(Qt::CustomizeWindowHint);
    QObject::connect(view->engine(), &QQmlEngine::quit, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    restoreWindowGeometry(view, QStringLiteral("window0"));
    QCoreApplication::processEvents();
    view->setVisible(true);
    QCoreApplication::processEvents();
    p.windows.append(view);

    // Language switch: made after the windows exist, so the repair of the
    // stored locale above reaches no window.
    QObject::connect(p.settings.get(), &SettingsPresenter::localeChanged, m_context.application,
                     [this](const QString &locale) {
                         qInfo() << "Changing language to" << locale;
                         m_parts->translations->load(QLocale(locale));
                         for (QQuickView *window : std::as_const(m_parts->windows))
                             window->engine()->retranslate();
                     });
}

void Composition::deleteWindows()
{
    for (QQuickView *window : std::as_const(m_parts->windows))
        delete window;
    m_parts->windows.clear();
}

QList<QQuickView *> Composition::windows() const
{
    return m_parts->windows;
}

SettingsPresenter *Composition::settings() const
{
    return m_parts->settings.get();
}

QLocale Composition::locale() const
{
    return m_parts->locale;
}

AccessPresenter *Composition::access() const
{
    return m_parts->access.get();
}

ProcessPresenter *Composition::process() const
{
    return m_parts->process;
}

CursorPositionProvider *Composition::cursorPosition() const
{
    return m_parts->cursorPosition.get();
}

HelpPresenter *Composition::help() const
{
    return m_parts->help.get();
}

} // namespace corvak
