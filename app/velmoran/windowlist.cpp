/*
 * Brings the number of windows to a wanted count in a single loop, which m_wantedCount steers and
 * m_updating keeps from being entered twice.
 */
#include "windowlist.h"

#include "cvquickview.h"
#include "mainwindowfactory.h"

namespace corvak {

WindowList::WindowList(const SharedObjects &shared, WindowAdded windowAdded)
    : m_shared(shared), m_windowAdded(std::move(windowAdded))
{}

WindowList::~WindowList()
{
    clear();
}

void WindowList::updateWindowCount(int count)
{
    if (count < minimumCount || count > maximumCount)
        return;
    m_wantedCount = count;
    // A nested loop could call appendWindow while an outer one is still building, before size()
    // has grown, and two windows would get the same index.
    if (m_updating)
        return;
    m_updating = true;
    // One window at a time, the wanted count read again after each.
    while (size() != m_wantedCount) {
        if (size() < m_wantedCount)
            appendWindow();
        else
            removeLastWindow();
    }
    m_updating = false;
}

void WindowList::appendWindow()
{
    const int index = size();
    const QString name = QStringLiteral("window%1").arg(index);
    // The callback holds name by reference, so it may run only during createMainWindow.
    m_windows.push_back(createMainWindow(m_shared, name, index, [this, &name](CvQuickView *window) {
        if (m_windowAdded)
            m_windowAdded(window, name);
    }));
}

void WindowList::removeLastWindow()
{
    // Later, not now: the request may come from this window's own QML.
    m_windows.back().release()->deleteLater();
    // release() left a null pointer behind, so this destroys nothing.
    m_windows.pop_back();
}

void WindowList::clear()
{
    // std::vector does not promise an order of destruction, hence the loop.
    for (auto &window : m_windows)
        window.reset();
    m_windows.clear();
}

QList<CvQuickView *> WindowList::windows() const
{
    QList<CvQuickView *> list;
    for (const auto &window : m_windows)
        list.append(window.get());
    return list;
}

} // namespace corvak
