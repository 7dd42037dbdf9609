/*
 * Offers QML a sorting and filtering proxy that is set up through properties. Roles are given by
 * name and cached as numbers, because a number is only meaningful for the current source model.
 * Changing a name, the removed ids or the model refilters directly, while a pattern change goes
 * through a delay timer. The invokable methods let QML translate between source rows and filtered
 * rows.
 */
#pragma once

#include <QList>
#include <QQmlParserStatus>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTimer>

// Keeps the rows whose text has consecutive words starting with the typed words,
// puts the rows that start with the whole typed text first, and hides rows by id.
// Rows reorder at once while typing; the full re-filter waits until typing pauses.
class SiftModelFilter : public QSortFilterProxyModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString idRoleName READ idRoleName WRITE set_idRoleName NOTIFY idRoleNameChanged)
    Q_PROPERTY(QString filterTextRoleName READ filterTextRoleName WRITE set_filterTextRoleName NOTIFY
                   filterTextRoleNameChanged)
    Q_PROPERTY(QString ignoreEmptyRoleName READ ignoreEmptyRoleName WRITE set_ignoreEmptyRoleName NOTIFY
                   ignoreEmptyRoleNameChanged)
    Q_PROPERTY(QList<int> removedIds READ removedIds WRITE set_removedIds NOTIFY removedIdsChanged)
    Q_PROPERTY(QString pattern READ pattern WRITE set_pattern NOTIFY patternChanged)
    Q_PROPERTY(int filterDelayMs READ filterDelayMs WRITE set_filterDelayMs NOTIFY filterDelayMsChanged)

public:
    explicit SiftModelFilter(QObject *parent = nullptr);

    QString idRoleName() const { return m_idRoleName; }
    QString filterTextRoleName() const { return m_filterTextRoleName; }
    QString ignoreEmptyRoleName() const { return m_ignoreEmptyRoleName; }
    QList<int> removedIds() const { return m_removedIds; }
    QString pattern() const { return m_pattern; }
    int filterDelayMs() const { return m_filterDelayMs; }

    Q_INVOKABLE int roleNameToRole(QByteArray roleName) const;
    // Both row conversions work on top-level rows and answer -1 for a row that has no counterpart.
    Q_INVOKABLE int filteredRowToSourceRow(int rowIndex) const;
    Q_INVOKABLE int sourceRowToFilteredRow(int rowIndex) const;
    Q_INVOKABLE int indexOfValue(QVariant value, int role) const;

    void classBegin() override {}
    void componentComplete() override;

    // Whether the pattern's words start consecutive words of the text (case-insensitive).
    static bool matchesWords(const QStringList &patternWords, const QString &text);

public slots:
    bool set_idRoleName(const QString &idRoleName);
    bool set_filterTextRoleName(const QString &filterTextRoleName);
    bool set_ignoreEmptyRoleName(const QString &ignoreEmptyRoleName);
    bool set_removedIds(const QList<int> &removedIds);
    bool set_pattern(const QString &pattern);
    bool set_filterDelayMs(int filterDelayMs);

signals:
    void idRoleNameChanged(QString idRoleName);
    void filterTextRoleNameChanged(QString filterTextRoleName);
    void ignoreEmptyRoleNameChanged(QString ignoreEmptyRoleName);
    void removedIdsChanged(QList<int> removedIds);
    void patternChanged(QString pattern);
    void filterDelayMsChanged(int filterDelayMs);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // Both indexes belong to the source model, so comparing their rows gives the source order.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    static int findRole(const QHash<int, QByteArray> &roles, const QString &name, int missing);
    void resolveRoles(const QHash<int, QByteArray> &roles);

    QString m_idRoleName;
    QString m_filterTextRoleName;
    QString m_ignoreEmptyRoleName;
    // Compared with the id role's value as an int. Order and duplicates make no difference to the
    // filter, but a reordered list still counts as a change in set_removedIds().
    QList<int> m_removedIds;
    QString m_pattern;
    // m_pattern split at spaces, updated together with it in set_pattern(). The filter matches
    // these words; the ordering uses the unsplit text.
    QStringList m_patternWords;
    // Wait after the last pattern change before the full pass. The constructor copies this value
    // to the timer, and later changes reach it through filterDelayMsChanged.
    int m_filterDelayMs = 400;
    // -1 means that no such role is known and the id test is skipped; m_ignoreEmptyRole uses -1
    // the same way.
    int m_idRole = -1;
    // Has no "off" value: an unknown name falls back to 0, Qt::DisplayRole.
    int m_filterTextRole = 0;
    int m_ignoreEmptyRole = -1;
    // Child of this object, which deletes it.
    QTimer *m_timer;
};
