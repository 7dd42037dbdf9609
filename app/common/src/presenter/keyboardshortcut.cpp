/*
 * Gives the setters one rule: assign compares before writing and returns true only for a
 * difference, so setting the same new key twice gives true, then false.
 */
#include "keyboardshortcut.h"

namespace {

template <typename V> bool assign(V &field, const V &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

bool KeyboardShortcut::set_name(const QString &name)
{
    return assign(m_name, name);
}

bool KeyboardShortcut::set_description(const QString &description)
{
    return assign(m_description, description);
}

bool KeyboardShortcut::set_key(uint key)
{
    return assign(m_key, key);
}

bool KeyboardShortcut::set_keyName(const QString &keyName)
{
    return assign(m_keyName, keyName);
}
