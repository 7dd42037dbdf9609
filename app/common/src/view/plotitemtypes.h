#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>

// The channel-slot lists of the GPU plots, by the names QML and the meta-object know.
using IdList = QList<uint>;
using ColorList = QList<QColor>;

// Registers the names IdList and ColorList; safe to call more than once.
void registerPlotListTypes();
