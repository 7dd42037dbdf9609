#pragma once

#include <QObject>

// The one change-and-announce step of a property setter: stores a different
// value in member and emits owner's change signal with it; an equal value
// changes nothing. Different means not equal, so a NaN always counts as a
// change; a property that must refuse NaN checks before it gets here.
template <typename Owner, typename T, typename Value, typename Signal>
bool assignProperty(Owner *owner, T &member, const Value &value, Signal changed)
{
    if (member == value)
        return false;
    member = value;
    emit(owner->*changed)(member);
    return true;
}
