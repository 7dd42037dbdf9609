#include "printpresenter.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSharedPointer>

#include <memory>

namespace {

// Grabs the item at the fixed size and hands the picture on when it is ready. The
// grab result lives until it has been handled. False when no grab could start.
template <typename Handler> bool grabThen(QQuickItem *item, PrintPresenter *presenter, Handler handler)
{
    QSharedPointer<QQuickItemGrabResult> grab =
        item->grabToImage(QSize(PrintPresenter::grabWidth, PrintPresenter::grabHeight));
    if (!grab)
        return false;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(grab.data(), &QQuickItemGrabResult::ready, presenter,
                                   [grab, connection, handler]() mutable {
                                       QObject::disconnect(*connection);
                                       handler(grab->image());
                                       grab.reset();
                                   });
    return true;
}

} // namespace

PrintPresenter::PrintPresenter(QObject *parent) : QObject(parent) {}

PrintPresenter::~PrintPresenter() = default;

void PrintPresenter::print(QQuickItem *item)
{
    if (!item)
        return;
    const bool started = grabThen(item, this, [this](const QImage &image) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer);
        dialog.setModal(true);
        if (dialog.exec() == QDialog::Accepted)
            emit printComplete(paintImage(printer, image));
    });
    if (!started)
        emit printComplete(false);
}

void PrintPresenter::printToPdf(QQuickItem *item, QUrl filepath)
{
    if (!item)
        return;
    const bool started = grabThen(item, this, [this, filepath](const QImage &image) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(filepath.toLocalFile());
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A2), QPageLayout::Landscape,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter,
                                          QMarginsF(0, 0, 0, 0)));
        emit printComplete(paintImage(printer, image));
    });
    if (!started)
        emit printComplete(false);
}

bool PrintPresenter::paintImage(QPrinter &printer, const QImage &image)
{
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    if (!image.isNull()) {
        const double scale = qMin(page.width() / image.width(), page.height() / image.height());
        painter.translate(page.width() / 2, page.height() / 2);
        painter.scale(scale, scale);
        painter.translate(-image.width() / 2.0, -image.height() / 2.0);
        painter.drawImage(QPointF(0, 0), image);
    }
    return painter.end();
}
