#pragma once

#include <QQuickView>

#include <boost/circular_buffer.hpp>

// The class of every top-level window. It reports an Escape that nothing in
// the window consumed, and puts a window that was maximised, then minimised,
// back into the maximised state when the system restores it as a normal
// window. On Windows it also paints the background black and grows the client
// area upwards over the system frame; elsewhere those messages do not exist.
class CvQuickView : public QQuickView
{
    Q_OBJECT
    // How far the top of the client area is moved up while the window is
    // maximised (the root QML adds it to its title bar): 6 on Windows, 0 here.
    Q_PROPERTY(int maximizedTopMargin READ maximizedTopMargin CONSTANT)
public:
    static constexpr int nonClientTopOffset =
#ifdef Q_OS_WIN
        6;
#else
        0;
#endif

    explicit CvQuickView(QWindow *parent = nullptr);
    ~CvQuickView() override;

    int maximizedTopMargin() const
    {
        return nonClientTopOffset;
    }

    // The two most recently recorded visibilities, oldest first.
    QList<QWindow::Visibility> visibilityHistory() const;

signals:
    void unhandledEscape();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private slots:
    void onVisibilityChanged(QWindow::Visibility visibility);

private:
    void settleSoftwareRenderThread();

    boost::circular_buffer<QWindow::Visibility> m_visibilityHistory{2};
};
