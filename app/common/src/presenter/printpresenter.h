#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

class QImage;
class QPrinter;
class QQuickItem;

// Prints a visual item on one page: the item is grabbed at its own aspect, as large
// as fits in the grab size, and the picture is drawn scaled to fit and centred, on
// a printer chosen in the system dialog or into a PDF file.
class PrintPresenter : public QObject
{
    Q_OBJECT
public:
    static constexpr int grabWidth = 2500;
    static constexpr int grabHeight = 1773;
    // A grab not ready by then ends the print with printComplete(false).
    static constexpr int grabTimeoutMs = 5000;

    // The largest size of the item's aspect within grabWidth x grabHeight; the
    // whole grab size for an item without an area.
    static QSize grabSizeFor(QSizeF itemSize);

    explicit PrintPresenter(QObject *parent = nullptr);
    ~PrintPresenter() override;

    // Scales the image uniformly to the printer's page, centred. False when the
    // painter could not start on the printer or did not finish cleanly.
    static bool paintImage(QPrinter &printer, const QImage &image);

public slots:
    void print(QQuickItem *item);
    void printToPdf(QQuickItem *item, QUrl filepath);

signals:
    void printComplete(bool success);
};
