#pragma once

#include "keyboardshortcut.h"
#include "listmodel.h"

#include <QVariantMap>

// The named shortcuts as a list, also published as a name-to-key map that
// follows every row change.
class KeyboardShortcuts : public ListModel<KeyboardShortcut, 1>
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap shortcuts READ shortcuts NOTIFY shortcutsChanged)
public:
    explicit KeyboardShortcuts(QObject *parent = nullptr);

    QVariantMap shortcuts() const { return m_shortcuts; }

public slots:
    void updateShortcutMap();

signals:
    void shortcutsChanged(QVariantMap shortcuts);

private:
    QVariantMap m_shortcuts;
};
