/*
 * Runs the waiting room, from taking a seat to the start of the match or to leaving. Signals from
 * the room lead to Refresh, which publishes the players, redraws the seats and decides whether a
 * start can be offered. Once all seats are ready, OfferStart waits, then lets the master start and
 * runs a count-down that does it for him. StartMatch tells the others by an event, which they
 * answer with a spinner. Meanwhile a separate count-down takes the player away when the wait is
 * too long.
 */
#include "lobby/waiting_room/salotto_manager.h"

#include "core/briscola_function.h"
#include "core/dialogs/dialog_screens.h"
#include "lobby/connection/riconnesione.h"
#include "lobby/stakes/info_posta_manager.h"

namespace zarn {
namespace {

// A full table waits these 3 seconds and then 10 more before it starts by itself.
constexpr double ReadySeconds = 3;
constexpr double StartSeconds = 10;
constexpr std::size_t LinesKept = 2000;

// A row left at its defaults, with actor 0, stands for an empty seat.
struct SeatRow {
    int Actor = 0;
    QString PlayFabId;
    QString Name;
    QString Avatar;
    bool Premium = false;
    PlayerCustomPropertyStatistiche Statistiche;
    bool Mine = false;
    bool Master = false;
    bool Ready = false;
    bool Inactive = false;
    bool Blocked = false;
    bool Kickable = false;
    bool ShowsStatistics = false;
    QString Balloon;
};
BOOST_DESCRIBE_STRUCT(SeatRow, (),
                      (Actor, PlayFabId, Name, Avatar, Premium, Statistiche, Mine, Master, Ready, Inactive, Blocked,
                       Kickable, ShowsStatistics, Balloon))

} // namespace

SalottoManager::SalottoManager(Lobby& lobby)
    : Screen(lobby.core.navigator), lobby_(lobby), core_(lobby.core), rooms_(lobby.rooms), room_(rooms_.CurrentRoom()),
      table_(SettingsOf(room_.properties))
{}

void SalottoManager::Start()
{
    Listen(rooms_, &RoomClient::PlayerEntered, &SalottoManager::OnPlayerEntered);
    Listen(rooms_, &RoomClient::PlayerLeft, &SalottoManager::Refresh);
    Listen(rooms_, &RoomClient::PlayerPropertiesChanged, &SalottoManager::Refresh);
    Listen(rooms_, &RoomClient::JoinedRoom, &SalottoManager::Refresh);
    Listen(rooms_, &RoomClient::Disconnected, &SalottoManager::Refresh);
    Listen(rooms_, &RoomClient::EventReceived, &SalottoManager::OnEvent);
    Listen(rooms_, &RoomClient::JoinRoomFailed, [this] { core_.dialogs.TimeOut(); });
    // A player who reconnects to the lobby instead of his table has given it up. After a failed rejoin the
    // time-out panel leads on instead.
    Listen(rooms_, &RoomClient::JoinedLobby, [this] {
        if (!navigator.Popup<TimeOutManager>())
            LeaveTable();
    });
    Listen(balloons_, &ChatBalloons::changed, &SalottoManager::ShowSeats);
    Embed(ChatSetup::Slot, ChatSetup{.onLine = std::bind_front(&SalottoManager::OnChatLine, this)});

    rooms_.SetPlayerTtl(core_.title.DefaultServer.PlayerTTLSalotto);
    // Taking a seat already counts as being ready, and flags left from an earlier match are
    // cleared. Refresh compares the number of Ready flags with the number of seats.
    rooms_.SetPlayerProperties({{PlayerKey::Ready, true}, {PlayerKey::InGame, false}, {PlayerKey::Continua, false}});
    CountDownToLeave();
    Refresh();
    // The panel of a connection that dropped at the table has gone with that scene.
    if (!rooms_.IsConnected())
        navigator.Open<Riconnesione>({DisconnectCause::ConnectionLost});
}

QColor SalottoManager::ColoreChiamata() const
{
    return GetColorChiamataMinima(table_.Impostazioni.StartAsta);
}

QVariant SalottoManager::Statistica() const
{
    return ToVariant(core_.statistics.GetStatistica(table_.Variante, table_.Modalita));
}

void SalottoManager::OnClickStart()
{
    // The count-down ends here too. For players other than the master `mayStart_` is false, so
    // nothing happens, and the busy state stops a second start.
    if (mayStart_ && !Busy())
        StartMatch();
}

void SalottoManager::OnClickInfoPosta()
{
    navigator.Open<InfoPostaManager>({table_});
}

void SalottoManager::OnClickSeat(int actor)
{
    // Without this, the timer of an earlier press would hide the statistics of the player pressed
    // last.
    statistics_.Stop();
    statistics_ = ShowStatistics(actor);
}

void SalottoManager::OnClickCkickOff(int actor)
{
    // Nobody is removed from here: the others receive the actor number, and the client that finds
    // its own in it leaves by itself.
    rooms_.RaiseEvent(MatchEvent::Espelli, {{"IDPLAYER", actor}}, Receivers::Others, Caching::AddToRoomCache);
}

void SalottoManager::OClickChat(int actor)
{
    const RoomPlayer* player = room_.Player(actor);
    if (!player || !MayReport(core_))
        return;
    AskReport(core_, this, {player->userId, player->nickName}, "si", [this](const PlayerRef& reported) {
        // The lines are collected at the confirmation, so those written while the question was
        // open count too. With none, no report is sent.
        if (const QString lines = LinesOf(chat_, reported.PlayFabId); !lines.isEmpty())
            core_.web.SegnalaGiocatore(room_.name, 0, reported, lines);
    });
}

void SalottoManager::OnChatLine(int actor, const QString& line)
{
    balloons_.Show(actor, line);
    // A report carries what the player wrote, which is what it is judged by.
    const RoomPlayer* player = room_.Player(actor);
    // From 2000 lines on, new ones still appear over the seats but are no longer kept for reports.
    if (player && chat_.Chat.size() < LinesKept)
        chat_.Chat.push_back({player->userId, player->nickName, line});
}

void SalottoManager::Back()
{
    // While the match is about to load, the player can't walk out. The wait lasts five seconds,
    // after which Back works again.
    if (!awaiting_.IsRunning())
        LeaveTable();
}

bool SalottoManager::TableAllowsExpulsion() const
{
    return table_.Impostazioni.ConsentiEspulsione && !table_.Impostazioni.SoloAmici;
}

bool SalottoManager::ModeUsesBlackList() const
{
    const ModalitaModel* mode = core_.title.FindMode(table_.Variante, table_.Modalita);
    return mode && mode->BlackList;
}

bool SalottoManager::MayKick(const RoomPlayer& player) const
{
    // The table must allow it, and nobody can expel himself. Then it takes the master's role, the
    // power to expel, or having that player on one's own black list.
    return TableAllowsExpulsion() && player.actor != rooms_.LocalActor() &&
           (IsMaster() || core_.player.Poteri.Espulsione || core_.player.IsInMyBlackList(player.userId));
}

void SalottoManager::Refresh()
{
    PublishPlayersInRoom();
    ShowSeats();
    // The exchange stores the new state and returns the old one, so the moment when the last seat
    // becomes ready can be told from later refreshes, which must not begin the offer again.
    const bool wasStarting = std::exchange(starting_, room_.CountFlag(PlayerKey::Ready) == room_.maxPlayers);
    if (!starting_) {
        // One player who leaves or is no longer ready calls off the pending offer and the
        // count-down, and both begin anew when the table is complete again.
        offer_.Stop();
        startCountdown_.Stop();
        mayStart_ = false;
    } else if (!wasStarting || (IsMaster() && !mayStart_ && !offer_.IsRunning())) {
        // Also a player who has become the master while all are ready.
        offer_.Stop();
        offer_ = OfferStart();
    }
    emit changed();
}

void SalottoManager::ShowSeats()
{
    std::vector<SeatRow> rows;
    for (const RoomPlayer& player : room_.players) {
        const PlayerCustomPropertyProfilo profilo = ProfiloOf(player);
        // The master is shown as ready even without the flag, though the count in Refresh goes by
        // the flag alone.
        const bool master = player.actor == room_.masterActor;
        rows.push_back({.Actor = player.actor,
                        .PlayFabId = player.userId,
                        .Name = player.nickName,
                        .Avatar = profilo.Avatar,
                        .Premium = profilo.premium,
                        .Statistiche = StatisticheOf(player),
                        .Mine = player.actor == rooms_.LocalActor(),
                        .Master = master,
                        .Ready = master || player.Flag(PlayerKey::Ready),
                        .Inactive = player.inactive,
                        .Blocked = TableAllowsExpulsion() && core_.player.IsInMyBlackList(player.userId),
                        .Kickable = MayKick(player),
                        .ShowsStatistics = player.actor == statisticsOf_,
                        .Balloon = balloons_.Of(player.actor)});
    }
    // Empty rows fill up the table: 3 players at 5 seats give two of them. The larger number is
    // taken so that no player is cut off.
    rows.resize(std::max<std::size_t>(rows.size(), room_.maxPlayers));
    seats_.Assign(rows);
}

void SalottoManager::PublishPlayersInRoom()
{
    const auto published = RoomProperty<QString>(room_.properties, EnumRoomPropery::PlayersInRoom);
    const ListaGiocariInRoom players = PlayersInRoomOf(room_);
    // Written only when the list differs, since Refresh runs on many signals and would otherwise
    // send the same value again and again. A room that lacks the property doesn't get one.
    if (published && published != ToJson(players))
        rooms_.SetRoomProperties(RoomChange(EnumRoomPropery::PlayersInRoom, players));
}

void SalottoManager::OnPlayerEntered(const RoomPlayer& player)
{
    // This happens without a press only if the mode uses black lists and the player has switched
    // automatic expulsion on.
    if (ModeUsesBlackList() && core_.player.BlackList.EspulsioneAutomatica &&
        core_.player.IsInMyBlackList(player.userId))
        OnClickCkickOff(player.actor);
    Refresh();
}

void SalottoManager::OnEvent(const RoomEvent& event)
{
    // An expulsion is taken from whoever sends it, but loading and starting count only when they
    // come from the master.
    if (event.Is(MatchEvent::Espelli)) {
        OnEspelli(event);
    } else if (event.Is(MatchEvent::LoadMatch) && event.fromMaster) {
        LoadMatch();
    } else if (event.Is(MatchEvent::CountDownSalotto) && event.fromMaster) {
        // The master has started: the spinner takes over from the count-down.
        startCountdown_.Stop();
        awaiting_.Stop();
        awaiting_ = AwaitMatch();
    }
}

void SalottoManager::OnEspelli(const RoomEvent& event)
{
    // The event is ignored by those whom it doesn't name, by a player who has the power to expel,
    // and at tables where neither the options nor the mode provide for expulsion.
    if (Decode<int>(event.payload, "IDPLAYER") != rooms_.LocalActor() || core_.player.Poteri.Espulsione ||
        !(TableAllowsExpulsion() || ModeUsesBlackList()))
        return;
    // Remembered before leaving, so that the table list turns the player away when he presses this
    // table again.
    core_.dialogs.TavoliIndesiderato.insert(room_.name);
    LeaveTable();
}

void SalottoManager::LoadMatch()
{
    navigator.LoadScene(IsFivePlayer(table_.Variante) ? "Game" : "Briscola");
}

void SalottoManager::LeaveTable()
{
    rooms_.LeaveRoom();
    navigator.LoadScene(IsFivePlayer(table_.Variante) ? "Tavoli" : "TavoliBriscola");
}

Step SalottoManager::CountDownToLeave()
{
    // With a wait of 60 the screen shows 60 down to 1, a second each, and then the player leaves.
    for (secondsLeft_ = core_.title.DefaultServer.AttesaSalotto; secondsLeft_ > 0; --secondsLeft_) {
        emit changed();
        co_await Seconds(1);
    }
    // With a wait of 0 the loop never pauses, and this frame keeps the scene from being left in
    // the middle of Start.
    co_await NextFrame();
    LeaveTable();
}

Step SalottoManager::OfferStart()
{
    co_await Seconds(ReadySeconds);
    // Asked after the pause, since the master may have changed during it.
    mayStart_ = IsMaster();
    if (mayStart_)
        core_.sounds.Play("turn");
    // The others see the same count-down, so that nobody waits without knowing for how long; only the master acts on
    // its end.
    startCountdown_.Start(StartSeconds, [this] { OnClickStart(); });
    emit changed();
}

Step SalottoManager::StartMatch()
{
    // A press must end the count-down, or it would call for a second start.
    startCountdown_.Stop();
    SetBusy(true);
    rooms_.RaiseEvent(MatchEvent::CountDownSalotto);
    co_await Seconds(1);
    SetBusy(false);
    // Checked again because a player may have left or dropped out, or the master changed, during
    // that second. The match then isn't loaded, and the screen is free again.
    if (IsMaster() && room_.IsFull() && room_.IsEveryoneActive())
        LoadMatch();
}

Step SalottoManager::AwaitMatch()
{
    // The spinner ends by itself after five seconds, so a start that comes to nothing doesn't
    // block the screen.
    SetBusy(true);
    co_await Seconds(5);
    SetBusy(false);
}

Step SalottoManager::ShowStatistics(int actor)
{
    statisticsOf_ = actor;
    ShowSeats();
    co_await Seconds(3);
    // No seated player is meant by 0, so the next redraw hides the statistics again.
    statisticsOf_ = 0;
    ShowSeats();
}

} // namespace zarn
