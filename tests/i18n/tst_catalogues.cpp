#include "translationloader.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>
#include <QTranslator>

namespace {
const QStringList languages = {"de", "en", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh"};

// Loads a catalogue the way the program's loader does.
bool loadCatalogue(QTranslator &translator, const QString &language, const QString &name)
{
    return translator.load(QLocale(language), name, QStringLiteral("_"), QStringLiteral(VELMORAN_I18N_DIR));
}
} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void bothCataloguesBesideTheProgram_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void bothCataloguesBesideTheProgram()
    {
        QFETCH(QString, language);
        for (const QString name : {"common", "velmoran"}) {
            QTranslator translator;
            QVERIFY2(loadCatalogue(translator, language, name), qPrintable(name + "_" + language));
        }
    }

    // Texts of both catalogues, a placeholder and a plural form, in every
    // language but the source one.
    void translatesKnownTexts_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages)
            if (language != "en")
                QTest::newRow(qPrintable(language)) << language;
    }
    void translatesKnownTexts()
    {
        QFETCH(QString, language);
        QTranslator common;
        QTranslator program;
        QVERIFY(loadCatalogue(common, language, "common"));
        QVERIFY(loadCatalogue(program, language, "velmoran"));
        struct Known
        {
            QTranslator *translator;
            const char *context;
            const char *source;
        };
        const Known known[] = {
            {&program, "MainMenu", "Disconnect"},
            {&program, "MainMenu", "Pause Logging"},
            {&program, "LiveDataSetup", "Add Group"},
            {&common, "LiveEventPanel", "just now"},
            {&common, "CvDataLoggerTimePlotSetupQuickAdd", "Selected Channels:"},
        };
        for (const Known &text : known) {
            const QString translated = text.translator->translate(text.context, text.source);
            QVERIFY2(!translated.isEmpty() && translated != text.source,
                     qPrintable(QString("%1: %2").arg(text.context, text.source)));
        }
        const QString error = common.translate("DataLogger", "Unable to open log file %1: %2");
        QVERIFY2(error.contains("%1") && error.contains("%2"), qPrintable(error));
        for (int n : {1, 3, 5, 21}) {
            const QString ago = common.translate("LiveEventPanel", "%n minutes ago", nullptr, n);
            QVERIFY2(ago.contains("%n") && ago != "%n minutes ago", qPrintable(ago));
        }
    }

    // The program's own catalogues travel in the executable as well, under a
    // path that does not depend on the build machine.
    void programCataloguesAreEmbedded()
    {
        for (const QString &language : languages) {
            const QString path = QString(":/i18n/velmoran/velmoran_%1.qm").arg(language);
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        }
        QTranslator embedded;
        QVERIFY(embedded.load(":/i18n/velmoran/velmoran_de.qm"));
        QTranslator beside;
        QVERIFY(loadCatalogue(beside, "de", "velmoran"));
        QCOMPARE(embedded.translate("MainMenu", "Disconnect"), beside.translate("MainMenu", "Disconnect"));
    }

    void qtsOwnCataloguesExist()
    {
        for (const QString &language : languages) {
            // Qt Quick's own catalogue ("qtdeclarative") is not shipped for
            // every language (Italian lacks it); the base one is.
            QTranslator qt;
            QVERIFY2(qt.load(QLocale(language), "qt", "_", corvak::TranslationLoader::qtFolder()),
                     qPrintable(language));
        }
    }

    // Japanese, Chinese and Korean need a font of their own: none of the
    // carried ones has their glyphs.
    void fontsForEveryScript()
    {
        for (auto system : {QFontDatabase::Japanese, QFontDatabase::SimplifiedChinese, QFontDatabase::Korean,
                            QFontDatabase::Cyrillic})
            QVERIFY2(!QFontDatabase::families(system).isEmpty(),
                     qPrintable(QFontDatabase::writingSystemName(system)));
    }
};

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
