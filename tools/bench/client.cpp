/*
 * Measures the client's time to its first frame, its scene changes, its memory over many games and
 * its frame rate. MeasureClient runs this same program once for each stage, so that each begins in
 * a fresh process, and merges the JSON that the stages print. The two longer stages build a
 * WatchedTable, sign its players in, seat them and let scripts play, while the table's clock is
 * moved on through RunUntil. Durations are taken from the steady clock, not from the table's.
 */
#include "app/app_window.h"
#include "app/system_platform.h"
#include "bench/measures.h"
#include "bench/split_server.h"
#include "lobby/choice/variante_manager.h"
#include "lobby/tables/lista_tavoli_manager.h"
#include "match/table/match_manager.h"
#include "platform/ui/canvas.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/startup/gdpr_manager.h"
#include "shell/startup/load_manager.h"
#include "support/client/scripted_player.h"
#include "support/client/seating.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <sqlite3.h>

namespace zarn::tools {
namespace {

using namespace test;
using std::chrono::steady_clock;

constexpr int Starts = 5;
/// The least that a player spends on a scene the first time that he sees it, as on the sign-in scene, in which the
/// client prepares the next one.
constexpr int ReadingMilliseconds = 300;
constexpr int Games = 50;
/// A slow machine plays fewer games, and says so.
constexpr double LongestGamesSeconds = 20;
constexpr double LongestDealAndTrickSeconds = 12;

// Counted from the clock's own epoch, which the processes of one Linux machine share, so a moment
// taken in one can be subtracted from a moment taken in another.
double SecondsOf(steady_clock::time_point time)
{
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

double SecondsSince(steady_clock::time_point start)
{
    return std::chrono::duration<double>(steady_clock::now() - start).count();
}

void Require(bool holds, const char* failure)
{
    if (!holds)
        throw std::runtime_error(failure);
}

void AwaitFrame(QQuickWindow& window)
{
    QEventLoop loop;
    // Queued, so that the quit arrives inside exec() even if the frame is swapped before the loop
    // runs; a direct quit would then be lost and the wait would not end. Connected before update()
    // for the same reason.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window.update();
    loop.exec();
}

/// Five rich players, the first of them with a window, who has just started the app. The server runs in a process of
/// its own, so that what this process holds is the clients'.
struct WatchedTable {
    // The members have already signed in every player once when this body runs. The balances are
    // set after that, so each client restarts and signs in over them.
    WatchedTable()
    {
        for (Client* client : players) {
            client->http.recording = false;
            server.SetBalance(client->Id(), GemmeCode, 1'000'000);
            server.SetBalance(client->Id(), ChipsCode, 500'000'000);
            SignInAgain(*client);
        }
        // Restarted once more without signing in, so the window opens on an app at its very start.
        // SignInAndSitDown takes it from there.
        watched.Restart();
        window.emplace(watched.GetApp(), DesignSize);
        Require(window->Get(), "the window did not open");
        AwaitFrame(*window->Get());
    }

    bool RunUntil(const std::function<bool()>& condition, double limitSeconds)
    {
        return server.RunUntil(condition, ToDuration(limitSeconds));
    }

    void Run(double seconds)
    {
        // The condition never holds, so the whole time passes.
        RunUntil([] { return false; }, seconds);
    }

    void Reach(const Client& client, const QString& scene)
    {
        // Up to an hour of the table's clock, not of real time. The error names the scene where
        // the client got stuck.
        if (!RunUntil([&] { return client.SceneName() == scene; }, 3600))
            throw std::runtime_error(QString("%1 did not reach %2 from %3")
                                         .arg(client->player.DisplayName, scene, client.SceneName())
                                         .toStdString());
    }

    void Reach(const QString& scene) { Reach(watched, scene); }

    template <class T>
    T Await(const Future<T>& future)
    {
        // The call can finish only while the table runs, so waiting and running are one. The value
        // is copied out of the future.
        Require(RunUntil([&] { return future.Peek() != nullptr; }, 60), "the call never finished");
        return *future.Peek();
    }

    /// As the tests' world signs in its players, each with the picture of his name.
    std::vector<Client*> AddPlayers()
    {
        std::vector<Client*> added;
        for (std::size_t number = 0; number < SeatCount; ++number) {
            // Built in a deque, where adding a client leaves the earlier ones in place: `players`
            // and the scripts keep pointers and references to them.
            Client& client = clients.emplace_back(
                server.Clock(), [this](const HttpRequest& request) { return server.Handle(request); },
                server.Connector(), QUrl("http://zarn.test"), seeds.Next());
            const LoginReply account = *Await(
                client->backend.Call(LoginWithDevice{client.platform.deployment.TitleId, client->GetUUID(), true}));
            client->backend.SetTicket(account.SessionTicket);
            Require(bool(Await(client->backend.Call(SetDisplayName{PlayerNames.at(number)}))),
                    "the nickname was refused");
            const ImpostazioniPlayer settings{.NewFriendsMetod = true, .PremioGiornaliero = false};
            server.SetUserData(account.Profile.PlayFabId, UserDataKey::Impostazioni, ToJson(settings));
            SignIn(client);
            client->player.avatarImageUrl.Player = PlayerAvatars.at(number);
            client->cloud.AggionaAvatarUrl();
            added.push_back(&client);
        }
        return added;
    }

    void SignIn(Client& client)
    {
        // Passed over by a client that is not on the consent scene.
        if (auto* consent = client.Scene<GdprManager>())
            consent->OnClickDoIlConsenso();
        Reach(client, "Loading");
        client.Scene<LoadManager>()->Login();
        Reach(client, "Menu");
        Run(0.5);
    }

    void SignInAgain(Client& client)
    {
        client.Restart();
        SignIn(client);
    }

    void SignInAndSitDown()
    {
        Reach("Loading");
        // Real time, unlike Run: views compile on a thread that the table's clock does not drive.
        QThread::msleep(ReadingMilliseconds);
        watched.Scene<LoadManager>()->Login();
        Reach("Menu");
        Run(1);
        // The first creates the table, the others join it from its list.
        const ZarnRoomProperty table = TableOf(watched, VarianteGioco::Classica);
        // The watched client is the first of `players`, and must be, since the others look up the
        // room that it has created.
        for (Client* client : players) {
            client->Scene<MainMenuManager>()->OnClickChips();
            client->Scene<VarianteManager>()->OnClickVariante(NameOf(table.Variante));
            Reach(*client, "Tavoli");
            client->Scene<ListaTavoliManager>()->OnClickTab(NameOf(table.Modalita));
            Run(0.5);
            if (client == &watched)
                client->GetApp().lobby.connection.CreateTavolo(table);
            else
                client->Scene<TableList>()->OnClickEntra(watched.Rooms().CurrentRoom().name);
            // Waited for before the next player's turn, so that the room exists when its name is
            // read.
            Reach(*client, "Salotto");
        }
        Run(0.1);
        // Scripts start once everyone is seated. The size before each addition numbers them from
        // 0.
        for (Client* client : players)
            scripts.emplace_back(*client, scripts.size(), Habits{.naps = 0});
    }

    // The order of these members matters. AddPlayers uses the server, the seeds and the clients,
    // so they come before `players`, and `watched` comes after it. Destruction goes the other way:
    // window and scripts go before the clients they refer to, and the clients before the server.
    SplitServer server;
    SeededRandom seeds{~std::uint64_t(1)};
    std::deque<Client> clients;
    std::vector<Client*> players = AddPlayers();
    Client& watched = *players.front();
    std::deque<ScriptedPlayer> scripts;
    std::optional<AppWindow> window;
};

// Runs one stage to its end and reads its figures. The settings replace inherited variables of the
// same name. A program that does not start prints nothing, and so ends in the same error as one
// that prints no JSON.
json::object RunStage(QStringList command, const std::map<QString, QString>& settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_NO_GLIB");
    for (const auto& [name, value] : settings)
        environment.insert(name, value);

    QProcess stage;
    stage.setProcessEnvironment(environment);
    // Errors pass straight through to the terminal, which keeps standard output for the JSON
    // alone.
    stage.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    stage.start(command.first(), command.sliced(1));
    // A long run of games takes its time.
    stage.waitForFinished(-1);
    const auto figures = FromJson<json::object>(stage.readAllStandardOutput());
    if (!figures)
        throw std::runtime_error(command.join(u' ').toStdString() + " gave no figures");
    return *figures;
}

} // namespace

// Answers a moment and not a duration, since only the process that launched this one knows when it
// did. The profile folder is new each time, so nothing is left from an earlier start.
json::object ShowFirstFrame(const BenchOptions&)
{
    const QTemporaryDir profile;
    SystemPlatform platform(QDir(profile.path()), {});
    App app(platform.Get());
    app.Start();
    const AppWindow window(app, DesignSize);
    Require(window.Get(), "the window did not open");
    AwaitFrame(*window.Get());
    return {{"shownAt", SecondsOf(steady_clock::now())}};
}

json::object MeasureScenes(const BenchOptions& options)
{
    // Without a number asked for, 50 games or 20 s, whichever ends first; a number asked for is
    // played to the end, however long it takes.
    const std::size_t games = options.games > 0 ? std::size_t(options.games) : Games;
    const double longestSeconds = options.games > 0 ? std::numeric_limits<double>::infinity() : LongestGamesSeconds;
    WatchedTable table;
    Navigator& navigator = table.watched->navigator;
    std::map<QString, double> slowestMs;
    std::set<QString> seen;
    steady_clock::time_point changeStart;
    Owner timing(table.server.Clock());
    const auto timeItsEnd = [&] {
        // Each change of scene brings another screen, so this is connected again after every
        // opening. The time runs from the old scene's closing to the new one's first picture.
        QObject::connect(navigator.Scene(), &Screen::closing, &timing, [&] { changeStart = steady_clock::now(); });
    };
    timeItsEnd();
    // Connected after the window's own slot, which has therefore made the view.
    timing.Listen(navigator, &Navigator::opened, [&](Screen* screen) {
        // Screens that open without becoming the scene are not timed.
        if (screen != navigator.Scene())
            return;
        // Forces the new view to be drawn now, so that its drawing counts in the time taken below.
        table.window->Get()->grabWindow();
        double& slowest = slowestMs[navigator.SceneName()];
        slowest = std::max(slowest, Rounded(1000 * SecondsSince(changeStart)));
        // The first time, as a person looks before he taps: the work that a scene starts for the next one, such as
        // compiling its views, has that long. Later the waits pass on the virtual clock.
        if (seen.insert(navigator.SceneName()).second)
            QThread::msleep(ReadingMilliseconds);
        timeItsEnd();
    });
    table.SignInAndSitDown();

    std::vector<double> residentMiB;
    std::vector<ServerMemory> serverMiB;
    // The time is checked between games, so one that has begun is finished. The first is played in
    // any case, and the figures below can count on at least one sample.
    for (const auto start = steady_clock::now(); residentMiB.size() < games && SecondsSince(start) < longestSeconds;) {
        table.Reach("Game");
        // Sampled ten seconds into each game, so that the samples compare like with like.
        table.Run(10);
        AwaitFrame(*table.window->Get());
        residentMiB.push_back(MemoryMiB(QCoreApplication::applicationPid(), "VmRSS"));
        // The clients keep no database: one here is a server's, whose memory would be counted as theirs.
        Require(sqlite3_memory_used() == 0, "the clients' process holds a database");
        serverMiB.push_back(table.server.Memory());
        table.Reach("EndMatch");
        // Frees what the ended game gave to deleteLater, which would otherwise show as growth in
        // the next sample.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const auto slowest = std::ranges::max_element(slowestMs, {}, [](const auto& scene) { return scene.second; });
    // From the tenth of the games itself, the 10th of 100, whose sample is the 9th counted from 0.
    const std::size_t from = std::max<std::size_t>(residentMiB.size() / 10, 1) - 1;
    // Where the growth stops, if it does.
    json::array everyTenthGame;
    // For 50 games the samples 9, 19, 29, 39 and 49; for fewer than ten, none.
    for (std::size_t game = 9; game < residentMiB.size(); game += 10)
        everyTenthGame.push_back(residentMiB[game]);
    return {{"residentMiBEveryTenGames", everyTenthGame},
            {"sceneChangeMs", slowest->second},
            {"sceneChangesMs", WriteJson(slowestMs)},
            {"residentMiB", std::ranges::max(residentMiB)},
            {"residentGrowthMiB", Rounded(residentMiB.back() - residentMiB[from])},
            {"serverGrowthMiB", Rounded(serverMiB.back().residentMiB - serverMiB[from].residentMiB)},
            {"databaseGrowthMiB", Rounded(serverMiB.back().databaseMiB - serverMiB[from].databaseMiB)},
            {"games", residentMiB.size()}};
}

json::object MeasureFrames(const BenchOptions&)
{
    WatchedTable table;
    QQuickWindow& window = *table.window->Get();
    const auto* context = static_cast<QOpenGLContext*>(
        window.rendererInterface()->getResource(&window, QSGRendererInterface::OpenGLContextResource));
    // Also demands that the context is current on this thread, as it is when the basic render loop
    // draws here. The software backend would fail this check.
    Require(context && QOpenGLContext::currentContext() == context, "the window is not drawn by OpenGL");
    const std::string renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    table.SignInAndSitDown();
    table.Reach("Game");

    // Codes are added and not taken out, so `has` tells whether an event has come at any time
    // since the listening began.
    std::set<int> applied;
    Owner watching(table.server.Clock());
    watching.Listen(table.watched.Scene<MatchManager>()->Tavolo().stream, &EventStream::applied,
                    [&](const RoomEvent& event) { applied.insert(event.code); });
    const auto has = [&](MatchEvent event) { return applied.contains(int(event)); };

    // Skips to one event, and draws as fast as it can, with the game at its real pace, until another.
    std::vector<double> frameSeconds;
    const auto draw = [&](MatchEvent from, MatchEvent to, double secondsAfter) {
        Require(table.RunUntil([&] { return has(from); }, 600), "the game did not go on");
        AwaitFrame(window);
        // Each of the two calls gets at most 6 s of real time, used up by what each frame took.
        for (double left = LongestDealAndTrickSeconds / 2; left > 0; left -= frameSeconds.back()) {
            const auto start = steady_clock::now();
            // The game moves on by as long as the last frame took, which keeps it at its real
            // pace: after a frame of 0.02 s it advances by 0.02 s. The very first step is 0.
            table.Run(frameSeconds.empty() ? 0 : frameSeconds.back());
            AwaitFrame(window);
            frameSeconds.push_back(SecondsSince(start));
            // With 0 the drawing ends after this frame; with 1 it goes on for up to one more
            // second.
            if (has(to))
                left = std::min(left, secondsAfter);
        }
    };
    draw(MatchEvent::NuovaPartita, MatchEvent::EndDividiCarte, 0);
    draw(MatchEvent::TiraCarta, MatchEvent::RaccogliCarte, 1);

    const double seconds = std::accumulate(frameSeconds.begin(), frameSeconds.end(), 0.0);
    // All frames over all the time, so that slow frames weigh by their length.
    return {{"framesPerSecond", Rounded(double(frameSeconds.size()) / seconds)}, {"renderer", renderer}};
}

json::object MeasureClient(const BenchOptions& options)
{
    const QString self = QCoreApplication::applicationFilePath();
    const std::map<QString, QString> software{{"QT_QPA_PLATFORM", "offscreen"}, {"QT_QUICK_BACKEND", "software"}};
    // The frame rate needs OpenGL, here Mesa's drawing on the processor. Vertical sync and the
    // idle time between updates are turned off, as they would hold the rate down.
    const std::map<QString, QString> llvmpipe{{"QT_QPA_PLATFORM", "xcb"},   {"QT_QUICK_BACKEND", "rhi"},
                                              {"QSG_RENDER_LOOP", "basic"}, {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                              {"QSG_NO_VSYNC", "1"},        {"QT_QPA_UPDATE_IDLE_TIME", "0"}};

    std::vector<double> starts;
    while (starts.size() < Starts) {
        // Taken before the launch, so that loading the program counts as well.
        const double launchedAt = SecondsOf(steady_clock::now());
        starts.push_back(Decode<double>(RunStage({self, "client-start"}, software), "shownAt").value() - launchedAt);
    }
    // The middle of the five, which one slow start does not shift.
    json::object figures{{"firstFrameSeconds", Percentile(starts, 0.5)}};
    MergeProperties(figures, RunStage({self, "client-scenes", "--games", QString::number(options.games)}, software));
    MergeProperties(figures,
                    RunStage({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", self, "client-frames"}, llvmpipe));
    return figures;
}

} // namespace zarn::tools
