#pragma once

#include "server/common/call.h"

namespace zarn::server {

struct AdminResult {
    bool ok = false;
    /// What to tell the operator.
    QString text;
};

/// What an operator does by hand, with `zarn-server admin`. A command runs in a process of its own, whether or not the
/// server does, so it acts through the database alone.
class AdminCommands {
public:
    using Command = std::function<QString(Call&)>;

    /// `usage` is the name followed by the arguments, as in "credit PLAYER CURRENCY AMOUNT", of which the last ones may
    /// be "[OPTIONAL]". The command finds them in the call's fields under those names.
    void Add(const QString& usage, const QString& summary, Command command);

    /// Runs the command that `words` spell, or lists the commands for "help".
    QString Run(Call& call, const QStringList& words) const;

private:
    struct Entry {
        QString usage;
        QString summary;
        Command command;
    };

    QString Help() const;

    std::map<QString, Entry> entries_;
};

} // namespace zarn::server
