#pragma once

#include <QVariant>

// Stores a live value into a slot that held one before. Numbers, nearly every
// live value, are written in place instead of through a fresh copy.
inline void assignLiveValue(QVariant &target, const QVariant &value)
{
    const QMetaType doubleType = QMetaType::fromType<double>();
    if (value.metaType() == doubleType && target.metaType() == doubleType)
        target.setValue(*static_cast<const double *>(value.constData()));
    else
        target = value;
}
