#include "duel/table/briscola_match_manager.h"

#include "core/dialogs/dialog_screens.h"
#include "duel/results/briscola_notices.h"
#include "lobby/tables/table_rules.h"
#include "match/table/moderator_screens.h"
#include "match/table/table_snapshot.h"

namespace zarn {
namespace {

/// A seat as the shared seat view draws it, with what only this table shows.
struct BriscolaSeatRow : SeatOnTable {
    /// Empty at a table that hides the points.
    std::optional<int> PuntiPresi;
    bool HasWritten = false;
};
BOOST_DESCRIBE_STRUCT(BriscolaSeatRow, (SeatOnTable), (PuntiPresi, HasWritten))

BySeat<RoomPlayer> SeatedIn(const Room& room)
{
    BySeat<RoomPlayer> players;
    std::copy_n(room.players.begin(), std::min(room.players.size(), players.values.size()), players.values.begin());
    return players;
}

} // namespace

BriscolaMatchManager::BriscolaMatchManager(Duel& duel)
    : Screen(duel.core.navigator), duel_(duel), core_(duel.core), rooms_(duel.lobby.rooms), room_(rooms_.CurrentRoom()),
      table_(SettingsOf(room_.properties)), players_(SeatedIn(room_)),
      myId_(SeatOf(rooms_.LocalActor()).value_or(Seat(0))), match_(table_.Impostazioni.Veloce),
      tavolo_(this, core_, match_, myId_, table_.Impostazioni.IsScoperta),
      entry_(core_.cloud, core_.statistics, table_.Impostazioni)
{}

void BriscolaMatchManager::Start()
{
    const auto seatOf = [this](int actor) { return int(SeatOf(actor).value_or(Seat(-1))); };
    Embed("Table/Voice");
    Embed(ChatSetup::Slot, ChatSetup{seatOf, std::bind_front(&ChatBalloons::Show, &balloons_)});
    if (room_.PlayerCount() != 2)
        return After(0, [this] { navigator.LoadScene("Salotto"); });

    Listen(balloons_, &ChatBalloons::changed, &Screen::changed);
    Listen(tavolo_, &BriscolaTavolo::changed, &Screen::changed);
    const auto send = [this](const auto& event) { stream_->SendEventoWithCache(event); };
    Listen(tavolo_, &BriscolaTavolo::dealt, [send] { send(eventi::EndDividiCarte{}); });
    Listen(tavolo_, &BriscolaTavolo::played, [send](const eventi::TiraCarta& play) { send(play); });
    Listen(tavolo_, &BriscolaTavolo::took, [send](const eventi::RaccogliCarte& take) { send(take); });
    Listen(tavolo_, &BriscolaTavolo::manoStarted,
           [this] { rooms_.SetRoomProperties(RoomChange(EnumRoomPropery::ManoView, tavolo_.ManoAttuale())); });
    Listen(tavolo_, &BriscolaTavolo::finished, [this] {
        if (match_.EndLeg(tavolo_.Punti()))
            ShowFinePartita(false);
    });
    ListenToRoom();
    Inizializza(true);
}

void BriscolaMatchManager::Leave()
{
    // A player who leaves before his forfeit has come back has lost all the same: the opponent has it.
    if (leg_.forfaitSent)
        entry_.Settle(Ref(), EsitoBriscola::Sconfitta);
    // A leaving that sends the opponent back to the waiting room, such as one during the deal of the return leg, costs
    // nobody anything, unless it reached the room after the fee step that it had not yet heard of.
    if (match_.Departed(myId_, match_.DirittoVersato()) == DuelEnding::Suspended)
        entry_.LeaveBeforeFeeStep(Ref());
    else
        AbandonEntry();
}

void BriscolaMatchManager::AbandonEntry()
{
    // A match that a restart of the server broke off is refunded, and shown as any refund is; its table is gone, so
    // the player stays where he is.
    Navigator& shown = navigator;
    entry_.Abandon(Ref()).Then(&core_.cloud, [&shown, refund = entry_.Diritto()](const Uscita& uscita) {
        if (uscita.Esito != u"Interrupted")
            return;
        shown.Open<BriscolaRimborsoManager>({refund, [&shown] {
                                                 if (auto* panel = shown.Popup<BriscolaRimborsoManager>())
                                                     panel->Close();
                                             }});
    });
}

void BriscolaMatchManager::ListenToRoom()
{
    Listen(rooms_, &RoomClient::PlayerPropertiesChanged, &BriscolaMatchManager::Lead);
    Listen(rooms_, &RoomClient::MasterClientSwitched, &BriscolaMatchManager::Lead);
    Listen(rooms_, &RoomClient::JoinedRoom, &BriscolaMatchManager::Lead);
    Listen(rooms_, &RoomClient::PlayerEntered, &Screen::changed);
    Listen(rooms_, &RoomClient::PlayerLeft, [this](const RoomPlayer& player) {
        emit changed();
        if (!player.inactive && SeatOf(player.actor))
            stream_->InOrder([this, player] { OnOpponentGone(player); });
    });
    Listen(rooms_, &RoomClient::EventReceived, [this](const RoomEvent& event) {
        const auto* endScreen = navigator.Popup<EndMatchBriscola>();
        if (event.Is(MatchEvent::LoadMatch) && event.fromMaster && endScreen)
            Inizializza(endScreen->Continua());
    });
    Listen(rooms_, &RoomClient::JoinRoomFailed, [this] {
        // The seat is gone: what it costs is settled now, not when the notice is closed. A forfeit that had not come
        // back either reached the opponent, who is paid by his own win, or did not, and he charges the abandonment:
        // paying the loss as well would charge twice.
        leg_.forfaitSent = false;
        Leave();
        EndSitting();
        core_.dialogs.TimeOut();
    });
    // A player who reconnects to the lobby instead of his table has given it up.
    Listen(rooms_, &RoomClient::JoinedLobby, [this] {
        if (!navigator.Popup<TimeOutManager>())
            LeaveBriscolaTable(duel_.lobby);
    });
}

std::optional<Seat> BriscolaMatchManager::SeatOf(int actor) const
{
    for (const Seat seat : BothSeats) {
        if (players_[seat].actor == actor)
            return seat;
    }
    return std::nullopt;
}

QVariant BriscolaMatchManager::SeatForView(Seat seat) const
{
    const RoomPlayer& player = players_[seat];
    const RoomPlayer* present = room_.Player(player.actor);
    BriscolaSeatRow row;
    row.PlayFabId = player.userId;
    row.Name = player.nickName;
    row.Avatar = AvatarOf(player);
    row.Premium = ProfiloOf(player).premium;
    row.Inactive = present && present->inactive;
    row.Acting = tavolo_.Turn() == seat;
    row.Dealer = tavolo_.Deal() && tavolo_.Deal()->Dealer() == seat;
    row.Salvagente = match_.Salvagente().IsStanding(seat);
    row.Balloon = balloons_.Of(player.actor);
    if (table_.Impostazioni.MostraPunti)
        row.PuntiPresi = tavolo_.Punti()[seat];
    row.HasWritten = !ChatInviata(seat).isEmpty();
    return ToVariant(row);
}

RisultatoPlayer BriscolaMatchManager::RisultatoOf(Seat seat) const
{
    const RoomPlayer& player = players_[seat];
    return {player.userId, player.nickName, AvatarOf(player), match_.Score().Of(seat)};
}

void BriscolaMatchManager::Inizializza(bool otherGoesOn)
{
    const std::optional<BySeat<int>> punti = match_.StartLeg(otherGoesOn);
    if (!punti)
        return;
    if (auto* endScreen = navigator.Popup<EndMatchBriscola>())
        endScreen->Close();
    leg_ = {};
    rooms_.ClearEventCache();
    OpenStream();
    tavolo_.Inizializza(*punti);
    PublishInGame();
    if (rooms_.IsMasterClient()) {
        rooms_.RaiseEvent(MatchEvent::LoadMatch, {}, Receivers::Others, Caching::AddToRoomCache);
        rooms_.SetPlayerTtl(core_.title.DefaultServer.PlayerTTLGame);
        rooms_.SetOpen(false);
    }
}

void BriscolaMatchManager::PublishInGame()
{
    rooms_.SetPlayerProperties(InGameProperties());
}

/// Takes the step that is the master's to take, if there is one. A new master carries on where the old one stopped.
void BriscolaMatchManager::Lead()
{
    using Phase = BriscolaMatch::Phase;
    if (!rooms_.IsMasterClient() || match_.SittingOver())
        return;
    const Phase phase = match_.GetPhase();
    if (phase == Phase::Waiting && room_.CountFlag(PlayerKey::InGame) == 2) {
        if (!std::exchange(leg_.dealRaised, true))
            MasterStartGame();
    } else if (phase == Phase::Dealing && match_.ConCarte(Seat(0)) && match_.ConCarte(Seat(1))) {
        if (!std::exchange(leg_.startRaised, true))
            stream_->SendEventoWithCache(eventi::StartVariante{});
    } else if (phase == Phase::Stopped && BothGoOn()) {
        Inizializza(true);
    }
}

/// A former master whose link was cut just as he opened the next leg comes back showing only that his client opened it:
/// his choice to go on, and the opening itself, were lost with the link, and the table would wait for them for good.
bool BriscolaMatchManager::BothGoOn() const
{
    const RoomPlayer* self = room_.Player(rooms_.LocalActor());
    const RoomPlayer* other = room_.Player(players_[Opponent(myId_)].actor);
    return self && other && self->Flag(PlayerKey::Continua) &&
           (other->Flag(PlayerKey::Continua) || (other->Flag(PlayerKey::InGame) && !leg_.otherInGameAtEnd));
}

void BriscolaMatchManager::MasterStartGame()
{
    rooms_.ClearEventCache();
    const int dealer = core_.platform.random.Between(0, 1);
    const DeckOrder deck = shuffler_.GetRandomSequenza(CarteNelMazzo, Clock().WallClock());

    json::object changes = RoomChange(EnumRoomPropery::ManoView, -1);
    MergeProperties(changes, RoomChange(EnumRoomPropery::IdMatch, ++duel_.IdMatch));
    rooms_.SetRoomProperties(changes);
    stream_->SendEventoWithCache(eventi::NuovaPartita{dealer, CardsToString(deck)});
}

void BriscolaMatchManager::ShowFinePartita(bool rinuncia)
{
    // A forfeit can overtake the end of a first leg, and what the player chose there does not hold for a new match.
    if (auto* earlier = navigator.Popup<EndMatchBriscola>())
        earlier->Close();
    rooms_.SetPlayerProperties({{PlayerKey::Continua, false}});
    const RoomPlayer* other = room_.Player(players_[Opponent(myId_)].actor);
    leg_.otherInGameAtEnd = other && other->Flag(PlayerKey::InGame);
    tavolo_.StopGame();

    const OpzioniTavoloModel& options = table_.Impostazioni;
    RisultatoBriscola risultato{match_.Manche(), match_.Score().EsitoOf(myId_), rinuncia, RisultatoOf(myId_),
                                RisultatoOf(Opponent(myId_))};
    if (risultato.Esito == EsitoBriscola::Vittoria) {
        risultato.Gemme = options.CashBackGemme;
        risultato.Chips = options.PostaChips;
        core_.sounds.Play("win");
    } else if (risultato.Esito == EsitoBriscola::Sconfitta) {
        core_.sounds.Play("loss");
    }
    entry_.Settle(Ref(), risultato.Esito);
    navigator.Open<EndMatchBriscola>({risultato, options});
    duel_.economy.interstitial.Show();
}

void BriscolaMatchManager::AnnullaPartita()
{
    EndSitting();
    ReopenRoom();
    entry_.Rimborsa(Ref());
    navigator.Open<BriscolaRimborsoManager>({entry_.Diritto()});
}

void BriscolaMatchManager::OnOpponentGone(const RoomPlayer& leaver)
{
    // He may have left a match that has ended for him and is only still being shown here.
    CatchUp();
    const std::optional<Seat> seat = SeatOf(leaver.actor);
    if (match_.SittingOver() || !seat)
        return;
    const bool legEnded = match_.GetPhase() == BriscolaMatch::Phase::Stopped;
    const std::optional<DuelEnding> ending = match_.Departed(*seat, leaver.Flag(PlayerKey::Cauzione));
    if (!ending && legEnded) {
        LeaveBriscolaTable(duel_.lobby);
    } else if (ending == DuelEnding::Abandonment) {
        ShowAbbandono();
    } else {
        entry_.Rimborsa(Ref());
        ReopenRoom();
        navigator.LoadScene("Salotto");
    }
}

void BriscolaMatchManager::ShowAbbandono()
{
    EndSitting();
    const RisultatoPlayer leaver = RisultatoOf(Opponent(myId_));
    const int gemme = entry_.Diritto().Gemme;
    entry_.WinByAbandonment(Ref());
    if (rooms_.IsMasterClient())
        core_.cloud.VersaCauzionePerAbbandono(Ref(), {leaver.PlayFabId, leaver.DisplayName}, gemme);
    navigator.Open<AbbandonoBriscolaManager>({leaver, {gemme, table_.Impostazioni.PostaChips}});
}

void BriscolaMatchManager::EndSitting()
{
    tavolo_.StopGame();
    if (auto* endScreen = navigator.Popup<EndMatchBriscola>())
        endScreen->Close();
}

void BriscolaMatchManager::ReopenRoom()
{
    rooms_.ClearEventCache();
    rooms_.SetOpen(true);
}

void BriscolaMatchManager::OnClickRinuncia()
{
    if (!MayForfeit())
        return;
    // The forfeit counts where it falls in the order of events, as on the other client: an earlier forfeit, the last
    // take or a cancellation may come first.
    core_.dialogs.Confirm("DICHIARA FORFAIT", "Desideri Rinunciare?", stream_.get(), [this] {
        if (!MayForfeit())
            return;
        leg_.forfaitSent = true;
        stream_->SendEventoWithCache(eventi::Forfait{int(myId_)});
        emit changed();
    });
}

void BriscolaMatchManager::OnCLickSalvagente()
{
    if (!MayRequestSalvagente())
        return;
    if (core_.player.Poteri.Annulla_Partita) {
        return core_.dialogs.Confirm("Confermi", "Annulla La Partita?", stream_.get(),
                                     [this] { stream_->SendEventoWithCache(eventi::AnnullaPartita{}); });
    }
    const QString title = QString("Salvagente %1/%2")
                              .arg(match_.Salvagente().CountSalvagenti())
                              .arg(BriscolaSalvagenteManager::PerSitting);
    core_.dialogs.Confirm(title, "Richiedi Salvagente?", stream_.get(), [this] {
        if (!MayRequestSalvagente())
            return;
        match_.RequestSalvagente();
        stream_->SendEventoWithCache(eventi::ConfermaSalvagente{int(myId_)});
        emit changed();
    });
}

void BriscolaMatchManager::OnSendAnnullaSalvagente()
{
    if (!MayWithdrawSalvagente())
        return;
    match_.WithdrawSalvagente();
    stream_->SendEventoWithCache(eventi::AnnullaSalvagente{int(myId_)});
    emit changed();
}

void BriscolaMatchManager::OnClickSegnala()
{
    const RoomPlayer& opponent = players_[Opponent(myId_)];
    if (!MayReport(core_) || ChatInviata(Opponent(myId_)).isEmpty())
        return;
    AskReport(core_, this, {opponent.userId, opponent.nickName}, "sia", [this](const PlayerRef& reported) {
        core_.web.SegnalaGiocatore(room_.name, duel_.IdMatch, reported, ";" + ChatInviata(Opponent(myId_)));
    });
}

void BriscolaMatchManager::OnClickSpia()
{
    if (!Spia())
        return;
    if (auto* open = navigator.Popup<SpiaPanelManager>())
        open->Close();
    std::vector<Carta> cards;
    if (const std::optional<BriscolaDeal>& deal = tavolo_.Deal()) {
        for (const DeckSlot slot : deal->Hand(Opponent(myId_)))
            cards.push_back(deal->At(slot));
    }
    navigator.Open<SpiaPanelManager>({players_[Opponent(myId_)].nickName, cards});
}

void BriscolaMatchManager::Back()
{
    if (Chat()->PanelOpen())
        Chat()->HideChat();
    else if (MayForfeit())
        OnClickRinuncia();
    else if (!leg_.forfaitSent && !tavolo_.IsEnding())
        AskToLeaveBriscolaTable(duel_.lobby, stream_.get());
}

} // namespace zarn
