#include "windowsaver.h"

#include <QScreen>
#include <QWindow>

WindowSaver::WindowSaver(const QString &group, QWindow *window, QObject *parent)
    : QObject(parent), m_group(group), m_window(window)
{
    connect(window, &QWindow::xChanged, this, &WindowSaver::onXChanged);
    connect(window, &QWindow::yChanged, this, &WindowSaver::onYChanged);
    connect(window, &QWindow::widthChanged, this, &WindowSaver::onWidthChanged);
    connect(window, &QWindow::heightChanged, this, &WindowSaver::onHeightChanged);
    connect(window, &QWindow::windowStateChanged, this, &WindowSaver::onStateChanged);
}

void WindowSaver::storeGeometry(const char *key, int value)
{
    if (m_window->windowState() != Qt::WindowNoState)
        return;
    m_settings.setValue(m_group + QLatin1Char('/') + QLatin1String(key), value);
}

void WindowSaver::onXChanged(int x)
{
    storeGeometry("x", x);
}
void WindowSaver::onYChanged(int y)
{
    storeGeometry("y", y);
}
void WindowSaver::onWidthChanged(int w)
{
    storeGeometry("width", w);
}
void WindowSaver::onHeightChanged(int h)
{
    storeGeometry("height", h);
}

void WindowSaver::onStateChanged(Qt::WindowState state)
{
    m_settings.setValue(m_group + QStringLiteral("/state"), int(state));
}

void restoreWindowGeometry(QWindow *window, const QString &group)
{
    new WindowSaver(group, window, window);

    const QRect desktop = window->screen() ? window->screen()->virtualGeometry() : QRect();
    const QSettings settings;
    const auto readInt = [&settings, &group](const char *key, bool *ok) {
        return settings.value(group + QLatin1Char('/') + QLatin1String(key)).toInt(ok);
    };

    bool ok = false;
    const int x = readInt("x", &ok);
    const int y = readInt("y", &ok);
    if (desktop.contains(QPoint(x, y)))
        window->setPosition(x, y);

    // A size that is no size (a damaged store) leaves the factory's size; a
    // real one is cut to the desktop and kept at least at the window's minimum,
    // which the platform does not enforce on an unmapped window.
    const int width = readInt("width", &ok);
    if (ok && width > 0)
        window->setWidth(qMax(window->minimumWidth(), qMin(width, desktop.width())));
    const int height = readInt("height", &ok);
    if (ok && height > 0)
        window->setHeight(qMax(window->minimumHeight(), qMin(height, desktop.height())));

    const Qt::WindowStates known = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    window->setWindowStates(Qt::WindowStates(readInt("state", &ok)) & known);
}
