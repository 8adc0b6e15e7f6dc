/*
 * Reconciles the held rows with a new list in place, announcing insertions, moves, removals and
 * changes to views instead of resetting them. Update first drops rows whose key is gone, then
 * walks the new list so that everything before the current place already matches it, and finally
 * trims the tail.
 */
#include "platform/ui/row_model.h"

#include <QSet>

namespace zarn {

RowModel::RowModel(QObject* parent, QString keyField) : QAbstractListModel(parent), keyField_(std::move(keyField)) {}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole ? At(index.row()) : QVariant();
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    return {{Qt::UserRole, "entry"}};
}

void RowModel::Update(const QList<QVariantMap>& rows)
{
    const int countBefore = rowCount();
    RemoveRowsMissingFrom(rows);
    for (int place = 0; place < rows.size(); ++place) {
        // With keys, [A, B, C] updated to [C, A] has lost B by now; C then moves from 1 to 0, and
        // A is found at 1.
        const int found = Find(rows[place], place);
        if (found < 0) {
            beginInsertRows({}, place, place);
            rows_.insert(place, rows[place]);
            endInsertRows();
            continue;
        }
        if (found != place) {
            beginMoveRows({}, found, found, {}, place);
            rows_.move(found, place);
            endMoveRows();
        }
        if (rows_[place] != rows[place]) {
            rows_[place] = rows[place];
            emit dataChanged(index(place), index(place));
        }
    }
    // Left over are the rows past the end of a shorter list without keys, or surplus rows that
    // share a key.
    if (rowCount() > rows.size())
        Remove(int(rows.size()), rowCount() - 1);
    if (rowCount() != countBefore)
        emit countChanged();
}

void RowModel::RemoveRowsMissingFrom(const QList<QVariantMap>& rows)
{
    if (keyField_.isEmpty())
        return;
    QSet<QString> keys;
    for (const QVariantMap& row : rows)
        keys.insert(row[keyField_].toString());
    // Backwards, so that a removal does not shift the places still to be checked.
    for (int place = rowCount() - 1; place >= 0; --place) {
        if (!keys.contains(rows_.at(place)[keyField_].toString()))
            Remove(place, place);
    }
}

void RowModel::Remove(int first, int last)
{
    beginRemoveRows({}, first, last);
    rows_.remove(first, last - first + 1);
    endRemoveRows();
}

int RowModel::Find(const QVariantMap& row, int from) const
{
    const QVariant key = row[keyField_];
    for (int place = from; place < rows_.size(); ++place) {
        if (keyField_.isEmpty() || rows_[place][keyField_] == key)
            return place;
    }
    return -1;
}

} // namespace zarn
