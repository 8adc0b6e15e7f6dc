/*
 * Reads a tool's options: building a CommandLine parses the application's arguments at once, and
 * Number then takes bounded integers from them. A stray argument or a bad number goes to Refuse,
 * which prints the reason and exits with status 2.
 */
#pragma once

#include "platform/base/numbers.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace zarn::tools {

[[noreturn]] inline void Refuse(const QString& reason)
{
    std::cerr << QCoreApplication::applicationName().toStdString() << ": " << reason.toStdString() << '\n';
    std::exit(2);
}

/// A tool's options. It answers --help, and ends the program on anything that it does not know.
class CommandLine : public QCommandLineParser {
public:
    CommandLine(const QString& description, const QList<QCommandLineOption>& options)
    {
        setApplicationDescription(description);
        addHelpOption();
        addOptions(options);
        // The application object must exist by now, since its arguments are what gets parsed.
        process(*QCoreApplication::instance());
        if (!positionalArguments().isEmpty())
            Refuse("unexpected argument " + positionalArguments().first());
    }

    // Both bounds are allowed: with 1 and 5, 0 and 6 are refused.
    int Number(const QString& name, int lowest, int highest = std::numeric_limits<int>::max()) const
    {
        const auto number = ParseInt(value(name));
        if (!number || *number < lowest || *number > highest)
            Refuse(QString("--%1 takes a number from %2 to %3").arg(name).arg(lowest).arg(highest));
        return *number;
    }
};

} // namespace zarn::tools
