/*
 * Translates key presses and wheel turns into presenter calls; other events and keys change
 * nothing.
 */
#include "plotinput.h"

#include "dataloggerpresenter.h"

#include <QKeyEvent>
#include <QWheelEvent>

void applyPlotNavigation(DataLoggerPresenter &presenter, const QEvent &event)
{
    if (event.type() == QEvent::KeyPress) {
        const auto &key = static_cast<const QKeyEvent &>(event);
        const double step = key.modifiers() & Qt::ShiftModifier ? 10 : 1;
        const bool control = key.modifiers() & Qt::ControlModifier;
        switch (key.key()) {
        case Qt::Key_Up:
            presenter.zoom(step);
            break;
        case Qt::Key_Down:
            presenter.zoom(-step);
            break;
        case Qt::Key_Left:
            // Negative steps go left: Control+Shift+Left calls pan(-10), Left alone panCursor(-1).
            control ? presenter.pan(-step) : presenter.panCursor(-step);
            break;
        case Qt::Key_Right:
            control ? presenter.pan(step) : presenter.panCursor(step);
            break;
        default:
            break;
        }
    } else if (event.type() == QEvent::Wheel) {
        // Only the sign counts, so deltas of 15 and 120 both zoom by 2; a purely horizontal turn
        // has dy 0 and is skipped.
        const int dy = static_cast<const QWheelEvent &>(event).angleDelta().y();
        if (dy != 0)
            presenter.zoom(dy > 0 ? 2 : -2);
    }
}
