/*
 * Checks the bundled fonts against a fixed list of family names, then the font that load()
 * returns. The paths from files() are matched to the names by index, so the order on both sides is
 * part of the check.
 */
#include "testenvironment.h"

#include "applicationfonts.h"

#include <QFontDatabase>

class TestApplicationFonts : public QObject
{
    Q_OBJECT

private slots:
    // Every carried file is a font of its family, and the application font
    // and the monospace substitute are set as the program expects.
    void loadsTheNineFamilies()
    {
        // A family stands twice where two files carry it. Entry i belongs to files[i], so a font
        // added in the middle needs its name at the same place here.
        const QStringList expected = {"Material Icons Outlined",
                                      "Material Symbols Outlined",
                                      "Exo 2",
                                      "Exo 2",
                                      "Inconsolata",
                                      "Inter",
                                      "Inter",
                                      "JetBrains Mono",
                                      "JetBrains Mono"};
        const QStringList files = corvak::ApplicationFonts::files();
        QCOMPARE(files.size(), expected.size());
        for (int i = 0; i < files.size(); ++i) {
            QVERIFY2(QFile::exists(files[i]), qPrintable(files[i]));
            const int id = QFontDatabase::addApplicationFont(files[i]);
            QVERIFY2(id >= 0, qPrintable(files[i]));
            QVERIFY2(QFontDatabase::applicationFontFamilies(id).contains(expected[i]), qPrintable(files[i]));
        }

        const QFont font = corvak::ApplicationFonts::load();
        QCOMPARE(font.family(), "Inter");
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY(!font.italic());
        QCOMPARE(QFont::substitute("monospace").toLower(), "inconsolata");
        // value(0) takes the first style name containing Italic, or an empty string when the
        // filter finds none, instead of reading past the list.
        QVERIFY(QFontDatabase::italic("Inter", QFontDatabase::styles("Inter").filter("Italic").value(0)));
    }
};

CORVAK_TEST_MAIN(TestApplicationFonts)
#include "tst_applicationfonts.moc"
