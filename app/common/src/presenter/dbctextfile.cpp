#include "dbctextfile.h"
#include "logcategories.h"

#include <QDebug>
#include <QFile>
#include <QStringConverter>

namespace {

// Windows-1252 where it differs from Latin-1 (0x80 to 0x9F); its five
// unassigned codes map to the C1 controls of the same number.
constexpr char16_t cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const uchar b = uchar(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

// Lines of a file whose byte order mark names UTF-16 or UTF-32.
QStringList wideLines(const QByteArray &bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding);
    const QString text = decoder(bytes);
    return text.split(QLatin1Char('\n'));
}

// A DBC string has no escape; some tools write \" all the same.
void unescapeQuotes(QString &line)
{
    if (line.contains(QLatin1Char('\\')))
        line.replace(QStringLiteral("\\\""), QStringLiteral("'"));
}

// Whether a comment's string ends in text after position from: at a quote
// followed by nothing but blanks and ";", or, as tools that leave the ";" out
// write it, at a quote that ends the line. Read as written, before \" is
// rewritten, so that a string ending in a backslash (a Windows folder) ends.
bool closesComment(QStringView text, qsizetype from = 0)
{
    qsizetype last = text.size() - 1;
    while (last >= from && text.at(last).isSpace())
        --last;
    if (last >= from && text.at(last) == u'"')
        return true;
    for (qsizetype quote = text.indexOf(u'"', from); quote >= 0; quote = text.indexOf(u'"', quote + 1)) {
        if (text.sliced(quote + 1).trimmed().startsWith(u';'))
            return true;
    }
    return false;
}

// A comment (CM_) is the one statement whose string may run over several
// lines. Every other line stands alone, so a stray quote in a unit or a name
// costs nothing beyond its own line.
bool opensMultiLineComment(QStringView line)
{
    if (!line.startsWith(u"CM_"))
        return false;
    const qsizetype open = line.indexOf(u'"');
    return open >= 0 && !closesComment(line, open + 1);
}

} // namespace

QString DbcTextFile::decodeLine(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

bool DbcTextFile::readStatementLines(const QString &path, QStringList *lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcConfiguration) << "Cannot open DBC file:" << path;
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    QStringList raw;
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
    if (bom && *bom != QStringConverter::Utf8) {
        raw = wideLines(bytes, *bom);
    } else {
        const QByteArrayView all = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : bytes;
        qsizetype from = 0;
        while (from <= all.size()) {
            qsizetype end = all.indexOf('\n', from);
            if (end < 0)
                end = all.size();
            raw.append(decodeLine(all.sliced(from, end - from)));
            from = end + 1;
        }
    }

    lines->clear();
    lines->reserve(raw.size());
    bool inComment = false;
    for (QString &line : raw) {
        // Inside a comment that began on an earlier line nothing is a
        // statement, even text that starts like one.
        if (inComment) {
            inComment = !closesComment(line);
            lines->append(QString());
            continue;
        }
        inComment = opensMultiLineComment(QStringView(line).trimmed());
        unescapeQuotes(line);
        lines->append(line.trimmed());
    }
    return true;
}
