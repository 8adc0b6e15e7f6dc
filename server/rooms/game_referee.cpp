/*
 * Replays each relayed event against the match rules, so that the server reaches a game's result
 * from the same stream that the clients get. An event passes from Relayed through Accept, which
 * finds its seat, to Dispatch, which picks the payload type, and to Take, which judges it. Take
 * changes the match or leaves an ending in `due_`, and Relayed then calls End. Departures reach
 * End by themselves, without an event. StartScene must have run first: until then `sceneOver_`
 * holds and events are ignored.
 */
#include "server/rooms/game_referee.h"

#include "core/records/room_model.h"
#include "rules/match/asta.h"
#include "rules/match/compagno.h"
#include "rules/match/gioco.h"
#include "rules/match/risultato.h"

namespace zarn::server {
namespace {

// The events that Take accepts only from a seat that is the master or has been one.
template <class Event>
constexpr bool IsMasters = std::is_same_v<Event, eventi::NuovaPartita> || std::is_same_v<Event, eventi::StartVariante>;

} // namespace

void GameReferee::Relayed(const RoomEvent& event, bool cached)
{
    // The master opens each match scene, and every client then numbers its events afresh.
    if (event.Is(MatchEvent::LoadMatch) && event.fromMaster && cached)
        return StartScene();

    // The clients' own filter: only cached events in the stream's range, each sender's numbers one after another.
    if (sceneOver_)
        return;
    const std::optional<Seat> seat = Accept(event, cached);
    const bool wasRunning = running_;
    // A refused event goes no further, and leaves no ending behind: Take sets `due_` only on paths
    // that answer true.
    if (!seat || !Dispatch(event, *seat))
        return;
    // Kept before End runs, so that the event which finishes a game is handled while that game is
    // still open. `running_` is read again here because a deal opens its game inside Dispatch.
    Keep(*seat, event, running_ || wasRunning);
    if (partita_.fase == Fase::Finita)
        due_ = GameEnding::Result;
    // The exchange empties `due_`, or the first event accepted in the next scene would end that
    // one too.
    if (due_)
        End(*std::exchange(due_, std::nullopt));
}

void GameReferee::Departed(const RoomPlayer& player)
{
    const std::optional<Seat> seat = SeatOf(player.actor);
    if (sceneOver_ || !seat)
        return;
    if (!running_) {
        // Before the deal the others go back to the waiting room.
        sceneOver_ = true;
        return;
    }
    // A departure after the last trick changes nothing: the result stands.
    if (partita_.fase == Fase::Finita)
        return;
    // Both halves are needed: the game has taken its entries, and this player bears the mark of
    // having paid. HostedRoom::Leave takes the mark off a dropped seat that had not confirmed the
    // opening before it calls this, so such a departure suspends the game instead of abandoning
    // it.
    const bool started = record_.entryPaid && player.Flag(PlayerKey::Cauzione);
    End(started ? GameEnding::Abandonment : GameEnding::Suspended, seat);
}

void GameReferee::PlayersChanged()
{
    // The clients take a master who is ready before the deal for one who has gone back to the waiting room, and go back
    // too: his deal, should it still come, opens no game.
    const RoomPlayer* master = room_.Player(room_.masterActor);
    if (!running_ && partita_.fase == Fase::Attesa && master && master->Flag(PlayerKey::Ready))
        sceneOver_ = true;
}

template <class Event>
bool GameReferee::Take(const RoomEvent& event, Seat seat)
{
    const auto payload = DecodeWhole<Event>(event.payload);
    if (!payload)
        return false;
    if constexpr (std::is_same_v<Event, eventi::ConfermaSalvagente> ||
                  std::is_same_v<Event, eventi::AnnullaSalvagente>) {
        const bool standing = std::is_same_v<Event, eventi::ConfermaSalvagente>;
        // A seat speaks only for itself, and each event must change something. A first
        // confirmation finds no entry (false against true) and passes; a second finds one (true
        // against true) and is refused, as is a cancellation with nothing to cancel (false against
        // false).
        if (Seat(payload->IDPLAYER) != seat || lifebuoys_.contains(seat) == standing)
            return false;
        if (standing)
            lifebuoys_.insert(seat);
        else
            lifebuoys_.erase(seat);
        if (lifebuoys_.size() == SeatCount)
            due_ = GameEnding::Refund;
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::MessaggioPrivato>) {
        // The rules have no part in this: the event counts if the sender's powers allow it, and
        // the match stays as it was.
        return PowersOf(PlayerAt(seat)).Messaggio_Privato;
    } else if constexpr (std::is_same_v<Event, eventi::BannaGiocatore>) {
        return PowersOf(PlayerAt(seat)).Banna_Giocatore;
    } else if constexpr (std::is_same_v<Event, eventi::IncNoChat>) {
        // Each seat votes once, until the chat is silenced.
        return mutes_.size() < VotesToMute && mutes_.insert(seat).second;
    } else if constexpr (std::is_same_v<Event, eventi::AnnullaPartita>) {
        if (!PowersOf(PlayerAt(seat)).Annulla_Partita)
            return false;
        due_ = GameEnding::Refund;
        return true;
    } else {
        // A former master passes too, as the role may have moved on since he held it.
        if (IsMasters<Event> && !event.fromMaster && !PlayerAt(seat).hasBeenMaster)
            return false;
        // Once the last trick is taken, the clients' streams have stopped.
        const bool first = partita_.fase == Fase::Attesa;
        // `first` is read above because Apply may change the phase. A finished match is refused
        // before Apply is called.
        if (partita_.fase == Fase::Finita || !Apply(partita_, seat, *payload))
            return false;
        // Counts only what the rules accepted, and is not reset between games. Awaited hands it
        // out, so each accepted move makes a new wait and HostedRoom starts its clock again.
        ++moves_;
        if constexpr (std::is_same_v<Event, eventi::NuovaPartita>) {
            // A new deal after a throw-in finds the match past its waiting phase, and so goes on
            // under the same record.
            if (first)
                Deal(partita_.dealer);
        }
        if constexpr (std::is_same_v<Event, eventi::StartVariante>) {
            // A game dealt again can open its auction more than once; the exchange lets only the
            // first report the entries paid.
            if (running_ && !std::exchange(record_.entryPaid, true))
                recorder_.Paid(record_);
        }
        return true;
    }
}

bool GameReferee::Dispatch(const RoomEvent& event, Seat seat)
{
    using enum MatchEvent;
    switch (MatchEvent(event.code)) {
    case GiocatorePronto:
        return Take<eventi::GiocatorePronto>(event, seat);
    case NuovaPartita:
        return Take<eventi::NuovaPartita>(event, seat);
    case EndDividiCarte:
        return Take<eventi::EndDividiCarte>(event, seat);
    case StartVariante:
        return Take<eventi::StartVariante>(event, seat);
    case Chiamo:
        return Take<eventi::Chiamo>(event, seat);
    case Passo:
        return Take<eventi::Passo>(event, seat);
    case Pezzente:
        return Take<eventi::Pezzente>(event, seat);
    case HannoPassatoTutti:
        return Take<eventi::HannoPassatoTutti>(event, seat);
    case ConfermaCompagno:
        return Take<eventi::ConfermaCompagno>(event, seat);
    case ConfermaPaloChiamaDue:
        return Take<eventi::ConfermaPaloChiamaDue>(event, seat);
    case ConfermaCompagnoMonte:
        return Take<eventi::ConfermaCompagnoMonte>(event, seat);
    case ScalaChiamata:
        return Take<eventi::ScalaChiamata>(event, seat);
    case TiraCarta:
        return Take<eventi::TiraCarta>(event, seat);
    case RaccogliCarte:
        return Take<eventi::RaccogliCarte>(event, seat);
    case ShowCalamano:
        return Take<eventi::ShowCalamano>(event, seat);
    case ConfermaSalvagente:
        return Take<eventi::ConfermaSalvagente>(event, seat);
    case AnnullaSalvagente:
        return Take<eventi::AnnullaSalvagente>(event, seat);
    case AnnullaPartita:
        return Take<eventi::AnnullaPartita>(event, seat);
    case MessaggioPrivato:
        return Take<eventi::MessaggioPrivato>(event, seat);
    case BannaGiocatore:
        return Take<eventi::BannaGiocatore>(event, seat);
    case IncNoChat:
        return Take<eventi::IncNoChat>(event, seat);
    // Codes not listed here are refused, so Relayed does not keep them.
    default:
        return false;
    }
}

std::optional<GameReferee::Wait> GameReferee::Awaited() const
{
    // Before the entries are paid nobody is waited for, so no stall clock runs.
    if (!running_ || !record_.entryPaid)
        return std::nullopt;
    std::optional<Seat> seat;
    switch (partita_.fase) {
    case Fase::Asta:
    case Fase::Compagno:
    case Fase::Gioco:
        seat = partita_.turno;
        break;
    case Fase::Presa:
        // The trick is complete, and the seat that won it has to act next.
        seat = GiocataVincente(partita_).seat;
        break;
    case Fase::Distribuzione:
    case Fase::Ridistribuzione: {
        // A deal thrown in is dealt again as the same game: each seat shows that it is ready, then the master goes on.
        const auto unready = std::ranges::find_if(AllSeats, [this](Seat each) { return !partita_[each].pronto; });
        // With the second and fourth seats unready the wait is for the second, then for the
        // fourth, and for the master once both are ready.
        if (unready == AllSeats.end())
            return Wait{room_.masterActor, record_.game, moves_};
        seat = *unready;
        break;
    }
    default:
        break;
    }
    if (!seat)
        return std::nullopt;
    return Wait{seats_.at(std::size_t(*seat)).actor, record_.game, moves_};
}

const RoomPlayer& GameReferee::PlayerAt(Seat seat) const
{
    const RoomPlayer& seated = seats_.at(std::size_t(seat));
    // The room's entry has the current properties; the copy from the scene's opening stands in for
    // a player who has gone. The reference points into one of the two, so do not hold it across a
    // change to either.
    const RoomPlayer* present = room_.Player(seated.actor);
    return present ? *present : seated;
}

void GameReferee::StartScene()
{
    // A scene that opens while a game runs belongs to a master who has gone elsewhere; the others play on.
    if (running_)
        return;
    const ZarnRoomProperty settings = SettingsOf(room_.properties);
    // The order of the players at this moment fixes the seats: the index in this copy is the seat
    // number used everywhere else.
    seats_ = room_.players;
    // With the wrong number of players or another variant the scene counts as over at once, and
    // its events are passed by.
    sceneOver_ = seats_.size() != SeatCount || !IsFivePlayer(settings.Variante);
    Restart();
    lifebuoys_.clear();
    mutes_.clear();
    partita_ = {};
    partita_.variante = settings.Variante;
    partita_.opzioni = settings.Impostazioni;
}

void GameReferee::Deal(Seat)
{
    // Variant and options are those read when the scene opened, while the mode is read from the
    // room as the deal arrives.
    Open(partita_.variante, SettingsOf(room_.properties).Modalita, partita_.opzioni);
}

void GameReferee::End(GameEnding ending, std::optional<Seat> leaver)
{
    // Set even when no game runs: a cancellation before the deal closes the scene and reports
    // nothing.
    sceneOver_ = true;
    if (!running_)
        return;
    // Cleared before the report, so Running() already answers null while the recorder handles
    // Ended.
    running_ = false;
    record_.ending = ending;
    record_.bid = partita_.chiamataAttuale;
    for (const Seat seat : AllSeats) {
        GameSeat& record = record_.seats[std::size_t(seat)];
        const Giocatore& giocatore = partita_[seat];
        record.role = giocatore.ruolo;
        record.points = giocatore.punti;
        switch (ending) {
        case GameEnding::Result:
            record.outcome = HoVinto(partita_, seat) ? SeatOutcome::Won : SeatOutcome::Lost;
            record.stakes = Poste(partita_, seat);
            // The winning caller gets 2, any other winner 1 and a loser 0.
            record.cashBacks = HoVinto(partita_, seat) ? (seat == partita_.chiamante ? 2 : 1) : 0;
            break;
        case GameEnding::Refund:
            // A game called off before the auction opened has no entries to give back.
            record.outcome = record_.entryPaid ? SeatOutcome::Refunded : SeatOutcome::None;
            break;
        case GameEnding::Abandonment:
            // Without a leaver the optional is empty and equals no seat.
            record.outcome = seat == leaver ? SeatOutcome::Left : SeatOutcome::WonByAbandonment;
            record.stakes = seat == leaver ? 0 : PosteAbbandono(partita_, seat);
            break;
        default:
            record.outcome = seat == leaver ? SeatOutcome::Left : SeatOutcome::None;
            break;
        }
    }
    if (leaver)
        record_.leavers.append(seats_.at(std::size_t(*leaver)).userId);
    recorder_.Ended(record_);
}

} // namespace zarn::server
