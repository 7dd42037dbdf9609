/*
 * Checks the resources compiled into the program by opening them through the same ":/" and "qrc:/"
 * paths that running code uses. Images, sound cues and fonts are decoded rather than merely
 * listed, and QML is compiled by a real engine, so a damaged file fails as well as an absent one.
 * The exact counts tie the tests to the resource sets: adding or removing an asset, a font or a 48
 * pixel icon means changing the number here too.
 */
#include "applicationfonts.h"
#include "qmltypes.h"
#include "resourcesets.h"
#include "testenvironment.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>

namespace {

// Sorted because QDirIterator promises no order, and the callers compare two listings element by
// element.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

struct WavFormat
{
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    quint32 dataBytes = 0;
};

// The caller makes sure that four bytes exist from at onwards. Going through quint8 keeps a byte
// such as 0xC0 from being sign-extended; the bytes C0 5D 00 00 give 0x5DC0, which is 24000.
quint32 le32(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
         | quint32(quint8(b[at + 3])) << 24;
}

quint16 le16(const QByteArray &b, qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

// Reads the format and data chunks of a RIFF WAVE file; zeros when it is none.
WavFormat readWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = file.readAll();
    // The twelve bytes are "RIFF", a length that is not looked at, and "WAVE"; the chunks start
    // right behind them.
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return {};
    WavFormat format;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = le32(b, at + 4);
        // A chunk has an 8 byte header, and the fields read here end 16 bytes after it, hence the
        // 24. Format tag 1 is plain PCM; with another tag the format fields stay zero and the
        // caller's comparisons fail.
        if (id == "fmt " && at + 24 <= b.size() && le16(b, at + 8) == 1) {
            format.channels = le16(b, at + 10);
            format.rate = le32(b, at + 12);
            format.bits = le16(b, at + 22);
        } else if (id == "data") {
            format.dataBytes = size;
        }
        // RIFF pads chunks to an even length without counting the pad byte in the size: a chunk of
        // size 5 advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return format;
}

} // namespace

