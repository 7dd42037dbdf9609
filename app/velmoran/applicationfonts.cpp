/*
 * Registers the bundled font files with Qt and builds the default interface font; load() needs an
 * existing QGuiApplication, as the font database does.
 */
#include "applicationfonts.h"

#include <QFontDatabase>

namespace corvak {

QStringList ApplicationFonts::files()
{
    return {
        QStringLiteral(":/fonts/MaterialIconsOutlined-Regular.otf"),
        QStringLiteral(":/fonts/MaterialSymbolsOutlined.ttf"),
        QStringLiteral(":/fonts/Exo2-VariableFont_wght.ttf"),
        QStringLiteral(":/fonts/Exo2-Italic-VariableFont_wght.ttf"),
        QStringLiteral(":/fonts/Inconsolata-VariableFont_wdth,wght.ttf"),
        QStringLiteral(":/fonts/Inter-VariableFont_opsz,wght.ttf"),
        QStringLiteral(":/fonts/Inter-Italic-VariableFont_opsz,wght.ttf"),
        QStringLiteral(":/fonts/JetBrainsMono-VariableFont_wght.ttf"),
        QStringLiteral(":/fonts/JetBrainsMono-Italic-VariableFont_wght.ttf"),
    };
}

QFont ApplicationFonts::load()
{
    for (const QString &file : files())
        QFontDatabase::addApplicationFont(file);
    // Substitutions are kept per family name for the whole process.
    QFont::insertSubstitution(QStringLiteral("monospace"), QStringLiteral("Inconsolata"));
    // The -1 arguments leave point size and weight at their defaults; the size is then set in
    // pixels, independent of screen DPI.
    QFont font(QStringLiteral("Inter"), -1, -1, false);
    font.setPixelSize(13);
    return font;
}

} // namespace corvak
