#pragma once

#include "platform/base/record.h"

#include <functional>
#include <memory>

namespace zarn::server {

/// The server's SQLite database. Statements are literals and values are bound to their `?` (or `?1`, `?2`), so no
/// input ever becomes SQL.
///
/// A value is an integer, a flag, a QString, a QByteArray, a QDateTime (kept as ISO text in UTC, which sorts), an
/// enumeration (kept by name) or an optional of one of them (NULL when empty). A row is read as one such value, or as
/// a record whose fields take the columns in order. Failures throw.
class Database {
public:
    static constexpr char InMemory[] = ":memory:";

    explicit Database(const QString& path);
    ~Database();

    /// Brings one area's tables up to date by running the steps that this database has not seen yet. Each area counts
    /// its own steps: append new ones, and never change one that has been released.
    void Migrate(const char* area, std::initializer_list<const char*> steps);

    /// Keeps all that `work` writes or, when it throws, nothing. Transactions nest.
    void Transaction(const std::function<void()>& work);

    /// Answers how many rows were inserted, changed or deleted.
    template <class... Values>
    int Run(const char* sql, const Values&... values)
    {
        Query(sql, {ToCell(values)...});
        return Changes();
    }

    template <class T, class... Values>
    std::vector<T> All(const char* sql, const Values&... values)
    {
        std::vector<T> results;
        for (const Row& row : Query(sql, {ToCell(values)...}))
            results.push_back(FromRow<T>(row));
        return results;
    }

    /// The first row, if any. Also reads what an `INSERT ... RETURNING id` returns.
    template <class T, class... Values>
    std::optional<T> One(const char* sql, const Values&... values)
    {
        const std::vector<Row> rows = Query(sql, {ToCell(values)...});
        return rows.empty() ? std::nullopt : std::make_optional<T>(FromRow<T>(rows.front()));
    }

    template <class... Values>
    bool Exists(const char* sql, const Values&... values)
    {
        return !Query(sql, {ToCell(values)...}).empty();
    }

private:
    using Row = std::vector<QVariant>;

    template <class T>
    static QVariant ToCell(const T& value)
    {
        if constexpr (requires { value.has_value(); })
            return value ? ToCell(*value) : QVariant();
        else if constexpr (DescribedEnum<T>)
            return NameOf(value);
        else if constexpr (std::is_integral_v<T>)
            return qint64(value);
        else if constexpr (std::is_same_v<T, QDateTime>)
            return value.toUTC().toString(Qt::ISODate);
        else if constexpr (std::is_same_v<T, QByteArray>)
            return value;
        else
            return QString(value);
    }

    template <class T>
    static T FromCell(const QVariant& cell)
    {
        if constexpr (requires(T value) { value.has_value(); })
            return cell.isValid() ? T(FromCell<typename T::value_type>(cell)) : std::nullopt;
        else if constexpr (DescribedEnum<T>)
            return EnumNamed<T>(cell.toString()).value();
        else
            return cell.value<T>();
    }

    template <class T>
    static T FromRow(const Row& row)
    {
        if constexpr (Record<T>) {
            T record;
            std::size_t column = 0;
            ForEachField(record,
                         [&]<class Field>(const char*, Field& field) { field = FromCell<Field>(row.at(column++)); });
            return record;
        } else {
            return FromCell<T>(row.at(0));
        }
    }

    std::vector<Row> Query(const char* sql, const Row& values);
    int Changes() const;

    struct Connection;
    std::unique_ptr<Connection> connection_;
    int depth_ = 0;
};

} // namespace zarn::server
