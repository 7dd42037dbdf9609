/*
 * Filters and orders the rows of a source model by a typed pattern, driven by the object's own
 * change signals. A setter stores its value and emits; the handlers connected in the constructor
 * then look up role numbers, restart the delay timer or refilter at once. Both filterAcceptsRow()
 * and lessThan() read the stored pattern and the cached role numbers, so these must be current
 * before a sort or filter pass starts. The row conversions and the value search leave that state
 * alone.
 */
#include "siftmodelfilter.h"

namespace {
// Runs of spaces give no empty words, so " oil  pr" splits into two words. Tabs and other
// whitespace do not separate words.
QStringList wordsOf(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

SiftModelFilter::SiftModelFilter(QObject *parent) : QSortFilterProxyModel(parent), m_timer(new QTimer(this))
{
    // Each pattern change restarts the timer, so a burst of changes ends in one invalidate(), 400
    // ms after the last change at the default delay.
    m_timer->setSingleShot(true);
    m_timer->setInterval(m_filterDelayMs);
    connect(m_timer, &QTimer::timeout, this, [this] { invalidate(); });
    connect(this, &SiftModelFilter::patternChanged, this, [this](const QString &pattern) {
        m_timer->start();
        if (pattern.isEmpty()) {
            // Column -1 puts the proxy back into the source model's order.
            sort(-1);
        } else {
            // lessThan() reads this role during sort(), so it is looked up first.
            m_filterTextRole = findRole(roleNames(), m_filterTextRoleName, 0);
            sort(0, Qt::AscendingOrder);
        }
    });
    connect(this, &SiftModelFilter::filterDelayMsChanged, m_timer,
            [this](int ms) { m_timer->setInterval(ms); });
    connect(this, &SiftModelFilter::removedIdsChanged, this, [this] { invalidateFilter(); });
    connect(this, &SiftModelFilter::idRoleNameChanged, this, [this](const QString &name) {
        m_idRole = findRole(roleNames(), name, -1);
        invalidateFilter();
    });
    connect(this, &SiftModelFilter::filterTextRoleNameChanged, this, [this](const QString &name) {
        m_filterTextRole = findRole(roleNames(), name, 0);
        invalidateFilter();
    });
    connect(this, &SiftModelFilter::ignoreEmptyRoleNameChanged, this, [this](const QString &name) {
        m_ignoreEmptyRole = findRole(roleNames(), name, -1);
        invalidateFilter();
    });
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        // Role numbers belong to a model: those cached from the previous source may mean something
        // else in the new one.
        resolveRoles(roleNames());
        invalidateFilter();
    });
}

// Searches the role table by name and lets the caller choose the fallback. 0 is Qt::DisplayRole,
// so the text filter still has a role to read; -1 switches off the id or empty-text test in
// filterAcceptsRow().
int SiftModelFilter::findRole(const QHash<int, QByteArray> &roles, const QString &name, int missing)
{
    const QByteArray wanted = name.toLatin1();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == wanted)
            return it.key();
    }
    return missing;
}

void SiftModelFilter::resolveRoles(const QHash<int, QByteArray> &roles)
{
    m_filterTextRole = findRole(roles, m_filterTextRoleName, 0);
    m_idRole = findRole(roles, m_idRoleName, -1);
    // The empty-text role follows the source model as the other two do.
    m_ignoreEmptyRole = findRole(roles, m_ignoreEmptyRoleName, -1);
}

// QML calls this after it has set the declared properties, so the names and the model are matched
// whatever order they were assigned in. Without a model the lookup is left to the
// sourceModelChanged handler.
void SiftModelFilter::componentComplete()
{
    if (!sourceModel())
        return;
    resolveRoles(sourceModel()->roleNames());
    invalidateFilter();
}

// Returns whether the value changed. The equality test keeps a repeated assignment from starting
// another filter pass, and the field is stored before the signal because handlers read it. The
// other setters work the same way.
bool SiftModelFilter::set_idRoleName(const QString &idRoleName)
{
    if (m_idRoleName == idRoleName)
        return false;
    m_idRoleName = idRoleName;
    emit idRoleNameChanged(idRoleName);
    return true;
}

bool SiftModelFilter::set_filterTextRoleName(const QString &filterTextRoleName)
{
    if (m_filterTextRoleName == filterTextRoleName)
        return false;
    m_filterTextRoleName = filterTextRoleName;
    emit filterTextRoleNameChanged(filterTextRoleName);
    return true;
}

