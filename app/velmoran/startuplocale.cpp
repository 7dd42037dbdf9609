#include "startuplocale.h"

#include "settingspresenter.h"

#include <QtDebug>

namespace corvak {

QLocale StartupLocale::resolve(const QLocale &systemLocale, SettingsPresenter &settings,
                               const std::optional<QLocale> &commandLineLocale)
{
    QLocale locale = systemLocale;
    const QString stored = settings.locale();
    if (stored.isEmpty()) {
        qInfo() << "Cfg locale empty. Initializing with " << locale.name();
        settings.set_locale(locale.name());
    } else {
        const QLocale storedLocale(stored);
        if (storedLocale.name() == QLatin1String("C")) {
            qInfo() << "Cfg locale " << stored << " invalid. Re-initializing with " << locale.name();
            settings.set_locale(locale.name());
        } else {
            qInfo() << "Cfg locale " << storedLocale.name();
            locale = storedLocale;
        }
    }
    if (commandLineLocale) {
        qInfo() << "Arg locale " << commandLineLocale->name();
        locale = *commandLineLocale;
    }
    return locale;
}

} // namespace corvak
