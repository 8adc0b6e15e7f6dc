#pragma once

#include <QProcess>
#include <QUrl>

namespace zarn::test {

/// The real zarn-server, on loopback. A test program that uses it needs `add_dependencies(<it> zarn-server)`.
class ServerProcess {
public:
    /// Returns once the server listens; throws when it does not.
    explicit ServerProcess(const QString& dataDir, int port = 0);
    ~ServerProcess();

    static QString Program();

    /// Such as http://127.0.0.1:40123
    QUrl Url() const { return url_; }
    qint64 ProcessId() const { return process_.processId(); }
    /// As `kill -9` does; returns once the process is gone.
    void Kill();

private:
    QProcess process_;
    QUrl url_;
};

} // namespace zarn::test
