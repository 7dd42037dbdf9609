/*
 * Checks that TranslationLoader installs the catalogues for a language, removes those of the
 * language before, and cleans up when it is destroyed. Texts come from three places: the program's
 * own catalogue, the common one and Qt's. The tests look texts up through the application, so they
 * see what is really installed there. Each loader is local to its test, and its destruction leaves
 * the next test without translations.
 */
#include "testenvironment.h"

#include "translationloader.h"

#include <QCoreApplication>

namespace {
// A text that no installed catalogue translates comes back unchanged, so an English result below
// means that nothing was found for it.
QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}
} // namespace

// Catalogues beside the test: common and velmoran for ja and de, velmoran only
// for fr, nothing for ko.
class TestTranslationLoader : public QObject
{
    Q_OBJECT

private slots:
    void findsCataloguesBesideTheExecutable()
    {
        QCOMPARE(corvak::TranslationLoader::folder(), QCoreApplication::applicationDirPath() + "/i18n");
        // The Japanese tests depend on this file being in place.
        QVERIFY(QFileInfo::exists(corvak::TranslationLoader::folder() + "/common_ja.qm"));
    }

    void countryFallsBackToLanguage()
    {
        corvak::TranslationLoader loader(qApp, QStringLiteral("velmoran"));
        // Both messages must arrive during load(), or the test fails.
        QTest::ignoreMessage(QtInfoMsg, R"(::- Loading Translations for  "ja_JP"  ...)");
        QTest::ignoreMessage(QtInfoMsg, "::-- Success");
        QVERIFY(loader.load(QLocale(QLocale::Japanese, QLocale::Japan)));
        QCOMPARE(translated("Common", "Cancel"), "キャンセル");
        QCOMPARE(translated("Main", "Connect"), "接続");
        // The program's catalogue is searched before the common one.
        QCOMPARE(translated("Common", "Shared"), "ベルモラン");
    }

    // A language without a common catalogue still gets the program's own, and
    // nothing of the previous language stays behind.
    void missingCommonCatalogueLeavesNoOtherLanguage()
    {
        corvak::TranslationLoader loader(qApp, QStringLiteral("velmoran"));
        // Loaded first so that there is Japanese text that could be left behind.
        QVERIFY(loader.load(QLocale(QLocale::Japanese)));
        QTest::ignoreMessage(QtInfoMsg, "::-- common Failed");
        // The result is false although the program's own French catalogue is loaded and in use:
        // one missing catalogue is enough.
        QVERIFY(!loader.load(QLocale(QLocale::French, QLocale::France)));
        QCOMPARE(translated("Main", "Connect"), "Connecter");
        QCOMPARE(translated("Common", "Cancel"), "Cancel");
        QCOMPARE(translated("Common", "Shared"), "Shared");
    }

    void switchingReloadsBothEachTime()
    {
        corvak::TranslationLoader loader(qApp, QStringLiteral("velmoran"));
        QVERIFY(loader.load(QLocale(QLocale::German)));
        QCOMPARE(translated("Common", "Cancel"), "Abbrechen");
        QVERIFY(loader.load(QLocale(QLocale::Japanese)));
        QCOMPARE(translated("Common", "Cancel"), "キャンセル");
        QCOMPARE(translated("Main", "Connect"), "接続");
        QTest::ignoreMessage(QtInfoMsg, "::-- common Failed");
        QTest::ignoreMessage(QtInfoMsg, R"(::--  "velmoran"  Failed)");
        // Nothing exists for Korean, so both catalogues fail and the German and Japanese texts
        // must be gone.
        QVERIFY(!loader.load(QLocale(QLocale::Korean)));
        QCOMPARE(translated("Common", "Cancel"), "Cancel");
        QCOMPARE(translated("Main", "Connect"), "Connect");
        // A failed load must not stop a later one from working.
        QVERIFY(loader.load(QLocale(QLocale::German)));
        QCOMPARE(translated("Main", "Connect"), "Verbinden");
    }

    // Qt's own texts come from Qt's catalogue, whether or not ours exist.
    void qtsOwnTextsFollowTheLanguage()
    {
        corvak::TranslationLoader loader(qApp, QStringLiteral("velmoran"));
        QVERIFY(loader.load(QLocale(QLocale::German)));
        QCOMPARE(translated("QProgressDialog", "Cancel"), "Abbrechen");
        QCOMPARE(translated("ColorDialog", "Color"), "Farbe"); // Qt Quick's dialogs
        QVERIFY(!loader.load(QLocale(QLocale::Korean)));
        // Qt's Korean text is in use although load() returned false, so that result does not speak
        // for Qt's catalogue.
        QCOMPARE(translated("QProgressDialog", "Cancel"), QString::fromUtf8("취소"));
    }

    void destructionUninstalls()
    {
        {
            // The inner block ends the loader's life while the application goes on, so the lookups
            // after it show what the destructor left installed.
            corvak::TranslationLoader loader(qApp, QStringLiteral("velmoran"));
            QVERIFY(loader.load(QLocale(QLocale::German)));
            QCOMPARE(translated("Main", "Connect"), "Verbinden");
            QCOMPARE(translated("QProgressDialog", "Cancel"), "Abbrechen");
        }
        QCOMPARE(translated("Main", "Connect"), "Connect");
        QCOMPARE(translated("QProgressDialog", "Cancel"), "Cancel");
    }
};

CORVAK_TEST_MAIN(TestTranslationLoader)
#include "tst_translationloader.moc"
