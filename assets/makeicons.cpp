// Build tool: draws the program's PNG icons. Icons of the icon set are glyphs
// of the icon font, found by name in the generated FontIcons table; the program
// icon is rendered from its SVG source.
//
//   makeicons glyphs <font.ttf> <FontIcons.qml> <icons.txt> <output folder>
//   makeicons svg <source.svg> <size> <output.png>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// Returns the exit code 1, so a caller can report and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "makeicons: %s\n", qPrintable(message));
    return 1;
}

QHash<QString, char32_t> readIconTable(const QString &path)
{
    QHash<QString, char32_t> table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    static const QRegularExpression entry(QStringLiteral(R"re(property string (\w+): "\\u([0-9A-Fa-f]{4})")re"));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const auto match = entry.match(in.readLine());
        if (match.hasMatch())
            table.insert(match.captured(1), match.captured(2).toUInt(nullptr, 16));
    }
    return table;
}

// The glyph scaled to fill the square, centred, in white on transparent.
QImage drawGlyph(const QRawFont &font, char32_t codePoint, int size)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Index 0 is the font's glyph for missing characters; drawing it would turn an unknown code
    // point into a box instead of an error.
    if (glyphs.isEmpty() || glyphs.first() == 0)
        return {};
    const QPainterPath path = font.pathForGlyph(glyphs.first());
    const QRectF box = path.boundingRect();
    if (box.isEmpty())
        return {};
    // The longer side fills the square and the proportions stay: an outline of 24 by 48 in a 96
    // pixel icon is scaled by 2 to 48 by 96.
    const qreal scale = size / std::max(box.width(), box.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The steps act on the path in reverse order: its centre moves to the origin, it is scaled
    // there, then moved to the middle of the image.
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(scale, scale);
    painter.translate(-box.center());
    painter.fillPath(path, Qt::white);
    return image;
}

int drawGlyphIcons(const QStringList &args)
{
    if (args.size() != 4)
        return fail("glyphs needs <font> <FontIcons.qml> <icons.txt> <output folder>");
    // The outlines are taken at 48 pixels, but drawGlyph rescales them to each icon's own size.
    const QRawFont font(args[0], 48);
    if (!font.isValid())
        return fail("cannot read the icon font " + args[0]);
    const auto table = readIconTable(args[1]);
    if (table.isEmpty())
        return fail("no icons in " + args[1]);
    QFile list(args[2]);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail("cannot read " + args[2]);
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // A line holds file name, size and icon name, as in "home.png 32 home". The first bad line
        // ends the run; icons saved before it stay on disk.
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.size() != 3)
            return fail("bad line: " + line);
        // Names that are script words or begin with a digit carry a leading underscore.
        auto codePoint = table.constFind(words[2]);
        if (codePoint == table.constEnd())
            codePoint = table.constFind('_' + words[2]);
        if (codePoint == table.constEnd())
            return fail("the icon font has no icon " + words[2]);
        // A size that is not a number becomes 0 and gives a null image, so it ends in the message
        // below.
        const QImage image = drawGlyph(font, *codePoint, words[1].toInt());
        if (image.isNull() || !image.save(args[3] + '/' + words[0], "PNG"))
            return fail("cannot draw " + words[0]);
    }
    return 0;
}

// Fills a square of the given size with the drawing. A size that is not a number becomes 0, and
// saving the null image then fails.
int drawSvg(const QStringList &args)
{
    if (args.size() != 3)
        return fail("svg needs <source.svg> <size> <output.png>");
    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid())
        return fail("cannot read " + args[0]);
    const int size = args[1].toInt();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // Finishes painting before the image is read for saving.
    painter.end();
    return image.save(args[2], "PNG") ? 0 : fail("cannot write " + args[2]);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QGuiApplication is constructed, which picks its platform plugin then;
    // offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Drops the program name; takeFirst then removes the mode, so both drawing functions count
    // just their own arguments.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return fail("usage: makeicons glyphs|svg ...");
    const QString mode = args.takeFirst();
    if (mode == "glyphs")
        return drawGlyphIcons(args);
    if (mode == "svg")
        return drawSvg(args);
    return fail("unknown mode " + mode);
}
