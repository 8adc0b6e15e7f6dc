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

} // namespace

void DuelReferee::Relayed(const RoomEvent& event, bool cached)
{
    // The master opens each leg, and both clients then number their events afresh.
    if (event.Is(MatchEvent::LoadMatch) && event.fromMaster && cached)
        return StartLeg();

    // The clients' own filter: only cached events in the stream's range, each sender's numbers one after another.
    if (sittingOver_)
        return;
    const std::optional<Seat> seat = Accept(event, cached);
    if (!seat || !Dispatch(event, *seat))
        return;
    Keep(*seat, event, running_);
    if (due_)
        End(*std::exchange(due_, std::nullopt));
}

void DuelReferee::Departed(const RoomPlayer& player)
{
    const std::optional<Seat> seat = SeatOf(player.actor);
    if (sittingOver_ || !seat)
        return;
    sittingOver_ = true;
    if (!running_)
        return;
    // After a first leg, or once both clients have taken this leg's fee step, the one who stays wins; before that both
    // go back to the waiting room with their entries.
    const bool started =
        AtStake() && (phase_ == Phase::Stopped || (dirittoVersato_ && player.Flag(PlayerKey::Cauzione)));
    End(started ? GameEnding::Abandonment : GameEnding::Suspended, seat);
}

template <class Event>
bool DuelReferee::Take(const RoomEvent& event, Seat seat)
{
    const auto payload = DecodeWhole<Event>(event.payload);
    if (!payload)
        return false;
    if constexpr (std::is_same_v<Event, eventi::NuovaPartita>) {
        const std::optional<DeckOrder> deck = DeckOrderFromString(payload->MAZZO, CarteNelMazzo);
        if (!event.fromMaster || (payload->DEALER != 0 && payload->DEALER != 1) || !deck || phase_ != Phase::Waiting)
            return false;
        phase_ = Phase::Dealing;
        deal_.emplace(*deck, Seat(payload->DEALER));
        while (deal_->Draw()) {
        }
        if (!running_)
            Deal();
        record_.legs.push_back({.manche = score_->Manche(), .points = {punti_[Seat(0)], punti_[Seat(1)]}});
        recorder_.Progressed(record_);
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::EndDividiCarte>) {
        return !std::exchange(conCarte_[seat], true);
    } else if constexpr (std::is_same_v<Event, eventi::StartVariante>) {
        // The master raises it once both clients have shown the deal. The other client takes it only once its own
        // deal has been shown, which it says at once; the master's own word is his to keep.
        if (!event.fromMaster || phase_ != Phase::Dealing || !conCarte_[Opponent(seat)])
            return false;
        phase_ = Phase::Playing;
        dirittoVersato_ = true;
        if (score_->Manche() != TipoManche::Ritorno && !std::exchange(record_.entryPaid, true))
            recorder_.Paid(record_);
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::TiraCarta>) {
        const auto slot = DeckSlot(payload->INDICEPOSIZIONEMAZZO);
        if (Seat(payload->IDPLAYER) != seat || phase_ != Phase::Playing ||
            payload->NUMEROMANO != deal_->ManoAttuale() || !deal_->MayPlay(seat, slot))
            return false;
        deal_->Play(slot);
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::RaccogliCarte>) {
        if (Seat(payload->IDPRENDE) != seat || phase_ != Phase::Playing ||
            !deal_->MayTake(seat, payload->MANO, payload->PUNTI))
            return false;
        deal_->Take();
        punti_[seat] += payload->PUNTI;
        while (deal_->Draw()) {
        }
        if (deal_->IsOver()) {
            score_->EndManche(punti_);
            EndLeg(GameEnding::Result);
            if (score_->Manche() != TipoManche::Andata)
                due_ = GameEnding::Result;
        }
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::Forfait>) {
        if (Seat(payload->IDPLAYER) != seat || !AtStake())
            return false;
        score_->Forfait(seat);
        record_.legs.back().forfeit = int(seat);
        EndLeg(GameEnding::Result);
        due_ = GameEnding::Result;
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::ConfermaSalvagente> ||
                         std::is_same_v<Event, eventi::AnnullaSalvagente>) {
        if (Seat(payload->IDPLAYER) != seat || !AtStake())
            return false;
        salvagente_.SetStanding(seat, std::is_same_v<Event, eventi::ConfermaSalvagente>);
        if (salvagente_.BothAgree())
            due_ = GameEnding::Refund;
        return true;
    } else if constexpr (std::is_same_v<Event, eventi::AnnullaPartita>) {
        if (!PowersOf(seats_.at(std::size_t(seat))).Annulla_Partita || !AtStake())
            return false;
        due_ = GameEnding::Refund;
        return true;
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

void DuelReferee::StartLeg()
{
    // A leg is opened only between deals, as the master's clients do it.
    if (!sittingOver_ && phase_ != Phase::Stopped)
        return;
    if (sittingOver_) {
        const ZarnRoomProperty settings = SettingsOf(room_.properties);
        if (settings.Variante != VarianteGioco::Briscola || room_.players.size() != DuelSeats)
            return;
        // A new scene: a new score, and its first leg.
        seats_ = room_.players;
        score_.emplace(settings.Impostazioni.Veloce);
        sittingOver_ = false;
    }
    punti_ = score_->NextManche();
    Restart();
    phase_ = Phase::Waiting;
    deal_.reset();
    conCarte_ = {};
    dirittoVersato_ = false;
    salvagente_.Inizializza();
}

void DuelReferee::Deal()
{
    const ZarnRoomProperty settings = SettingsOf(room_.properties);
    Open(settings.Variante, settings.Modalita, settings.Impostazioni);
}

void DuelReferee::EndLeg(GameEnding ending)
{
    // Between legs the last one in the record has ended already.
    if ((phase_ == Phase::Dealing || phase_ == Phase::Playing) && !record_.legs.empty()) {
        GameLeg& leg = record_.legs.back();
        leg.ending = ending;
        leg.points = {punti_[Seat(0)], punti_[Seat(1)]};
        for (const Seat seat : BothSeats) {
            if (salvagente_.IsStanding(seat))
                leg.lifebuoys.push_back(int(seat));
        }
    }
    phase_ = Phase::Stopped;
    if (running_)
        recorder_.Progressed(record_);
}

void DuelReferee::End(GameEnding ending, std::optional<Seat> leaver)
{
    if (ending != GameEnding::Result) {
        sittingOver_ = true;
        EndLeg(ending);
    }
    if (!running_)
        return;
    running_ = false;
    record_.ending = ending;
    for (const Seat seat : BothSeats) {
        GameSeat& record = record_.seats[std::size_t(seat)];
        record.points = score_->Of(seat).Totali.value_or(punti_[seat]);
        switch (ending) {
        case GameEnding::Result:
            record.outcome = OutcomeOf(score_->EsitoOf(seat));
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
