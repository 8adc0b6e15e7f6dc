#include "server/rooms/duel_referee.h"

#include "core/records/room_model.h"
#include "rules/duel/briscola_events.h"

namespace zarn::server {
namespace {

constexpr std::size_t DuelSeats = 2;

SeatOutcome OutcomeOf(EsitoBriscola esito)
{
    switch (esito) {
    case EsitoBriscola::Vittoria:
        return SeatOutcome::Won;
    case EsitoBriscola::Sconfitta:
        return SeatOutcome::Lost;
    case EsitoBriscola::Pareggio:
        return SeatOutcome::Drawn;
    default:
        return SeatOutcome::None;
    }
}

GameEnding Recorded(DuelEnding ending)
{
    switch (ending) {
    case DuelEnding::Result:
        return GameEnding::Result;
    case DuelEnding::Refund:
        return GameEnding::Refund;
    case DuelEnding::Abandonment:
        return GameEnding::Abandonment;
    case DuelEnding::Suspended:
        return GameEnding::Suspended;
    }
    return GameEnding::Result;
}

} // namespace

void DuelReferee::Relayed(const RoomEvent& event, bool cached)
{
    // The master opens each leg, and both clients then number their events afresh.
    if (event.Is(MatchEvent::LoadMatch) && event.fromMaster && cached)
        return StartLeg(event);

    // The clients' own filter: only cached events in the stream's range, each sender's numbers one after another.
    if (!InSitting())
        return;
    if (earlyOpener_ && cached)
        sinceEarly_.push_back(event);
    const BriscolaMatch::Phase before = match_->GetPhase();
    const bool wasRunning = match_->Running();
    const std::optional<Seat> seat = Accept(event, cached);
    if (!seat || !Dispatch(event, *seat))
        return;
    // What the last leg's stream still takes is played by a client that never opened the early leg.
    earlyOpener_.reset();
    sinceEarly_.clear();
    Keep(*seat, event, running_);
    // A leg or a match has ended, perhaps by a forfeit between legs: what was chosen before no longer holds.
    if ((before != BriscolaMatch::Phase::Stopped && match_->GetPhase() == BriscolaMatch::Phase::Stopped) ||
        (wasRunning && !match_->Running()))
        goesOn_ = {};
    EndIfOver(before);
}

void DuelReferee::GoesOn(const RoomPlayer& player)
{
    if (const std::optional<Seat> seat = SeatOf(player.actor); seat && InSitting())
        goesOn_[*seat] = true;
}

void DuelReferee::OpenedLeg(const RoomPlayer& player)
{
    // His client opens a leg only on a master's announcement that reached it after his choice to go on, and raises
    // this flag then; a choice given after the announcement reached it waits for the next one.
    const std::optional<Seat> seat = SeatOf(player.actor);
    if (seat && earlyOpener_ && *seat == Opponent(*earlyOpener_) && InSitting() && goesOn_[*seat])
        OpenEarlyLeg();
}

void DuelReferee::OpenEarlyLeg()
{
    const std::optional<BySeat<int>> punti = match_->StartLeg(true);
    earlyOpener_.reset();
    std::vector<RoomEvent> since = std::exchange(sinceEarly_, {});
    if (!punti)
        return;
    goesOn_ = {};
    punti_ = *punti;
    Restart();
    deal_.reset();
    for (const RoomEvent& event : since)
        Relayed(event, true);
}

void DuelReferee::Departed(const RoomPlayer& player)
{
    const std::optional<Seat> seat = SeatOf(player.actor);
    if (!InSitting() || !seat)
        return;
    earlyOpener_.reset();
    sinceEarly_.clear();
    const BriscolaMatch::Phase before = match_->GetPhase();
    match_->Departed(*seat, player.Flag(PlayerKey::Cauzione));
    EndIfOver(before);
}

template <class Event>
bool DuelReferee::Take(const RoomEvent& event, Seat seat)
{
    using Phase = BriscolaMatch::Phase;
    const auto payload = DecodeWhole<Event>(event.payload);
    if (!payload)
        return false;
    if constexpr (std::is_same_v<Event, eventi::NuovaPartita>) {
        std::optional<BriscolaDeal> deal = match_->NuovaPartita(*payload, event.fromMaster);
        if (!deal)
            return false;
        deal_ = std::move(deal);
        while (deal_->Draw()) {
        }
        if (!running_)
            Deal();
        record_.legs.push_back({.manche = match_->Manche(), .points = {punti_[Seat(0)], punti_[Seat(1)]}});
        recorder_.Progressed(record_);
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::EndDividiCarte>) {
        return match_->EndDividiCarte(seat);
    } else if constexpr (std::is_same_v<Event, eventi::StartVariante>) {
        const FeeStep step = match_->StartVariante(seat, event.fromMaster);
        if (step == FeeStep::TakesEntry && !std::exchange(record_.entryPaid, true))
            recorder_.Paid(record_);
        return step != FeeStep::Refused;
    } else if constexpr (std::is_same_v<Event, eventi::TiraCarta>) {
        const auto slot = DeckSlot(payload->INDICEPOSIZIONEMAZZO);
        if (Seat(payload->IDPLAYER) != seat || match_->GetPhase() != Phase::Playing ||
            payload->NUMEROMANO != deal_->ManoAttuale() || !deal_->MayPlay(seat, slot))
            return false;
        deal_->Play(slot);
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::RaccogliCarte>) {
        if (Seat(payload->IDPRENDE) != seat || match_->GetPhase() != Phase::Playing ||
            !deal_->MayTake(seat, payload->MANO, payload->PUNTI))
            return false;
        deal_->Take();
        punti_[seat] += payload->PUNTI;
        while (deal_->Draw()) {
        }
        if (deal_->IsOver() && match_->EndLeg(punti_))
            EndLeg(Phase::Playing, GameEnding::Result);
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::Forfait>) {
        const Phase before = match_->GetPhase();
        if (Seat(payload->IDPLAYER) != seat || !match_->Forfait(seat))
            return false;
        record_.legs.back().forfeit = int(seat);
        EndLeg(before, GameEnding::Result);
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::ConfermaSalvagente> ||
                         std::is_same_v<Event, eventi::AnnullaSalvagente>) {
        return Seat(payload->IDPLAYER) == seat &&
               match_->SetSalvagente(seat, std::is_same_v<Event, eventi::ConfermaSalvagente>);
    } else if constexpr (std::is_same_v<Event, eventi::AnnullaPartita>) {
        return match_->AnnullaPartita(PowersOf(seats_.at(std::size_t(seat))).Annulla_Partita);
    } else if constexpr (std::is_same_v<Event, eventi::MessaggioPrivato>) {
        return PowersOf(seats_.at(std::size_t(seat))).Messaggio_Privato;
    } else if constexpr (std::is_same_v<Event, eventi::BannaGiocatore>) {
        return PowersOf(seats_.at(std::size_t(seat))).Banna_Giocatore;
    } else {
        // Inert, but the clients keep their place in the order.
        return true;
    }
}

bool DuelReferee::Dispatch(const RoomEvent& event, Seat seat)
{
    using enum MatchEvent;
    switch (MatchEvent(event.code)) {
    case GiocatorePronto:
        return Take<eventi::GiocatorePronto>(event, seat);
    case NextPlayer:
        return Take<eventi::NextPlayer>(event, seat);
    case NuovaPartita:
        return Take<eventi::NuovaPartita>(event, seat);
    case EndDividiCarte:
        return Take<eventi::EndDividiCarte>(event, seat);
    case StartVariante:
        return Take<eventi::StartVariante>(event, seat);
    case TiraCarta:
        return Take<eventi::TiraCarta>(event, seat);
    case RaccogliCarte:
        return Take<eventi::RaccogliCarte>(event, seat);
    case ConfermaSalvagente:
        return Take<eventi::ConfermaSalvagente>(event, seat);
    case AnnullaSalvagente:
        return Take<eventi::AnnullaSalvagente>(event, seat);
    case Forfait:
        return Take<eventi::Forfait>(event, seat);
    case AnnullaPartita:
        return Take<eventi::AnnullaPartita>(event, seat);
    case MessaggioPrivato:
        return Take<eventi::MessaggioPrivato>(event, seat);
    case BannaGiocatore:
        return Take<eventi::BannaGiocatore>(event, seat);
    default:
        return false;
    }
}

void DuelReferee::StartLeg(const RoomEvent& load)
{
    if (!InSitting()) {
        const ZarnRoomProperty settings = SettingsOf(room_.properties);
        if (settings.Variante != VarianteGioco::Briscola || room_.players.size() != DuelSeats)
            return;
        // A new scene: a new score, and its first leg.
        seats_ = room_.players;
        match_.emplace(settings.Impostazioni.Veloce);
    }
    // A leg is opened only between deals, as the master's clients do it, and a further one only for a player who has
    // said in the room that he goes on since the last leg or match ended, as his own client's end screen takes it.
    const std::optional<Seat> master = SeatOf(load.sender);
    const RoomPlayer* other = master ? room_.Player(seats_.at(std::size_t(Opponent(*master))).actor) : nullptr;
    const bool goesOn = other && GoesOnBy(*other) && goesOn_[Opponent(*master)];
    earlyOpener_.reset();
    sinceEarly_.clear();
    const std::optional<BySeat<int>> punti = match_->StartLeg(goesOn);
    if (!punti) {
        // Announced before the other's choice reached the room: it holds if his client shows that it opened it.
        if (master && other && match_->GetPhase() == BriscolaMatch::Phase::Stopped)
            earlyOpener_ = *master;
        return;
    }
    goesOn_ = {};
    punti_ = *punti;
    Restart();
    deal_.reset();
}

void DuelReferee::Deal()
{
    const ZarnRoomProperty settings = SettingsOf(room_.properties);
    Open(settings.Variante, settings.Modalita, settings.Impostazioni);
}

void DuelReferee::EndLeg(BriscolaMatch::Phase before, GameEnding ending)
{
    // Between legs the last one in the record has ended already.
    using Phase = BriscolaMatch::Phase;
    if ((before == Phase::Dealing || before == Phase::Playing) && !record_.legs.empty()) {
        GameLeg& leg = record_.legs.back();
        leg.ending = ending;
        leg.points = {punti_[Seat(0)], punti_[Seat(1)]};
        for (const Seat seat : BothSeats) {
            if (match_->Salvagente().IsStanding(seat))
                leg.lifebuoys.push_back(int(seat));
        }
    }
    if (running_)
        recorder_.Progressed(record_);
}

void DuelReferee::EndIfOver(BriscolaMatch::Phase before)
{
    if (!running_ || match_->Running())
        return;
    const GameEnding ending = Recorded(match_->Ending().value_or(DuelEnding::Result));
    // A result closed its leg with its last take or forfeit.
    if (ending != GameEnding::Result)
        EndLeg(before, ending);
    running_ = false;
    record_.ending = ending;
    const std::optional<Seat> leaver = match_->Leaver();
    const BriscolaScore& score = match_->Score();
    for (const Seat seat : BothSeats) {
        GameSeat& record = record_.seats[std::size_t(seat)];
        record.points = score.Of(seat).Totali.value_or(punti_[seat]);
        switch (ending) {
        case GameEnding::Result:
            record.outcome = OutcomeOf(score.EsitoOf(seat));
            record.stakes = record.outcome == SeatOutcome::Won ? 1 : record.outcome == SeatOutcome::Lost ? -1 : 0;
            record.cashBacks = record.outcome == SeatOutcome::Won ? 1 : 0;
            break;
        case GameEnding::Refund:
            record.outcome = record_.entryPaid ? SeatOutcome::Refunded : SeatOutcome::None;
            break;
        case GameEnding::Abandonment:
            record.outcome = seat == leaver ? SeatOutcome::Left : SeatOutcome::WonByAbandonment;
            record.stakes = seat == leaver ? 0 : 1;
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
