#pragma once

#include <QObject>
#include <QPointF>

// The global mouse position, which the frameless window's title bar follows
// while the user drags the window.
class CursorPositionProvider : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // In virtual-desktop pixels.
    Q_INVOKABLE QPointF cursorPos() const;
};