// The embedded resource sets and the paths the rest of the program opens.
class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void assetsHoldBothSets()
    {
        const QStringList entries = QDir(":/assets").entryList(QDir::Files);
        // entryList does not descend into subdirectories, so this counts the files directly in the
        // folder. The names below are then checked one by one, so that a failure tells which is
        // absent.
        QCOMPARE(entries.size(), 43);
        for (const char *name : {"velmoran-icon.png", "speak-start.wav", "speak-stop.wav", "speak-connected.wav",
                                 "menu-minimise.png", "menu-maximise.png", "menu-restore.png", "menu-close.png",
                                 "button-arrow-up.png", "trash-can-outline.png"})
            QVERIFY2(entries.contains(name), name);
    }

    void iconsAreSmallImagesWithAlpha()
    {
        int large = 0;
        for (const QString &name : QDir(":/assets").entryList({"*.png"}, QDir::Files)) {
            const QImage image(":/assets/" + name);
            QVERIFY2(!image.isNull(), qPrintable(name));
            QVERIFY2(image.hasAlphaChannel(), qPrintable(name));
            // The program icon has its own size and skips both the icon size rule and the pixel
            // count below.
            if (name == "velmoran-icon.png") {
                QCOMPARE(image.size(), QSize(256, 256));
                continue;
            }
            if (image.size() == QSize(48, 48))
                ++large;
            else
                QVERIFY2(image.width() == 15 || image.width() == 16, qPrintable(name));
            // Something is drawn, and not everywhere.
            int opaque = 0;
            // Each comparison adds 0 or 1. For a 48 by 48 icon the sum must lie between 1 and
            // 2303, which rules out a blank image and a filled square.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 128;
            QVERIFY2(opaque > 0 && opaque < image.width() * image.height(), qPrintable(name));
        }
        QCOMPARE(large, 30);
    }

    // Qt Test runs soundCues() once for each row added here.
    void soundCues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("rate");
        QTest::addColumn<double>("seconds");
        QTest::newRow("start") << "speak-start.wav" << 24000u << 0.142;
        QTest::newRow("stop") << "speak-stop.wav" << 24000u << 0.392;
        QTest::newRow("connected") << "speak-connected.wav" << 44100u << 0.645;
    }
    void soundCues()
    {
        QFETCH(QString, name);
        QFETCH(quint32, rate);
        QFETCH(double, seconds);
        const WavFormat format = readWav(":/assets/" + name);
        QCOMPARE(format.channels, quint16(2));
        QCOMPARE(format.bits, quint16(16));
        QCOMPARE(format.rate, rate);
        // A frame is 4 bytes, two channels of 16 bits, which the comparisons above have
        // established; they also stop a zero rate from reaching this division. The start cue of
        // 0.142 s at 24000 Hz is 3408 frames, or 13632 data bytes.
        const double length = format.dataBytes / 4.0 / format.rate;
        QVERIFY2(qAbs(length - seconds) < 0.001, qPrintable(QString::number(length)));
    }

    void rootFileResolves()
    {
        QVERIFY(QFile::exists(":/qml/Main.qml"));
        QQmlEngine engine;
        // The import path and both registrations have to be in place before the component is
        // built, because compiling Main.qml resolves its imports and types. The component is never
        // created, so no window or object comes from it.
        engine.addImportPath("qrc:/modules");
        corvak::registerQmlTypes();
        corvak::registerColorValueType();
        QQmlComponent component(&engine, QUrl("qrc:/qml/Main.qml"));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }

    void registeringTheSetsAgainAddsNoCopy()
    {
        const QStringList before = filesBelow(":/modules/Corvak");
        // Guards against comparing two empty listings, which would be equal as well.
        QVERIFY(before.contains(":/modules/Corvak/UIComponents/Style.qml"));
        corvak::registerCommonResourceSets();
        corvak::registerCommonResourceSets();
        const QStringList after = filesBelow(":/modules/Corvak");
        QCOMPARE(after, before);
        // A set drops repeated paths, so the sizes agree just when no path is listed twice.
        QCOMPARE(QSet<QString>(after.begin(), after.end()).size(), after.size());
    }

    void fontSetCarriesEveryFile()
    {
        const QStringList fonts = QDir(":/fonts").entryList(QDir::Files);
        QCOMPARE(fonts.size(), 21);
        for (const QString &name : fonts) {
            QFile file(":/fonts/" + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // QRawFont reads the bytes directly, without registering the font in the application's
            // font database.
            const QRawFont font(file.readAll(), 12);
            QVERIFY2(font.isValid(), qPrintable(name));
        }
        QVERIFY(fonts.contains("B612Mono-Regular.ttf"));
    }

    void codeEditingFontFallsBack()
    {
        corvak::ApplicationFonts::load();
        // The file B612Mono-Regular.ttf is in the set, yet its family must not be registered after
        // loading. families() also lists fonts installed on the system, so this holds on a machine
        // without that font.
        QVERIFY(!QFontDatabase::families().contains("B612 Mono"));
        // QFontInfo reports the font actually matched, not the one asked for: a loaded family
        // returns its own name, an absent one the name of its substitute.
        QCOMPARE(QFontInfo(QFont("Material Symbols Outlined")).family(), QString("Material Symbols Outlined"));
        QVERIFY(QFontInfo(QFont("B612 Mono")).family() != "B612 Mono");
    }

    void shaderPackagesOnceFilled()
    {
        // The folder exists as soon as one file is in it, and from then on all four packages are
        // required.
        if (!QDir(":/shaders").exists())
            QSKIP("The shader set is empty until the GPU plots add their packages");
        for (const char *path : {":/shaders/timeplot.vert.qsb", ":/shaders/timeplot.frag.qsb",
                                 ":/shaders/xyplot.vert.qsb", ":/shaders/xyplot.frag.qsb"})
            QVERIFY2(QFile::exists(path), path);
    }

    // Every entry of the generated icon table is a character the icon font draws,
    // the short names come first and the rest follow the font's names in order.
    void fontIconsMatchTheIconFont()
    {
        QFile fontFile(":/fonts/MaterialSymbolsOutlined.ttf");
        QVERIFY(fontFile.open(QIODevice::ReadOnly));
        const QRawFont font(fontFile.readAll(), 24);
        QVERIFY(font.isValid());

        QQmlEngine engine;
        engine.addImportPath("qrc:/modules");
        QQmlComponent component(&engine);
        // The probe hands the FontIcons object to C++ through a var property, since it is reached
        // by its QML name.
        component.setData("import QtQuick\nimport Corvak.UIComponents\nQtObject { property var icons: FontIcons }",
                          QUrl("qrc:/probe.qml"));
        // The caller owns what create() returns. Being declared after the engine, the probe is
        // destroyed before it.
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QObject *icons = probe->property("icons").value<QObject *>();
        QVERIFY(icons);

        const QMetaObject *meta = icons->metaObject();
        QStringList names;
        // Starting at propertyOffset() leaves out inherited properties such as objectName.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QString value = property.read(icons).toString();
            QCOMPARE(value.size(), 1);
            // This is the private use area of the basic plane, so one QChar holds the whole
            // character and the size check of 1 above is right.
            QVERIFY2(value[0].unicode() >= 0xE000 && value[0].unicode() <= 0xF8FF, property.name());
            QVERIFY2(font.supportsCharacter(value[0]), property.name());
            names << QString::fromLatin1(property.name());
        }
        QVERIFY(names.size() > 3000);
        QCOMPARE(names.first(), QString("filesCopy"));
        // Index 30 is the last of the 31 short names, so the font's own names start at 31.
        QCOMPARE(names.at(30), QString("gridOn"));
        QStringList rest = names.mid(31);
        // A QML property name cannot begin with a digit. Without its underscore a name like _3d is
        // compared as 3d; left in place, the underscore would sort after digits and capitals.
        for (QString &name : rest)
            if (name.startsWith('_'))
                name.remove(0, 1);
        QStringList sorted = rest;
        sorted.sort();
        QCOMPARE(rest, sorted);
    }
};

int main(int argc, char **argv)
{
    // Comes before the application object, which reads environment variables while it is
    // constructed.
    corvak::test::isolateEnvironment();
    QGuiApplication app(argc, argv);
    ResourcesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resources.moc"
