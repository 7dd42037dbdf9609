#include "composition.h"

#include "appidentity.h"
#include "commandlineparser.h"
#include "keychaincredentialstore.h"
#include "settingspresenter.h"
#include "startuplocale.h"
#include "translationloader.h"

#include <QApplication>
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

    // The services of the other subsystems are composed here as they arrive.

    auto *view = new QQuickView;
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->engine()->addImportPath(QStringLiteral("qrc:/modules"));
    view->setSource(rootUrl());
    view->setTitle(QStringLiteral("Velmoran"));
    view->resize(1400, 1000);
    view->setMinimumHeight(540);
    view->setMinimumWidth(960);
    QObject::connect(view->engine(), &QQmlEngine::quit, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    view->setVisible(true);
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

} // namespace corvak
