#include "printpresenter.h"
#include "testenvironment.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

// Runs a poppler tool; false when it failed.
bool run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

// The PDF's first page rendered at `dpi`; a null image when poppler failed.
QImage renderPage(const QString &pdf, int dpi)
{
    const QString stem = pdf + QStringLiteral(".page");
    if (!run(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-png", "-singlefile", pdf, stem}))
        return {};
    return QImage(stem + QStringLiteral(".png"));
}

// The bounding box of the dark pixels of `page` inside `within`.
QRect inkIn(const QImage &page, const QRect &within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qGray(page.pixel(x, y)) < 200)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The bounding box of the non-white pixels of the PDF's first page, rendered at
// 10 dpi, as fractions of the page.
QRectF inkOnPage(const QString &pdf)
{
    const QImage page = renderPage(pdf, 10);
    if (page.isNull())
        return {};
    const QRect box = inkIn(page, page.rect());
    return {double(box.x()) / page.width(), double(box.y()) / page.height(),
            double(box.width()) / page.width(), double(box.height()) / page.height()};
}

// An item from QML of `size` in a shown window.
struct ShownItem
{
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> item;

    ShownItem(QSize size, const QByteArray &qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        item.reset(qobject_cast<QQuickItem *>(component.create()));
        item->setParentItem(window.contentItem());
        item->setSize(size);
        window.resize(size);
        window.show();
    }
};

// A black rectangle of `size` in a shown window.
struct ShownRectangle : ShownItem
{
    explicit ShownRectangle(QSize size) : ShownItem(size, "import QtQuick\nRectangle { color: \"black\" }") {}
};

// Prints the item into `file`; true when the print reported success.
bool printedToPdf(QQuickItem *item, const QString &file)
{
    PrintPresenter presenter;
    QSignalSpy complete(&presenter, &PrintPresenter::printComplete);
    presenter.printToPdf(item, QUrl::fromLocalFile(file));
    return complete.wait(10000) && complete.at(0).at(0).toBool();
}

void paintToPdf(const QString &file, const QImage &image)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A2), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter, QMarginsF()));
    QVERIFY(PrintPresenter::paintImage(printer, image));
}

} // namespace

