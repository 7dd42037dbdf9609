/*
 * Serves a list of tab items to views by role, and changes it under a model reset. Setting the
 * list and both icon updates share that pattern: the items change only between beginResetModel and
 * endResetModel, so views drop their old indexes and read all again.
 */
#include "cvtabbarmodel.h"

CvTabBarModel::CvTabBarModel(QObject *parent) : QAbstractListModel(parent) {}

int CvTabBarModel::rowCount(const QModelIndex &parent) const
{
    // Tabs have no children; a count under a tab would make the list a tree.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant CvTabBarModel::data(const QModelIndex &index, int role) const
{
    // The row is also checked against the current size, since an index kept from before a reset
    // may point past a shorter list.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const TabBarItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return item.name;
    case LeftIconImageFileRole:
        return item.leftIconImageFile;
    case RightIconImageFileRole:
        return item.rightIconImageFile;
    case LeftIconMaxSizeRole:
        return item.leftIconMaxSize;
    case RightIconMaxSizeRole:
        return item.rightIconMaxSize;
    case LeftIconCodePointRole:
        return item.leftIconCodePoint;
    case RightIconCodePointRole:
        return item.rightIconCodePoint;
    case RightFontIconColorRole:
        return item.rightFontIconColor;
    default:
        return {};
    }
}

QHash<int, QByteArray> CvTabBarModel::roleNames() const
{
    // Replaces the base class's names, so QML reaches the text as "name"; DisplayRole still works
    // for C++ views.
    static const QHash<int, QByteArray> roles{
        {LeftIconImageFileRole, "leftIconImageFile"},
        {RightIconImageFileRole, "rightIconImageFile"},
        {NameRole, "name"},
        {LeftIconMaxSizeRole, "leftIconMaxSize"},
        {RightIconMaxSizeRole, "rightIconMaxSize"},
        {LeftIconCodePointRole, "leftIconCodePoint"},
        {RightIconCodePointRole, "rightIconCodePoint"},
        {RightFontIconColorRole, "rightFontIconColor"},
    };
    return roles;
}

void CvTabBarModel::setItems(const QList<TabBarItem> &items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
}

void CvTabBarModel::updateRightIcon(int index, QString iconFilename, double iconMaxSize)
{
    // An index outside the list is ignored before the reset begins, so views are not disturbed.
    if (index < 0 || index >= m_items.size())
        return;
    beginResetModel();
    // Non-const access detaches the list if it is shared, so the caller's copy given to setItems
    // keeps its old icon.
    TabBarItem &item = m_items[index];
    item.rightIconImageFile = iconFilename;
    item.rightIconMaxSize = iconMaxSize;
    endResetModel();
}

void CvTabBarModel::updateRightFontIcon(int index, QString iconCodePoint, QString iconColor,
                                        double iconMaxSize)
{
    if (index < 0 || index >= m_items.size())
        return;
    beginResetModel();
    TabBarItem &item = m_items[index];
    item.rightIconCodePoint = iconCodePoint;
    item.rightFontIconColor = iconColor;
    // The size field is shared with updateRightIcon, so the later call decides it; the image file
    // name is left as it was.
    item.rightIconMaxSize = iconMaxSize;
    endResetModel();
}