bool SiftModelFilter::set_ignoreEmptyRoleName(const QString &ignoreEmptyRoleName)
{
    if (m_ignoreEmptyRoleName == ignoreEmptyRoleName)
        return false;
    m_ignoreEmptyRoleName = ignoreEmptyRoleName;
    emit ignoreEmptyRoleNameChanged(ignoreEmptyRoleName);
    return true;
}

bool SiftModelFilter::set_removedIds(const QList<int> &removedIds)
{
    if (m_removedIds == removedIds)
        return false;
    m_removedIds = removedIds;
    emit removedIdsChanged(removedIds);
    return true;
}

bool SiftModelFilter::set_pattern(const QString &pattern)
{
    if (m_pattern == pattern)
        return false;
    m_pattern = pattern;
    // Split before the signal goes out, since its handlers can start a pass that uses these words.
    m_patternWords = wordsOf(pattern);
    emit patternChanged(pattern);
    return true;
}

bool SiftModelFilter::set_filterDelayMs(int filterDelayMs)
{
    if (m_filterDelayMs == filterDelayMs)
        return false;
    m_filterDelayMs = filterDelayMs;
    emit filterDelayMsChanged(filterDelayMs);
    return true;
}

// -1 stands for an unknown name as well as for no model; the display role is not used as a
// fallback here.
int SiftModelFilter::roleNameToRole(QByteArray roleName) const
{
    if (!sourceModel())
        return -1;
    return findRole(sourceModel()->roleNames(), QString::fromLatin1(roleName), -1);
}

int SiftModelFilter::filteredRowToSourceRow(int rowIndex) const
{
    if (!sourceModel())
        return -1;
    const QModelIndex proxy = index(rowIndex, 0);
    if (!proxy.isValid())
        return -1;
    return mapToSource(proxy).row();
}

// -1 means that the row is filtered out or does not exist. Without a source model the number comes
// back unchanged.
int SiftModelFilter::sourceRowToFilteredRow(int rowIndex) const
{
    if (!sourceModel())
        return rowIndex;
    const QModelIndex proxy = mapFromSource(sourceModel()->index(rowIndex, 0));
    return proxy.isValid() ? proxy.row() : -1;
}

// Searches the source model's top-level rows, filtered-out ones included, and returns the first
// match as a source row. Pass it through sourceRowToFilteredRow() before using it on the proxy.
int SiftModelFilter::indexOfValue(QVariant value, int role) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return -1;
    const int rows = source->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (source->index(row, 0).data(role) == value)
            return row;
    }
    return -1;
}

bool SiftModelFilter::matchesWords(const QStringList &patternWords, const QString &text)
{
    const QStringList textWords = wordsOf(text);
    // Stops once too few words are left for the pattern. For "oil pr" against "Engine Oil
    // Pressure", start 0 fails on "Engine" and start 1 matches "Oil" and "Pressure". A pattern of
    // spaces alone has no words and matches any text with at least one word.
    for (qsizetype start = 0; start < textWords.size() && textWords.size() - start >= patternWords.size();
         ++start) {
        bool all = true;
        for (qsizetype i = 0; i < patternWords.size() && all; ++i)
            all = textWords.at(start + i).startsWith(patternWords.at(i), Qt::CaseInsensitive);
        if (all)
            return true;
    }
    return false;
}

bool SiftModelFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // An empty pattern accepts the row before the id and empty-text tests are reached.
    if (m_pattern.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // toInt() gives 0 for a value that is not a number, so such a row counts as id 0.
    if (m_idRole != -1 && m_removedIds.contains(index.data(m_idRole).toInt()))
        return false;
    if (m_ignoreEmptyRole != -1 && index.data(m_ignoreEmptyRole).toString().isEmpty())
        return false;
    const QString text = index.data(m_filterTextRole).toString();
    if (text.isEmpty())
        return false;
    return matchesWords(m_patternWords, text);
}

bool SiftModelFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_pattern.isEmpty())
        return left.row() < right.row();
    const QString leftText = left.data(m_filterTextRole).toString();
    const QString rightText = right.data(m_filterTextRole).toString();
    // The whole pattern is compared here, spaces included, not its separate words. For "oil",
    // "Oil" (3 characters) comes before "Oil Temp" (8), and both come before "Engine Oil", which
    // matches only at its second word.
    const bool leftPrefixed = leftText.startsWith(m_pattern, Qt::CaseInsensitive);
    const bool rightPrefixed = rightText.startsWith(m_pattern, Qt::CaseInsensitive);
    if (leftPrefixed && rightPrefixed)
        return leftText.size() < rightText.size();
    if (leftPrefixed != rightPrefixed)
        return leftPrefixed;
    return left.row() < right.row();
}
