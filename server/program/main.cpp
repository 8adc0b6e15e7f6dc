/*
 * Runs either the server or one operator's command, over the same data folder and services. The
 * arguments decide: no words means serving, and words that begin with admin are a command. Run
 * builds things in the order in which they depend on each other, and they are torn down in
 * reverse. Failures travel as exceptions to main, which prints them and answers a failing exit
 * status.
 */
#include "server/net/checkpointer.h"
#include "server/net/http_server.h"
#include "server/net/password_helper.h"
#include "server/services.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace zarn;
using namespace zarn::server;

namespace {

constexpr char Usage[] = R"(Usage: zarn-server [--data DIR] [--listen ADDRESS:PORT]
       zarn-server admin COMMAND ... [--data DIR]

The game backend, the web API and the room service of ZARN, on one port.

  --data DIR             database, outbox and configuration overrides (default: $XDG_DATA_HOME/zarn/server)
  --listen ADDRESS:PORT  default 127.0.0.1:7440; port 0 picks a free one
  admin help             lists the operator's commands
)";

struct Arguments {
    bool help = false;
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zarn/server";
    QString listen = "127.0.0.1:7440";
    QStringList words;
};

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

/// By hand, because QCommandLineParser takes a command's negative amount for an option.
Arguments Parse(QStringList rest)
{
    Arguments arguments;
    while (!rest.isEmpty()) {
        const QString word = rest.takeFirst();
        if (word == u"--help" || word == u"-h") {
            // Parsing goes on, so a bad argument after --help is still an error.
            arguments.help = true;
        } else if (word == u"--data" || word == u"--listen") {
            // value(0) is empty past the end of the list, so a missing value and an empty one are
            // refused alike.
            if (rest.value(0).isEmpty())
                Fail(word + " needs a value");
            (word == u"--data" ? arguments.data : arguments.listen) = rest.takeFirst();
        } else if (word.startsWith(u"--") || (arguments.words.isEmpty() && word != u"admin")) {
            Fail("unknown argument " + word + "; try --help");
        } else {
            // After admin, a word with a single dash, such as -50, is kept as the command's own;
            // -h still asks for help.
            arguments.words.append(word);
        }
    }
    return arguments;
}

/// The database and the outbox are for their owner alone, whoever made the folder: they hold password hashes and
/// mailed codes. What the server makes from now on is too, by its file mode mask.
QDir DataFolder(const QString& path)
{
    const QDir folder(QDir(path).absolutePath());
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Permissions are set here just for a folder made now; one that exists keeps its own.
    if (!folder.exists() && !(folder.mkpath(".") && QFile::setPermissions(folder.path(), ownerOnly)))
        Fail("cannot create the data folder " + path);
    // Those that an earlier run, or another program, left readable.
    for (const QFileInfo& file : folder.entryInfoList({"zarn.sqlite*", "*.key"}, QDir::Files))
        QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
    const QDir outbox(folder.filePath("outbox"));
    if (outbox.exists()) {
        QFile::setPermissions(outbox.path(), ownerOnly);
        for (const QFileInfo& file : outbox.entryInfoList(QDir::Files))
            QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
    return folder;
}

/// Each connection takes a descriptor, and the usual allowance of 1,024 is less than a busy evening needs.
void AllowManyConnections()
{
    // A process may raise its soft limit to the hard one without privileges. Should that fail, the
    // server runs on with the limit it has.
    if (rlimit descriptors; getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
}

void Serve(EventLoop& loop, Services& services, const QString& listen)
{
    QUrl url("http://" + listen, QUrl::StrictMode);
    if (!url.isValid() || url.port() < 0 || url.authority() != listen)
        Fail("--listen needs ADDRESS:PORT, such as 127.0.0.1:7440");
    AllowManyConnections();
    // Puts the port in use into the URL, so that with port 0 the line below shows the one picked.
    url.setPort(ServeHttp(loop, services, url.host(), url.port()));
    std::cout << "zarn-server listening on " << url.toString().toStdString() << std::endl;
    loop.Run();
}

void Administer(Services& services, const QStringList& words)
{
    const AdminResult result = services.Admin(words);
    if (!result.ok)
        Fail(result.text);
    std::cout << result.text.toStdString() << '\n';
}

void Run(const Arguments& arguments)
{
    const QDir data = DataFolder(arguments.data);
    // Before the loop starts its worker thread and anything opens a file; an admin command hashes by itself.
    std::optional<PasswordHelper> helper;
    // The helper is declared before the loop and the services, so it outlives both.
    if (arguments.words.isEmpty())
        helper.emplace();
    EventLoop loop;
    SecureRandom random;
    FolderOutbox outbox(data.filePath("outbox"), loop);
    Options options{data, outbox, std::bind_front(&EventLoop::InBackground, &loop)};
    // Points into the optional above, which must stay where it is while the services can hash.
    if (helper)
        options.passwordWorker = std::bind_front(&PasswordHelper::Work, &*helper);
    Services services(loop, random, std::move(options));
    if (arguments.words.isEmpty()) {
        // Needs its name: a temporary would be gone before Serve. It also goes before the services
        // whose database it uses.
        const Checkpointer checkpointer(services.db, data.filePath("zarn.sqlite"));
        Serve(loop, services, arguments.listen);
    } else {
        // Parse lets words begin with nothing but admin, so there is always a first one to cut
        // off.
        Administer(services, arguments.words.sliced(1));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Comes before anything can create a file: a mode of 0666 asked for becomes 0600. The forked
    // helper inherits it.
    umask(S_IRWXG | S_IRWXO);
    const QCoreApplication application(argc, argv);
    try {
        const Arguments arguments = Parse(QCoreApplication::arguments().sliced(1));
        if (arguments.help)
            std::cout << Usage;
        else
            Run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "zarn-server: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