class TestPrintPresenter : public QObject
{
    Q_OBJECT
private slots:
    void printToPdfGivesOneLandscapeA2Page()
    {
        ShownRectangle shown(QSize(300, 60));
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plot.pdf"));
        QVERIFY(printedToPdf(shown.item.get(), file));

        QString info;
        QVERIFY(run(QStringLiteral("pdfinfo"), {file}, &info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // A2 landscape is 1683.8 x 1190.6 pt; the PDF writer rounds its page box to whole points.
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Page size:\\s+(1683\\.\\d+|1684) x (1190\\.\\d+|1191) pts \\(A2\\)"))),
                 qPrintable(info));

        // The wide item is grabbed at its own aspect, 2500 x 500: it fills the
        // page's width inside the margins and sits centred vertically.
        const QRectF ink = inkOnPage(file);
        QVERIFY(!ink.isNull());
        QVERIFY2(qAbs(ink.left() - 10.0 / 594) < 0.02, qPrintable(QString::number(ink.left())));
        QVERIFY2(qAbs(ink.width() - 574.0 / 594) < 0.02, qPrintable(QString::number(ink.width())));
        QVERIFY2(qAbs(ink.height() - 574.0 / 5 / 420) < 0.03, qPrintable(QString::number(ink.height())));
        QVERIFY2(qAbs(ink.top() - (1 - ink.bottom())) < 0.03, qPrintable(QString::number(ink.top())));
    }

    // A framed 800 x 300 item with a round disc prints in its own shape: the
    // frame keeps 8 : 3 and the disc stays round.
    void printKeepsTheItemsShape()
    {
        ShownItem shown(QSize(800, 300), R"(
            import QtQuick
            Rectangle {
                color: "white"; border.color: "black"; border.width: 6
                Rectangle { x: 100; y: 50; width: 200; height: 200; radius: 100; color: "black" }
            })");
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("shape.pdf"));
        QVERIFY(printedToPdf(shown.item.get(), file));

        const QImage page = renderPage(file, 30);
        QVERIFY(!page.isNull());
        page.save(QDir::temp().filePath(QStringLiteral("velmoran-print-shape.png")));
        const QRect frame = inkIn(page, page.rect());
        QVERIFY2(qAbs(double(frame.width()) / frame.height() - 8.0 / 3) < 0.08,
                 qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
        QVERIFY2(qAbs(double(frame.width()) / page.width() - 574.0 / 594) < 0.02,
                 qPrintable(QString::number(frame.width())));
        // The disc, inside the frame's border.
        const int inset = frame.height() / 12;
        const QRect disc = inkIn(page, frame.adjusted(inset, inset, -inset, -inset));
        QVERIFY2(qAbs(double(disc.width()) / disc.height() - 1) < 0.08,
                 qPrintable(QStringLiteral("%1 x %2").arg(disc.width()).arg(disc.height())));
        QVERIFY2(qAbs(double(disc.width()) / frame.width() - 0.25) < 0.02,
                 qPrintable(QString::number(disc.width())));
    }

    // A window hidden right after the call renders no frame: after the wait the
    // print ends as failed, once, and the grab is let go.
    void aGrabThatNeverCompletesEndsThePrintAsFailed()
    {
        ShownRectangle shown(QSize(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("never.pdf"));
        PrintPresenter presenter;
        QSignalSpy complete(&presenter, &PrintPresenter::printComplete);
        presenter.printToPdf(shown.item.get(), QUrl::fromLocalFile(file));
        shown.window.hide();
        QVERIFY(complete.wait(PrintPresenter::grabTimeoutMs + 3000));
        QCOMPARE(complete.at(0).at(0).toBool(), false);

        shown.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        shown.window.grabWindow();
        QTest::qWait(100);
        QCOMPARE(complete.count(), 1);
        QVERIFY(!QFile::exists(file));
    }

    void wideAndTallPicturesFitTheirSideCentred_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fillsWidth");
        QTest::newRow("wide") << QSize(600, 100) << true;
        QTest::newRow("tall") << QSize(100, 600) << false;
    }
    void wideAndTallPicturesFitTheirSideCentred()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fillsWidth);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.pdf"));
        paintToPdf(file, image);
        const QRectF ink = inkOnPage(file);
        const double left = 10.0 / 594, top = 10.0 / 420;
        if (fillsWidth) {
            QVERIFY(qAbs(ink.left() - left) < 0.02);
            QVERIFY(qAbs(ink.width() - 574.0 / 594) < 0.02);
            QVERIFY(qAbs(ink.top() - (1 - ink.bottom())) < 0.03);
        } else {
            QVERIFY(qAbs(ink.top() - top) < 0.03);
            QVERIFY(qAbs(ink.height() - 400.0 / 420) < 0.03);
            QVERIFY(qAbs(ink.left() - (1 - ink.right())) < 0.02);
        }
    }

    // An item without an area has nothing to grab: the print fails at once,
    // and no page is written.
    void anItemWithoutAnAreaFailsAtOnce()
    {
        for (const QSizeF size : {QSizeF(0, 0), QSizeF(300, 0)}) {
            ShownRectangle shown(QSize(50, 50));
            QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
            shown.item->setSize(size);
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("empty.pdf"));
            PrintPresenter presenter;
            QSignalSpy complete(&presenter, &PrintPresenter::printComplete);
            presenter.printToPdf(shown.item.get(), QUrl::fromLocalFile(file));
            QCOMPARE(complete.count(), 1);
            QCOMPARE(complete.at(0).at(0).toBool(), false);
            QTest::qWait(100);
            QCOMPARE(complete.count(), 1);
            QVERIFY(!QFile::exists(file));
        }
    }

    void failuresAndNothing()
    {
        PrintPresenter presenter;
        QSignalSpy complete(&presenter, &PrintPresenter::printComplete);
        presenter.printToPdf(nullptr, QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf")));
        presenter.print(nullptr);
        QCOMPARE(complete.count(), 0);

        QQuickItem unshown;
        presenter.printToPdf(&unshown, QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf")));
        QCOMPARE(complete.count(), 1);
        QCOMPARE(complete.at(0).at(0).toBool(), false);

        ShownRectangle shown(QSize(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QQuickItem *item = shown.item.get();
        complete.clear();
        presenter.printToPdf(item, QUrl::fromLocalFile(QStringLiteral("/nonexistent-folder/plot.pdf")));
        QVERIFY(complete.wait(10000));
        QCOMPARE(complete.at(0).at(0).toBool(), false);
    }
};

CORVAK_TEST_MAIN(TestPrintPresenter)
#include "tst_printpresenter.moc"
