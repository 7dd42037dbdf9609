/*
 * Joins several list models into one whose role names come from the first source, or are empty
 * without sources.
 */
#include "listmodelconcatenator.h"

ListModelConcatenator::ListModelConcatenator(QObject *parent) : QConcatenateTablesProxyModel(parent) {}

QHash<int, QByteArray> ListModelConcatenator::roleNames() const
{
    const QList<QAbstractItemModel *> sources = sourceModels();
    return sources.isEmpty() ? QHash<int, QByteArray>() : sources.first()->roleNames();
}
