#pragma once

#include <QLocale>

#include <optional>

namespace corvak {

class SettingsPresenter;

// Decides the locale the program starts in: the system locale, overridden by
// a valid stored setting, overridden by the command line. An empty or invalid
// stored setting is replaced by the system locale's name.
class StartupLocale
{
public:
    static QLocale resolve(const QLocale &systemLocale, SettingsPresenter &settings,
                           const std::optional<QLocale> &commandLineLocale);
};

} // namespace corvak
