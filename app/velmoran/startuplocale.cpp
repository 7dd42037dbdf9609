/*
 * Starts from the system locale and lets each later source replace it, writing to the settings
 * only on a fallback, so a command line choice is not saved.
 */
#include "startuplocale.h"
#include "logcategories.h"

#include "settingspresenter.h"

#include <QtDebug>

namespace corvak {

QLocale StartupLocale::resolve(const QLocale &systemLocale, SettingsPresenter &settings,
                               const std::optional<QLocale> &commandLineLocale)
{
    QLocale locale = systemLocale;
    const QString stored = settings.locale();
    if (stored.isEmpty()) {
        qCInfo(lcShell) << "Cfg locale empty. Initializing with " << locale.name();
        settings.set_locale(locale.name());
    } else {
        const QLocale storedLocale(stored);
        // QLocale turns a name it cannot interpret into the C locale, so this name marks an
        // invalid setting. A stored "C" is replaced as well.
        if (storedLocale.name() == QLatin1String("C")) {
            qCInfo(lcShell) << "Cfg locale " << stored << " invalid. Re-initializing with " << locale.name();
            settings.set_locale(locale.name());
        } else {
            qCInfo(lcShell) << "Cfg locale " << storedLocale.name();
            locale = storedLocale;
        }
    }
    if (commandLineLocale) {
        qCInfo(lcShell) << "Arg locale " << commandLineLocale->name();
        locale = *commandLineLocale;
    }
    return locale;
}

} // namespace corvak
