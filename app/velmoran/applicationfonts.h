#pragma once

#include <QFont>
#include <QStringList>

namespace corvak {

// The fonts the user interface draws with, carried as resources.
class ApplicationFonts
{
public:
    // The nine files added at start, in the order they are added.
    static QStringList files();
    // Adds the fonts (a file that fails is skipped), lets "Inconsolata" stand
    // in for "monospace" and returns the application font: Inter, 13 pixels.
    static QFont load();
};

} // namespace corvak
