#pragma once

#include <QObject>

// Stores a value that differs from the member's and announces it through the
// object's change signal; an equal value changes nothing. Doubles compare with
// ==, so a NaN always counts as a change.
template <typename Object, typename T, typename Value, typename Signal>
bool assignProperty(Object *object, T &member, const Value &value, Signal changed)
{
    if (member == value)
        return false;
    member = value;
    emit(object->*changed)(member);
    return true;
}
