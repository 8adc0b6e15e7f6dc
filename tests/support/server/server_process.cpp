/*
 * Starts the server program as a child process, learns its address from the first line it prints,
 * and stops it on destruction.
 */
#include "support/server/server_process.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/prctl.h>

namespace zarn::test {

ServerProcess::ServerProcess(const QString& dataDir, int port)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its server behind.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(Program(), {"--data", dataDir, "--listen", QString("127.0.0.1:%1").arg(port)});
    // Ends with a full line, or without one when the process exits or the wait times out; the
    // check below then fails and throws.
    while (!process_.canReadLine() && process_.waitForReadyRead()) {
    }

    const QString ready = "zarn-server listening on ";
    const QString line = process_.readLine().trimmed();
    if (!line.startsWith(ready)) {
        Kill();
        throw std::runtime_error(Program().toStdString() + " did not start: " + process_.errorString().toStdString());
    }
    // With port 0 the system picks a free port, so this line is how the test learns it.
    url_ = line.sliced(ready.size());
}

ServerProcess::~ServerProcess()
{
    // Asks politely first, so the server can shut down in order, and kills it only if it does not
    // finish in time.
    process_.terminate();
    if (!process_.waitForFinished())
        Kill();
}

QString ServerProcess::Program()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../bin/zarn-server");
}

void ServerProcess::Kill()
{
    process_.kill();
    process_.waitForFinished();
}

} // namespace zarn::test
