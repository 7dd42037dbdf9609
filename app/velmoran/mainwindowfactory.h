#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class CvQuickView;
class QQmlContext;
class QWindow;

namespace corvak {

struct SharedObjects;

// The root file every window loads.
QUrl mainWindowUrl();

// Puts the window's index, the window itself and the shared objects on a
// window's root context, each object kept from the script engine's collector.
void setWindowContextProperties(QQmlContext *context, QWindow *view, const SharedObjects &shared, int index);

// Builds one shown window on the root file: its context properties, size
// limits, frameless look and the geometry stored under name. The caller owns
// it. beforeShown, when given, sees the window before its first frame.
std::unique_ptr<CvQuickView> createMainWindow(const SharedObjects &shared, const QString &name, int index,
                                              const std::function<void(CvQuickView *)> &beforeShown = {});

} // namespace corvak
