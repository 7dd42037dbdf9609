/*
 * Rebuilds the whole name-to-key map whenever the model reports a change and signals only if the
 * result differs. A record altered directly through its pointer goes unnoticed until
 * updateShortcutMap is called.
 */
#include "keyboardshortcuts.h"

KeyboardShortcuts::KeyboardShortcuts(QObject *parent) : ListModel(parent)
{
    connect(this, &QAbstractItemModel::dataChanged, this, &KeyboardShortcuts::updateShortcutMap);
    connect(this, &QAbstractItemModel::rowsInserted, this, &KeyboardShortcuts::updateShortcutMap);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &KeyboardShortcuts::updateShortcutMap);
    connect(this, &QAbstractItemModel::rowsMoved, this, &KeyboardShortcuts::updateShortcutMap);
    // The record list also resizes inside a reset.
    connect(this, &QAbstractItemModel::modelReset, this, &KeyboardShortcuts::updateShortcutMap);
}

void KeyboardShortcuts::updateShortcutMap()
{
    // Inserting replaces an equal key, so of two shortcuts with the same name the later row
    // counts.
    QVariantMap map;
    for (const KeyboardShortcut *shortcut : records())
        map.insert(shortcut->name(), QVariant::fromValue(shortcut->key()));
    if (map == m_shortcuts)
        return;
    m_shortcuts = map;
    emit shortcutsChanged(m_shortcuts);
}
