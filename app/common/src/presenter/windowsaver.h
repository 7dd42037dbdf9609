#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

class QWindow;

// Writes a window's position, size and state under its settings group
// ("window0", ...) whenever they change. The geometry is written only while
// the window is in no special state, so a maximised window keeps its last
// normal geometry. Child of the window.
class WindowSaver : public QObject
{
    Q_OBJECT
public:
    WindowSaver(const QString &group, QWindow *window, QObject *parent);

public slots:
    void onXChanged(int x);
    void onYChanged(int y);
    void onWidthChanged(int w);
    void onHeightChanged(int h);
    void onStateChanged(Qt::WindowState state);

private:
    void storeGeometry(const char *key, int value);

    QString m_group;
    QWindow *m_window = nullptr;
    QSettings m_settings;
};

// Attaches a WindowSaver to window and applies what the store holds for group:
// the position when the window's top strip (100 x 40 at least, at the restored
// width) then lies on one screen, the size cut to the virtual desktop, and the
// window state.
void restoreWindowGeometry(QWindow *window, const QString &group);
