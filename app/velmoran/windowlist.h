#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CvQuickView;

namespace corvak {

struct SharedObjects;

// The open top-level windows in index order; a window's position is its
// index and "window<index>" its name. Windows are only ever added and removed
// at the end, so a count that shrinks and grows again reopens the same names.
class WindowList
{
public:
    static constexpr int minimumCount = 1;
    static constexpr int maximumCount = 8;

    // Told of each window as it is added, with its name, before its first frame.
    using WindowAdded = std::function<void(CvQuickView *window, const QString &name)>;

    explicit WindowList(const SharedObjects &shared, WindowAdded windowAdded = {});
    ~WindowList();

    WindowList(const WindowList &) = delete;
    WindowList &operator=(const WindowList &) = delete;

    // Adds windows up to count, or takes the last ones out and lets the event
    // loop destroy them. Counts outside 1..8 change nothing. Building a window
    // runs pending events, which may bring another count: a call made meanwhile
    // only records it, and the running one goes on to the newest count.
    void updateWindowCount(int count);
    // Deletes every window, first to last.
    void clear();

    int size() const { return int(m_windows.size()); }
    CvQuickView *at(int index) const { return m_windows.at(size_t(index)).get(); }
    QList<CvQuickView *> windows() const;

private:
    void appendWindow();
    void removeLastWindow();

    const SharedObjects &m_shared;
    WindowAdded m_windowAdded;
    std::vector<std::unique_ptr<CvQuickView>> m_windows;
    int m_wantedCount = 0;
    bool m_updating = false;
};

} // namespace corvak
