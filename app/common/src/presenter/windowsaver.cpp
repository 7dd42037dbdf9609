#include "windowsaver.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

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

namespace {

// The window draws its own title bar: it can be dragged back only by a part
// of its top strip that lies on one screen.
constexpr int grabbableWidth = 100;
constexpr int grabbableHeight = 40;

bool titleStripOnAScreen(const QWindow *window, const QPoint &position, int width)
{
    if (!window->screen())
        return false;
    const QRect strip(position, QSize(width, grabbableHeight));
    const QList<QScreen *> screens = window->screen()->virtualSiblings();
    return std::any_of(screens.cbegin(), screens.cend(), [&strip](const QScreen *screen) {
        const QRect shown = strip.intersected(screen->geometry());
        return shown.width() >= grabbableWidth && shown.height() >= grabbableHeight;
    });
}

} // namespace

void restoreWindowGeometry(QWindow *window, const QString &group)
{
    new WindowSaver(group, window, window);

    const QRect desktop = window->screen() ? window->screen()->virtualGeometry() : QRect();
    const QSettings settings;
    const auto readInt = [&settings, &group](const char *key, bool *ok) {
        return settings.value(group + QLatin1Char('/') + QLatin1String(key)).toInt(ok);
    };

    // A size that is no size (a damaged store) leaves the factory's size; a
    // real one is cut to the desktop and kept at least at the window's minimum,
    // which the platform does not enforce on an unmapped window.
    bool ok = false;
    const int storedWidth = readInt("width", &ok);
    const bool hasWidth = ok && storedWidth > 0;
    const int width =
        hasWidth ? qMax(window->minimumWidth(), qMin(storedWidth, desktop.width())) : window->width();

    const QPoint position(readInt("x", &ok), readInt("y", &ok));
    if (titleStripOnAScreen(window, position, width))
        window->setPosition(position);

    if (hasWidth)
        window->setWidth(width);
    const int height = readInt("height", &ok);
    if (ok && height > 0)
        window->setHeight(qMax(window->minimumHeight(), qMin(height, desktop.height())));

    const Qt::WindowStates known = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    window->setWindowStates(Qt::WindowStates(readInt("state", &ok)) & known);
}
