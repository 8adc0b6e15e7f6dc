#pragma once

#include "platform/base/record.h"
#include "platform/ui/singleton.h"

#include <QAbstractListModel>

namespace zarn {

/// A list of records for a view. A delegate declares `required property var entry` and reads `entry.Field`.
/// Rows that stay keep their delegates, so scrolling and animations are not disturbed by an update.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    /// `keyField` names the field that identifies a row; without one, a row is identified by its position.
    explicit RowModel(QObject* parent, QString keyField = {});

    template <class Range>
    void Assign(const Range& records)
    {
        QList<QVariantMap> rows;
        for (const auto& record : records)
            rows.append(ToVariant(record).toMap());
        Update(rows);
    }

    void Clear() { Update({}); }

    /// Empty outside the list.
    Q_INVOKABLE QVariantMap At(int index) const { return rows_.value(index); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void Update(const QList<QVariantMap>& rows);
    void RemoveRowsMissingFrom(const QList<QVariantMap>& rows);
    void Remove(int first, int last);
    int Find(const QVariantMap& row, int from) const;

    QString keyField_;
    QList<QVariantMap> rows_;
};

} // namespace zarn
