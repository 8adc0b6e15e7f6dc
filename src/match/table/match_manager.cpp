#include "match/table/match_manager.h"

#include "core/dialogs/dialog_screens.h"
#include "lobby/tables/table_rules.h"
#include "match/ending/outcome_panels.h"
#include "match/table/moderator_screens.h"
#include "match/table/player_menu.h"
#include "match/table/table_snapshot.h"
#include "rules/match/asta.h"
#include "rules/match/compagno.h"
#include "rules/match/gioco.h"

namespace zarn {
namespace {

constexpr double SecondsPerCardDealt = 0.1;

template <class Event>
constexpr bool IsMasters = std::is_same_v<Event, eventi::NuovaPartita> || std::is_same_v<Event, eventi::StartVariante>;

} // namespace

MatchManager::MatchManager(Match& match)
    : Screen(match.core.navigator), match_(match), core_(match.core), rooms_(match.lobby.rooms),
      tavolo_(this, core_, rooms_), partita_(tavolo_.partita), cassa_(core_, tavolo_.room)
{}

void MatchManager::Start()
{
    if (!IsPlayable(tavolo_.room))
        return match_.LeaveTable(tavolo_.room.Modalita);
    // Somebody has left since the master looked.
    if (tavolo_.players.size() != SeatCount)
        return AfterBrokenGame();

    ListenToTheGame();
    ListenToTheRoom();
    ListenToModerators(tavolo_);
    ListenToMutes();
    Listen(turn_, &TurnManager::changed, &Screen::changed);
    Listen(salvagente_, &SalvagenteManager::changed, &Screen::changed);
    Listen(balloons_, &ChatBalloons::changed, &Screen::changed);
    Listen(salvagente_, &SalvagenteManager::annullaPartita, &MatchManager::AnnullaPartita);
    Listen(tavolo_, &ZarnTavolo::tempoScaduto, &MatchManager::ShowTempoScaduto);
    Embed("Table/Voice");
    Embed(ChatSetup::Slot,
          ChatSetup{.seatOf = [this](int actor) { return int(tavolo_.SeatOf(actor).value_or(Seat{-1})); },
                    .onLine =
                        [this](int actor, const QString& line) {
                            if (!ChatMuted())
                                balloons_.Show(actor, line);
                        }});

    rooms_.SetPlayerProperties(InGameProperties());
    if (rooms_.IsMasterClient()) {
        rooms_.ClearEventCache();
        rooms_.RaiseEvent(MatchEvent::LoadMatch, {}, Receivers::Others, Caching::AddToRoomCache);
        rooms_.SetPlayerTtl(core_.title.DefaultServer.PlayerTTLGame);
        if (IsTournament())
            rooms_.SetOpen(false);
    }
}

QVariant MatchManager::Snapshot() const
{
    // Tournament players learn who they are playing with only once they have paid.
    const bool anonymous = IsTournament() && !cassa_.DirittoVersato();
    return ToVariant(SnapshotOf({tavolo_, turn_, salvagente_, balloons_, dealt_, anonymous, showsPasses_}));
}

void MatchManager::OnClickMenuButton(int position)
{
    if (position == 0)
        return OnClickMenuPlayer();
    const Seat seat = NextSeat(tavolo_.me, position);
    if (core_.player.Poteri.Menu_Moderatore)
        navigator.Open<ModeratoreMenu>({&tavolo_, seat});
    if (core_.player.Poteri.Spia)
        navigator.Open<SpiaPanelManager>({tavolo_.PlayerAt(seat).nickName, partita_.CarteDi(seat)});
}

void MatchManager::OnClickMenuPlayer()
{
    navigator.Open<MenuPLayerManager>();
}

void MatchManager::OnClickSegnala(int position)
{
    const RoomPlayer& player = tavolo_.PlayerAt(NextSeat(tavolo_.me, position));
    if (!core_.player.Chat.SegnalazioneAbilitata)
        return;
    AskReport(core_, this, {player.userId, player.nickName}, "si", [this](const PlayerRef& reported) {
        if (const QString lines = LinesOf(Chat()->ChatList(), reported.PlayFabId); !lines.isEmpty())
            core_.web.SegnalaGiocatore(rooms_.CurrentRoom().name, match_.IdMatch, reported, lines);
    });
}

void MatchManager::OnClickSpiaMonte()
{
    if (MaySpyMonte())
        navigator.Open<SpiaPanelManager>({"Monte", partita_.CarteIn(partita_.monte)});
}

void MatchManager::OnClickOrder()
{
    tavolo_.sortIndex = (tavolo_.sortIndex + 1) % 4;
    emit changed();
}

void MatchManager::OnClickChat()
{
    if (!ChatMuted())
        Chat()->OnCLickChatButtomn();
}

void MatchManager::SendMute()
{
    if (MayMute() && !std::exchange(muted_, true))
        tavolo_.Send(eventi::IncNoChat{});
    emit changed();
}

void MatchManager::Back()
{
    if (Chat()->PanelOpen())
        return Chat()->HideChat();
    const QString question = "Vuoi lasciare il tavolo?";
    core_.dialogs.Confirm("ABBANDONA",
                          cassa_.DirittoVersato() ? question + "\nPerderai l'ingresso e la cauzione." : question, this,
                          [this] {
                              if (Finish(Ending::Left))
                                  match_.LeaveTable(tavolo_.room.Modalita);
                          });
}

/// Applies the event to the game, and when the rules have taken it runs `effect` for the sender's seat.
template <class Event, class Effect>
void MatchManager::On(double pauseSeconds, Effect effect)
{
    tavolo_.stream.On<Event>(pauseSeconds, [this, effect](const RoomEvent& event, const Event& payload) {
        const auto seat = tavolo_.SeatOf(event.sender);
        if (!seat || (IsMasters<Event> && !event.fromMaster && !tavolo_.PlayerAt(*seat).hasBeenMaster))
            return false;
        const Fase before = partita_.fase;
        if (!Apply(partita_, *seat, payload))
            return false;
        dutyDone_ = dutyDone_ && partita_.fase == before;
        effect(*seat, payload);
        DoMastersDuties();
        emit changed();
        return true;
    });
}

void MatchManager::ListenToTheGame()
{
    const auto nothing = [](Seat, const auto&) {};
    On<eventi::GiocatorePronto>(0, nothing);
    On<eventi::EndDividiCarte>(0, nothing);
    On<eventi::NuovaPartita>(1, [this](Seat, const auto&) {
        deal_ = MatchRef{partita_.variante, tavolo_.room.Modalita, rooms_.CurrentRoom().name, PublishedIdMatch()};
        flow_ = DividiCarte();
    });
    On<eventi::StartVariante>(1, [this](Seat, const auto&) { StartVariante(); });

    On<eventi::Chiamo>(1, [this](Seat seat, const auto&) {
        if (seat != tavolo_.me)
            turn_.SayBid(seat, *partita_[seat].offerta);
        GoOnWithAuction();
    });
    On<eventi::Passo>(1, [this](Seat seat, const auto&) {
        turn_.SayPass(seat);
        GoOnWithAuction();
    });
    On<eventi::Pezzente>(1, [this](Seat, const auto&) { ThrowIn("Giocatore senza punti", 1.5); });
    On<eventi::HannoPassatoTutti>(1, [this](Seat seat, const auto&) {
        turn_.SayPass(seat);
        ThrowIn("HANNO PASSATO TUTTI", 1);
    });

    const auto called = [this](Seat, const auto&) {
        core_.sounds.Play("bid");
        // In Giro Morto the players get a moment to see who has won the first trick under the new trump.
        flow_ = GoOnAfter(partita_.fase == Fase::Presa ? 2 : 0);
    };
    On<eventi::ConfermaCompagno>(1, called);
    On<eventi::ConfermaPaloChiamaDue>(1, called);
    On<eventi::ConfermaCompagnoMonte>(1, called);

    On<eventi::ScalaChiamata>(1, [this](Seat, const auto& event) {
        core_.dialogs.Toast("Asta scesa a \n" + QString::number(event.NUOVACHIAMATA), 1);
    });
    On<eventi::TiraCarta>(1, [this](Seat seat, const auto&) { OnTiraCarta(seat); });
    On<eventi::RaccogliCarte>(1, [this](Seat seat, const auto& event) {
        core_.sounds.Play("take");
        emit manoPresa(tavolo_.PositionOf(seat), event.PUNTI);
        StopGame();
        flow_ = GoOnAfter(1);
    });
    On<eventi::ShowCalamano>(1, [this](Seat, const auto&) { GoOn(); });
}

void MatchManager::ListenToTheRoom()
{
    const auto masterGoneBack = [this] {
        const RoomPlayer* master = rooms_.CurrentRoom().Player(rooms_.CurrentRoom().masterActor);
        return partita_.fase == Fase::Attesa && master && master->Flag(PlayerKey::Ready);
    };
    const auto refresh = [this, masterGoneBack] {
        // A master who is ready has gone back to the waiting room. He went after the events that he had applied, which
        // may still be on their way here and end the game otherwise: the lifebuoys that call it off.
        if (masterGoneBack()) {
            tavolo_.stream.InOrder([this, masterGoneBack] {
                if (masterGoneBack() && Finish(Ending::Suspended))
                    AfterBrokenGame();
            });
        }
        DoMastersDuties();
        emit changed();
    };
    Listen(rooms_, &RoomClient::PlayerPropertiesChanged, refresh);
    Listen(rooms_, &RoomClient::PlayerEntered, refresh);
    Listen(rooms_, &RoomClient::JoinedRoom, refresh);
    Listen(rooms_, &RoomClient::PlayerLeft, [this](const RoomPlayer& player) {
        // A departure takes its place among the events, so that all agree on whether the game was still running.
        if (!player.inactive && tavolo_.SeatOf(player.actor))
            tavolo_.stream.InOrder([this, player] { OnPlayerGone(player); });
        DoMastersDuties();
        emit changed();
    });
    Listen(rooms_, &RoomClient::JoinRoomFailed, [this] {
        // The seat has expired. Had the room not heard that the tournament's entry was paid, the game was called off
        // and the server gave the fee back by itself: the leave's settlement shows it, and asking again would show it
        // twice.
        Finish(Ending::Left);
        core_.dialogs.TimeOut();
    });
    Listen(rooms_, &RoomClient::JoinedLobby, [this] {
        // The player has reconnected and given up his seat.
        if (!navigator.Popup<TimeOutManager>() && Finish(Ending::Left))
            match_.LeaveTable(tavolo_.room.Modalita);
    });
}

void MatchManager::Leave()
{
    // The reconnection panel can take the player straight to the menu.
    Finish(Ending::Left);
}

/// Each player's vote counts once, and only for himself.
void MatchManager::ListenToMutes()
{
    tavolo_.stream.On<eventi::IncNoChat>(1, [this](const RoomEvent& event, const auto&) {
        const auto seat = tavolo_.SeatOf(event.sender);
        if (!seat || ChatMuted() || !mutes_.insert(*seat).second)
            return false;
        if (ChatMuted()) {
            core_.dialogs.Toast("Chat Disabilitata", 1);
            Chat()->HideChat();
        }
        emit changed();
        return true;
    });
}

bool MatchManager::IsTournament() const
{
    return tavolo_.room.Modalita == ModalitaGioco::Torneo || tavolo_.room.Modalita == ModalitaGioco::TorneoTeam;
}

int MatchManager::PublishedIdMatch() const
{
    // As the room has it, which is what the server's record of the game takes: the master's own copy may hold a number
    // that the room did not take.
    return RoomProperty<int>(rooms_.ServiceProperties(), EnumRoomPropery::IdMatch).value_or(0);
}

/// Whoever is master at the moment does what is due. If a former master's event was still on its way, the rules take
/// only the first of the two.
void MatchManager::DoMastersDuties()
{
    if (!rooms_.IsMasterClient() || dutyDone_ || ending_)
        return;
    const bool allSeated =
        std::ranges::all_of(AllSeats, [this](Seat seat) { return tavolo_.PlayerAt(seat).Flag(PlayerKey::InGame); });
    if ((partita_.fase == Fase::Attesa && allSeated) ||
        (partita_.fase == Fase::Ridistribuzione && partita_.TuttiPronti())) {
        dutyDone_ = true;
        MasterDeal();
    } else if (partita_.fase == Fase::Distribuzione && partita_.TuttiPronti()) {
        dutyDone_ = true;
        tavolo_.Send(eventi::StartVariante{});
    }
}

void MatchManager::MasterDeal()
{
    // A deal that was thrown in is repeated by the same dealer, as the same game.
    Seat dealer = partita_.dealer;
    if (partita_.fase == Fase::Attesa) {
        dealer = match_.DealerId ? NextSeat(*match_.DealerId) : Seat(core_.platform.random.Between(0, SeatCount - 1));
        json::object changes = RoomChange(EnumRoomPropery::ManoView, -1);
        const qint64 lastMatch = std::max(match_.IdMatch, PublishedIdMatch());
        MergeProperties(changes, RoomChange(EnumRoomPropery::IdMatch, Saturated(lastMatch + 1)));
        rooms_.ClearEventCache();
        rooms_.SetRoomProperties(changes);
    }
    const DeckOrder mazzo = shuffler_.GetRandomSequenza(partita_.opzioni.CarteInGioco, Clock().WallClock());
    tavolo_.Send(eventi::NuovaPartita{int(dealer), CardsToString(mazzo)});
}

Step MatchManager::DividiCarte()
{
    match_.DealerId = partita_.dealer;
    match_.IdMatch = PublishedIdMatch();
    rooms_.SetPlayerProperties({{PlayerKey::InGame, false}});
    core_.sounds.Play("shuffle");
    for (dealt_ = 0; dealt_ < std::ssize(partita_.mazzo);) {
        co_await Seconds(SecondsPerCardDealt);
        ++dealt_;
        core_.sounds.Play("deal");
        emit changed();
    }
    co_await Seconds(1);
    tavolo_.Send(eventi::EndDividiCarte{});
}

void MatchManager::StartVariante()
{
    if (!cassa_.DirittoVersato()) {
        match_.economy.interstitial.RequestInterstitial();
        cassa_.VersaDiritto({partita_.variante, tavolo_.room.Modalita, rooms_.CurrentRoom().name, match_.IdMatch});
        rooms_.SetPlayerProperties({{PlayerKey::Cauzione, true}});
    }
    GoOn();
}

void MatchManager::GoOnWithAuction()
{
    // The caller is announced, and the passes stay on show for a moment after the last one.
    if (partita_.fase != Fase::Asta) {
        core_.sounds.Play("bid");
        After(1, [this] {
            showsPasses_ = false;
            emit changed();
        });
    }
    GoOn();
}

void MatchManager::ThrowIn(const QString& why, double seconds)
{
    StopGame();
    core_.dialogs.Toast(why, seconds);
    tavolo_.Send(eventi::GiocatorePronto{});
}

void MatchManager::OnTiraCarta(Seat seat)
{
    if (seat != tavolo_.me)
        core_.sounds.Play("play");
    const std::vector<Carta> trick = partita_.CarteDi(partita_.mani.back());
    if (IsAmmazzata(trick, trick.size() - 1, partita_.Briscola()))
        After(0.5, [this] { core_.sounds.PlayAmmazzata(); });
    GoOn();
}

Step MatchManager::GoOnAfter(double seconds)
{
    co_await Seconds(seconds);
    GoOn();
}

/// Starts whatever the game now waits for.
void MatchManager::GoOn()
{
    StopGame();
    if (partita_.fase == Fase::Finita)
        return ShowRisultato();
    if (partita_.fase == Fase::Gioco && partita_.mani.back().giocate.empty())
        rooms_.SetRoomProperties(RoomChange(EnumRoomPropery::ManoView, partita_.ManoAttuale()));

    if (!partita_.IsTurnOf(tavolo_.me, Fase::Compagno))
        return turn_.StartTurn();
    Chat()->HideChat();
    if (partita_.variante == VarianteGioco::Monte)
        monte_.Show();
    else if (partita_.variante == VarianteGioco::ChiamaDue)
        selezionaPalo_.Show();
    else
        chiamaCompagno_.Show();
    emit changed();
}

void MatchManager::StopGame()
{
    flow_.Stop();
    turn_.StopTurn();
    chiamaCompagno_.Hide();
    selezionaPalo_.Hide();
    monte_.Hide();
}

/// False when the game has ended already. Once its last trick is taken, only its result can end it.
bool MatchManager::Finish(Ending ending)
{
    if (ending_ || (partita_.fase == Fase::Finita && ending != Ending::Result))
        return false;
    ending_ = ending;
    StopGame();
    tavolo_.stream.Stop();
    if (ending == Ending::Left)
        cassa_.Lascia(deal_);
    emit ended(ending);
    return true;
}

void MatchManager::ShowRisultato()
{
    if (!Finish(Ending::Result))
        return;
    if (partita_.epilogo == Epilogo::FuoriPunto)
        core_.dialogs.Toast("Partita Fuori Punto\n Il Chiamante ha perso, doveva aggiudicarsi la base", 5);
    rooms_.SetRoomProperties(RoomChange(EnumRoomPropery::ManoView, -1));

    const Conto conto = cassa_.Risultato(partita_, tavolo_.me);
    navigator.Open<RisultatoManager>(
        {conto, partita_, cassa_.Settled(), Owned([this] {
             match_.Record({partita_, cassa_.Ref(), tavolo_.players, tavolo_.me, Chat()->ChatList()});
             navigator.LoadScene("EndMatch");
         }),
         partita_.chiamante ? tavolo_.PlayerAt(*partita_.chiamante).nickName : QString()});
}

void MatchManager::AnnullaPartita()
{
    if (Finish(Ending::Refund))
        navigator.Open<RimborsoManager>({cassa_.Rimborso(), Owned([this] { AfterBrokenGame(); })});
}

void MatchManager::OnPlayerGone(const RoomPlayer& leaver)
{
    const bool started = cassa_.DirittoVersato() && leaver.Flag(PlayerKey::Cauzione);
    if (!Finish(started ? Ending::Abandonment : Ending::Suspended))
        return;
    const auto goBack = [this] { AfterBrokenGame(); };
    if (started) {
        const Conto conto =
            cassa_.Abbandono(partita_, tavolo_.me, {leaver.userId, leaver.nickName}, rooms_.IsMasterClient());
        navigator.Open<Abbandono>({conto, leaver, Owned(goBack)});
    } else if (cassa_.DirittoVersato()) {
        cassa_.Rimborso();
        core_.dialogs.Message("PARTITA SOSPESA", "UN GIOCATORE HA LASCIATO IL TAVOLO", this, goBack);
    } else {
        goBack();
    }
}

/// Those who are left meet again in the waiting room. A tournament table has none, and breaks up.
void MatchManager::AfterBrokenGame()
{
    if (tavolo_.room.Modalita == ModalitaGioco::TorneoTeam) {
        rooms_.LeaveRoom();
        return navigator.LoadScene("TavoliTeam");
    }
    if (IsTournament() || rooms_.CurrentRoom().name.isEmpty())
        return match_.LeaveTable(tavolo_.room.Modalita);
    rooms_.ClearEventCache();
    rooms_.SetRoomProperties(RoomChange(EnumRoomPropery::ManoView, -1));
    navigator.LoadScene("Salotto");
}

void MatchManager::ShowTempoScaduto()
{
    if (!Finish(Ending::Left))
        return;
    core_.dialogs.TimeOut();
    rooms_.LeaveRoom();
}

} // namespace zarn
