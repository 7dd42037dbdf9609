#pragma once

class DataLoggerPresenter;
class QEvent;

// The GPU plots' keyboard and wheel: arrows zoom (Up, Down), pan (Control with
// Left, Right) or move the cursor (Left, Right), by 10 with Shift and else 1; the
// wheel zooms by 2 either way. The event is left to the item's default handling.
void applyPlotNavigation(DataLoggerPresenter &presenter, const QEvent &event);
