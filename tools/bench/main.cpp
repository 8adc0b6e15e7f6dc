/*
 * Looks up the first argument in a table of benchmarks, creates the kind of Qt application the
 * chosen one needs, runs it and prints the object it returns as a line of compact JSON. An
 * exception from a measurement ends in a message on standard error and exit status 1. The table
 * also holds stages that run in processes of their own, so one executable serves as both the
 * parent and its children.
 */
#include "bench/measures.h"
#include "bench/split_server.h"
#include "command_line.h"

#include <QGuiApplication>
#include <QJsonDocument>

namespace {

using namespace zarn;
using namespace zarn::tools;

struct Benchmark {
    std::string_view name;
    json::object (*measure)(const BenchOptions&);
    bool hasWindow = false;
};

// The names are also an interface between processes: SplitServer starts this executable with
// "client-server", so renaming that entry here alone would break it.
constexpr Benchmark Benchmarks[] = {{"rooms", MeasureRooms},
                                    {"client", MeasureClient},
                                    {"client-start", ShowFirstFrame, true},
                                    {"client-scenes", MeasureScenes, true},
                                    {"client-frames", MeasureFrames, true},
                                    {"client-server", ServeSplitClients}};

constexpr char Usage[] = R"(Usage: zarn-bench client [--games N] | rooms

Prints one JSON line of figures.

  client   the first frame, scene changes, the frame rate and the memory at a table
           --games N plays N games at the table, however long they take
  rooms    1,000 connections to a server of its own on loopback, while players sign in; then 10,000
)";

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName("zarn-bench");
    const std::string_view name = argc >= 2 ? argv[1] : "";
    if (name == "--help" || name == "-h") {
        std::cout << Usage;
        return 0;
    }
    // An unknown name, or the empty one when no argument is given, finds the end of the table. The
    // option and its number come as a pair, so three arguments in argc are refused.
    const auto* benchmark = std::ranges::find(Benchmarks, name, &Benchmark::name);
    if (benchmark == std::end(Benchmarks) || (argc != 2 && argc != 4))
        Refuse("name one benchmark: client or rooms");
    BenchOptions options;
    if (argc == 4) {
        const auto games = ParseInt(QString::fromLocal8Bit(argv[3]));
        if (std::string_view(argv[2]) != "--games" || !name.starts_with("client") || !games || *games < 0)
            Refuse("only client takes --games N, with N a number of games");
        options.games = *games;
    }

    // With a thousand sockets GLib's event loop would be what is measured.
    if (!benchmark->hasWindow)
        qputenv("QT_NO_GLIB", "1");
    const std::unique_ptr<QCoreApplication> application(benchmark->hasWindow ? new QGuiApplication(argc, argv)
                                                                             : new QCoreApplication(argc, argv));
    try {
        json::object figures = benchmark->measure(options);
        // Without a reading of the load the figure is left out, not printed as 0.
        if (double load = 0; getloadavg(&load, 1) == 1)
            figures["machineLoad"] = Rounded(load);
        // Qt writes 0.25 where Boost would write 2.5E-1.
        std::cout << QJsonDocument::fromJson(SerializeJson(figures)).toJson(QJsonDocument::Compact).constData()
                  << std::endl;
    } catch (const std::exception& failure) {
        std::cerr << "zarn-bench: " << failure.what() << '\n';
        return 1;
    }
}
