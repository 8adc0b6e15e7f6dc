/*
 * Keeps the operator's commands by name and lets each one's usage text decide how many words it
 * takes and under which field names its handler finds them.
 */
#include "server/common/admin_commands.h"

namespace zarn::server {

void AdminCommands::Add(const QString& usage, const QString& summary, Command command)
{
    // The first word of the usage is the key, so two usages that differ only in their arguments
    // still clash.
    if (!entries_.emplace(usage.section(u' ', 0, 0), Entry{usage, summary, std::move(command)}).second)
        throw std::logic_error(usage.toStdString() + " is added twice");
}

QString AdminCommands::Run(Call& call, const QStringList& words) const
{
    if (words.isEmpty() || words.first() == u"help")
        return Help();
    const auto found = entries_.find(words.first());
    Require(found != entries_.end(),
            QString("There is no command \"%1\"; \"admin help\" lists them").arg(words.first()));

    const Entry& entry = found->second;
    QStringList names = entry.usage.split(u' ');
    // The command's own name counts too: "credit PLAYER [AMOUNT]" has three names and one bracket,
    // so two or three words pass.
    const qsizetype required = names.size() - entry.usage.count(u'[');
    Require(words.size() >= required && words.size() <= names.size(), "Usage: admin " + entry.usage);
    // An optional argument left out adds no field at all.
    for (qsizetype index = 1; index < words.size(); ++index)
        call.fields.Add(names[index].remove(u'[').remove(u']'), words[index].toUtf8());
    return entry.command(call);
}

QString AdminCommands::Help() const
{
    QStringList lines;
    for (const auto& [name, entry] : entries_)
        lines.append(entry.usage + "\n    " + entry.summary);
    return lines.join(u'\n');
}

} // namespace zarn::server
