/*
 * Runs SQL on one SQLite connection through a cache of prepared statements. The header's templates
 * turn arguments into QVariant cells, and Query binds them, steps the statement and copies out the
 * rows, which the templates turn back into typed values. Migrate does its work inside Transaction,
 * which nests by means of savepoints and the shared depth_.
 */
#include "server/common/database.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace zarn::server {
namespace {

/// How long to wait for an admin command that is writing, and the other way round.
constexpr int BusyTimeoutMs = 5000;

void Bind(SQLite::Statement& statement, int index, const QVariant& value)
{
    if (!value.isValid()) {
        statement.bind(index);
    } else if (value.typeId() == QMetaType::LongLong) {
        statement.bind(index, std::int64_t(value.toLongLong()));
    } else if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        statement.bind(index, bytes.constData(), int(bytes.size()));
    } else {
        statement.bind(index, value.toString().toStdString());
    }
}

// The reverse of Bind: NULL becomes an invalid QVariant, which FromCell reads as an empty
// optional. A floating-point column comes back as text.
QVariant ValueOf(const SQLite::Column& column)
{
    if (column.isNull())
        return {};
    if (column.isInteger())
        return qint64(column.getInt64());
    if (column.isBlob())
        return QByteArray::fromStdString(column.getString());
    return QString::fromStdString(column.getString());
}

} // namespace

struct Database::Connection {
    explicit Connection(const QString& path)
        : file(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs)
    {}

    SQLite::Statement& Prepared(const char* sql)
    {
        // The map's transparent std::less<> finds a literal without building a std::string. Map
        // nodes do not move, so the returned reference stays valid as more statements are added.
        const auto found = statements.find(sql);
        return (found != statements.end() ? found : statements.try_emplace(sql, file, sql).first)->second;
    }

    SQLite::Database file;
    // Declared after the file so that the statements are finalized before the database closes.
    std::map<std::string, SQLite::Statement, std::less<>> statements;
};

Database::Database(const QString& path) : connection_(std::make_unique<Connection>(path))
{
    // With NORMAL a commit has reached the operating system, so it outlives this process, and the event loop does not
    // wait for the disk on every request.
    connection_->file.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;"
                           "CREATE TABLE IF NOT EXISTS migrations (area TEXT PRIMARY KEY, version INTEGER NOT NULL)");
}

Database::~Database() = default;

void Database::Migrate(const char* area, std::initializer_list<const char*> steps)
{
    Transaction([&] {
        const int version = One<int>("SELECT version FROM migrations WHERE area = ?", area).value_or(0);
        if (version > std::ssize(steps))
            throw std::runtime_error(std::string("a newer server wrote the tables of ") + area);
        // With version 2 stored and five steps given, the steps at index 2, 3 and 4 run and 5 is
        // stored. If one throws, the transaction undoes them all and the version stays 2.
        for (auto step = steps.begin() + version; step != steps.end(); ++step)
            connection_->file.exec(*step);
        Run("REPLACE INTO migrations VALUES (?, ?)", area, steps.size());
    });
}

void Database::Transaction(const std::function<void()>& work)
{
    const bool outermost = depth_ == 0;
    // IMMEDIATE takes the write lock at once, so the wait for another writer happens here and not
    // at a first write halfway through the work.
    Run(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    // Raised only after BEGIN or SAVEPOINT has succeeded, and restored on every way out.
    const QScopedValueRollback deeper(depth_, depth_ + 1);
    try {
        work();
        Run(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        // After some errors SQLite has rolled back by itself, and then this fails harmlessly.
        connection_->file.tryExec(outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
        throw;
    }
}

std::vector<Database::Row> Database::Query(const char* sql, const Row& values)
{
    SQLite::Statement& statement = connection_->Prepared(sql);
    // A reset keeps old bindings, so a missing value would silently reuse the one from an earlier
    // call.
    if (statement.getBindParameterCount() != std::ssize(values))
        throw std::logic_error(std::string("wrong number of values for ") + sql);
    // Resets on an exception too, as the cached statement must be ready for its next use and must
    // not hold its read open.
    const auto reset = qScopeGuard([&] { statement.tryReset(); });
    for (int index = 0; index < std::ssize(values); ++index)
        Bind(statement, index + 1, values[index]);

    std::vector<Row> rows;
    while (statement.executeStep()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row.push_back(ValueOf(statement.getColumn(column)));
    }
    return rows;
}

int Database::Changes() const
{
    return connection_->file.getChanges();
}

} // namespace zarn::server
