#include "translationloader.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QtDebug>

namespace corvak {

TranslationLoader::TranslationLoader(QCoreApplication *app, const QString &catalogueName)
    : m_app(app), m_catalogueName(catalogueName)
{
    // The program's catalogue is installed last, so it is searched first;
    // Qt's own is searched last.
    for (QtCatalogue &qt : m_qt)
        QCoreApplication::installTranslator(&qt.translator);
    QCoreApplication::installTranslator(&m_common);
    QCoreApplication::installTranslator(&m_program);
}

TranslationLoader::~TranslationLoader()
{
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_common);
    for (QtCatalogue &qt : m_qt)
        QCoreApplication::removeTranslator(&qt.translator);
}

QString TranslationLoader::folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/i18n");
}

QString TranslationLoader::qtFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool TranslationLoader::load(const QLocale &locale)
{
    qCInfo(lcShell) << "::- Loading Translations for " << locale.name() << " ...";
    const QString dir = folder();
    const QString underscore = QStringLiteral("_");

    // QTranslator::load empties the translator before it looks, so a
    // catalogue that is missing for this locale leaves no older language behind.
    const bool common = m_common.load(locale, QStringLiteral("common"), underscore, dir);
    if (!common)
        qCInfo(lcShell) << "::-- common Failed";
    const bool program = m_program.load(locale, m_catalogueName, underscore, dir);
    if (!program)
        qCInfo(lcShell) << "::-- " << m_catalogueName << " Failed";
    // Qt's catalogues are an addition: without them Qt's dialogs stay in
    // English, which decides nothing about our own catalogues.
    for (QtCatalogue &qt : m_qt) {
        if (!qt.translator.load(locale, QLatin1String(qt.name), underscore, qtFolder()))
            qCDebug(lcShell) << "No Qt catalogue" << qt.name << "for" << locale.name();
    }
    if (common && program)
        qCInfo(lcShell) << "::-- Success";
    return common && program;
}

} // namespace corvak
