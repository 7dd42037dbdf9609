#include "cvquickview.h"

#include <QKeyEvent>
#include <QSGRendererInterface>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

CvQuickView::CvQuickView(QWindow *parent) : QQuickView(parent)
{
    m_visibilityHistory.push_back(visibility());
    connect(this, &QWindow::visibilityChanged, this, &CvQuickView::onVisibilityChanged);
}

CvQuickView::~CvQuickView()
{
    // The window's own destructor hides it and announces that, after the
    // history is gone.
    disconnect(this, &QWindow::visibilityChanged, this, &CvQuickView::onVisibilityChanged);
    settleSoftwareRenderThread();
}

// Qt 6.4's threaded software render loop can miss the stop of a window's render
// thread when the window is destroyed while its thread is awake (after a frame),
// and the destructor then waits for the thread for ever. Hidden first, the thread
// is released and goes to sleep, and the destructor's stop finds it there.
void CvQuickView::settleSoftwareRenderThread()
{
    if (!isVisible() || rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return;
    hide();
    QThread::msleep(1);
}

QList<QWindow::Visibility> CvQuickView::visibilityHistory() const
{
    return QList<QWindow::Visibility>(m_visibilityHistory.begin(), m_visibilityHistory.end());
}

void CvQuickView::onVisibilityChanged(QWindow::Visibility visibility)
{
    // A system restore of a minimised window forgets that it was maximised
    // before: put that state back.
    const bool restoredFromMaximised = visibility == QWindow::Windowed && m_visibilityHistory.full() &&
                                       m_visibilityHistory[1] == QWindow::Minimized &&
                                       m_visibilityHistory[0] == QWindow::Maximized;
    m_visibilityHistory.push_back(this->visibility());
    if (restoredFromMaximised)
        setVisibility(QWindow::Maximized);
}

void CvQuickView::keyPressEvent(QKeyEvent *event)
{
    QQuickView::keyPressEvent(event);
    if (!event->isAccepted() && event->key() == Qt::Key_Escape) {
        event->accept();
        emit unhandledEscape();
    }
}

bool CvQuickView::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
#ifdef Q_OS_WIN
    MSG *msg = static_cast<MSG *>(message);
    if (msg->message == WM_ERASEBKGND) {
        RECT rect;
        GetClientRect(msg->hwnd, &rect);
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
        FillRect(reinterpret_cast<HDC>(msg->wParam), &rect, brush);
        DeleteObject(brush);
        *result = 1;
        return true;
    }
    if (msg->message == WM_NCCALCSIZE && msg->lParam) {
        // Both forms of lParam begin with the proposed window rectangle.
        reinterpret_cast<RECT *>(msg->lParam)->top -= nonClientTopOffset;
        return false;
    }
#endif
    return QQuickView::nativeEvent(eventType, message, result);
}
