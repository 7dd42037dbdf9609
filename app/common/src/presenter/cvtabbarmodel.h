/*
 * Holds tab items by value and offers their fields as roles. The owner replaces the whole list
 * with setItems, while the two slots change the right icon of one tab in place.
 */
#pragma once

#include "tabbaritem.h"

#include <QAbstractListModel>
#include <QList>

// The tabs of a tab bar. Icon updates reset the model: a tab bar rebuilds its
// buttons anyway.
class CvTabBarModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        // Starting at Qt::UserRole keeps these values clear of Qt's own roles.
        LeftIconImageFileRole = Qt::UserRole,
        RightIconImageFileRole,
        NameRole,
        LeftIconMaxSizeRole,
        RightIconMaxSizeRole,
        LeftIconCodePointRole,
        RightIconCodePointRole,
        RightFontIconColorRole,
    };

    explicit CvTabBarModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(const QList<TabBarItem> &items);
    // The reference follows later changes; copy the list to keep a snapshot.
    const QList<TabBarItem> &items() const { return m_items; }

public slots:
    void updateRightIcon(int index, QString iconFilename, double iconMaxSize);
    void updateRightFontIcon(int index, QString iconCodePoint, QString iconColor, double iconMaxSize);

private:
    QList<TabBarItem> m_items;
};
