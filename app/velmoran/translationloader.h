#pragma once

#include <array>

#include <QLocale>
#include <QString>
#include <QTranslator>

class QCoreApplication;

namespace corvak {

// The two message catalogues of the user interface, "common" and the
// program's own, read from the folder "i18n" beside the executable, and Qt's
// own catalogues for the texts of its dialogs and standard buttons (widgets'
// and Qt Quick's), read from Qt's translations folder. The translators stay
// installed from construction to destruction.
class TranslationLoader
{
public:
    TranslationLoader(QCoreApplication *app, const QString &catalogueName);
    ~TranslationLoader();

    TranslationLoader(const TranslationLoader &) = delete;
    TranslationLoader &operator=(const TranslationLoader &) = delete;

    // Loads both catalogues for locale; true when both were found. A missing
    // catalogue leaves its translator empty (source texts), never holding the
    // previous language, so the interface shows one language at a time.
    bool load(const QLocale &locale);

    static QString folder();
    static QString qtFolder();

private:
    QCoreApplication *m_app = nullptr;
    QString m_catalogueName;
    struct QtCatalogue
    {
        explicit QtCatalogue(const char *catalogueName) : name(catalogueName) {}
        const char *name;
        QTranslator translator;
    };
    // "qt" holds Qt's base and multimedia texts; Qt Quick's dialogs are apart.
    std::array<QtCatalogue, 2> m_qt{QtCatalogue("qt"), QtCatalogue("qtdeclarative")};
    QTranslator m_common;
    QTranslator m_program;
};

} // namespace corvak
