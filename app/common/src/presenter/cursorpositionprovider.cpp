/*
 * Reads the pointer position from QCursor afresh on each call.
 */
#include "cursorpositionprovider.h"

#include <QCursor>

QPointF CursorPositionProvider::cursorPos() const
{
    return QPointF(QCursor::pos());
}
