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
#include <QTimer>

#include <memory>

namespace {

// One grab in flight: it ends when the picture is ready or when the wait runs out,
// whichever comes first, and the grab result is let go then.
struct PendingGrab
{
    QSharedPointer<QQuickItemGrabResult> grab;
    QMetaObject::Connection ready;
};

// Grabs the item at its own aspect within the grab size and hands the picture on
// when it is ready; a grab that is not ready within the wait (a window hidden at
// once renders no frame) ends the print as failed. False when no grab could start,
// as for an item without an area.
template <typename Handler> bool grabThen(QQuickItem *item, PrintPresenter *presenter, Handler handler)
{
    // An item without an area has nothing to grab: grabbed at the whole grab
    // size it would print a blank page as a success.
    if (!(item->width() > 0) || !(item->height() > 0))
        return false;
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(PrintPresenter::grabSizeFor(item->size()));
    if (!grab)
        return false;
    auto pending = std::make_shared<PendingGrab>();
    pending->grab = grab;
    auto *timeout = new QTimer(presenter);
    timeout->setSingleShot(true);
    // Breaks the cycles through the two connections, which hold `pending`.
    auto finish = [pending, timeout] {
        QObject::disconnect(pending->ready);
        pending->grab.reset();
        timeout->stop();
        timeout->deleteLater();
    };
    pending->ready = QObject::connect(grab.data(), &QQuickItemGrabResult::ready, presenter,
                                      [pending, finish, handler]() mutable {
                                          const QImage image = pending->grab->image();
                                          finish();
                                          handler(image);
                                      });
    QObject::connect(timeout, &QTimer::timeout, presenter, [presenter, finish] {
        finish();
        emit presenter->printComplete(false);
    });
    timeout->start(PrintPresenter::grabTimeoutMs);
    return true;
}

} // namespace

PrintPresenter::PrintPresenter(QObject *parent) : QObject(parent) {}

PrintPresenter::~PrintPresenter() = default;

QSize PrintPresenter::grabSizeFor(QSizeF itemSize)
{
    const QSize most(grabWidth, grabHeight);
    if (!(itemSize.width() > 0) || !(itemSize.height() > 0))
        return most;
    return itemSize.scaled(most, Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
}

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
