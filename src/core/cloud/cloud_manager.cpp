/*
 * Carries the player's currency movements to the game backend, the local counters and the web
 * ledger, and writes the player's own records. A backend movement goes out through Moving and Run
 * and comes back to Book, which moves the counters or marks them unsure. Plain and team entries
 * and refunds skip the backend and go through MoveLocally. ReadBalances later replaces unsure
 * counters, and the shared counts of open entries, movements and unsettled leaves decide when a
 * reading may start and be used. Each counted entry therefore needs a settlement, refund or leave
 * that closes it.
 */
#include "core/cloud/cloud_manager.h"

#include "core/core.h"
#include "core/records/dates.h"

namespace zarn {
namespace {

template <class... Terms>
int Sum(Terms... terms)
{
    // The terms are widened before they are added, so two amounts of 2,000,000,000 reach Saturated
    // as 4,000,000,000 instead of overflowing an int on the way.
    return Saturated((qint64(terms) + ...));
}

int Minus(int amount)
{
    // Negating the lowest int has no int result, so the sign is changed in 64 bits.
    return Saturated(-qint64(amount));
}

/// Outside a table the variant and the mode are empty.
template <class Enum>
QString NameOrEmpty(Enum value)
{
    return value == Enum::Null ? QString() : NameOf(value);
}

TableContext ContextOf(const MatchRef& match)
{
    return {NameOrEmpty(match.Variante), NameOrEmpty(match.Modalita), match.IdTavolo, match.IdMatch};
}

} // namespace

CloudManager::CloudManager(Core& core) : Owner(core.platform.scheduler), core_(core) {}

template <class Request>
Future<bool> CloudManager::Succeeds(const Request& request)
{
    // Keeps only success or failure and touches none of the movement counts, so a call that
    // changes a balance has to go through Moving instead.
    return core_.backend.Call(request).Then(this, [](const auto& result) { return bool(result); });
}

template <class Request>
Future<BackendResult<typename Request::Reply>> CloudManager::Run(const Request& call)
{
    // The first count falls again with the reply and the second only grows. ReadBalances needs
    // both: one shows a movement still under way, the other a movement that began and ended while
    // the balances were being read.
    ++movesOnTheirWay_;
    ++movesStarted_;
    return core_.backend.Call(call).Then(this, [this](const auto& result) {
        // The count falls before the caller's continuation gets the result, so Book no longer
        // finds its own movement on its way.
        --movesOnTheirWay_;
        return result;
    });
}

Future<BackendResult<FunctionReply>> CloudManager::Moving(const RunFunction& call)
{
    return Run(call);
}

Future<BackendResult<EmptyReply>> CloudManager::Moving(const AddVirtualCurrency& call)
{
    return Run(call);
}

void CloudManager::VersaDiritto(const MatchRef& match, int gemme, int chips)
{
    ++entriesOpen_;
    // An entry of 5 gems and 100 chips moves the counters by -5 and -100, and the ledger record
    // carries the same negative amounts.
    MoveLocally(match, "VERSA DIRITTO", {Minus(gemme), Minus(chips)});
}

void CloudManager::VersaDirittoTorneoTeam(const MatchRef& match, int gemme, int chips)
{
    ++entriesOpen_;
    MoveLocally(match, "VERSA DIRITTO TORNEO TEAM", {Minus(gemme), Minus(chips)});
}

void CloudManager::Rimborso(const MatchRef& match, int gemmeCauzione, int ingressoGemme, int ingressoChips, int gettoni)
{
    CloseEntry();
    // The refund reverses an entry that the backend was not told of, so it too stays on the
    // counters and in the ledger.
    MoveLocally(match, "RIMBORSO", {Sum(gemmeCauzione, ingressoGemme), ingressoChips, gettoni});
}

Future<bool> CloudManager::Vittoria(const MatchRef& match, int cauzioneGemme, int ingressoGemme, int cashBackGemme,
                                    int chipsVinte, int chipsIngresso, int gettoni)
{
    const int gemme = Sum(cauzioneGemme, ingressoGemme, cashBackGemme);
    // With an entry of 100 chips and a win of 180, the server is sent 80. The counters, which
    // already lost 100, gain the full 180 and so also end 80 up. For gems the deposit and entry
    // cancel out in the same way and only the cash back is sent.
    const RunFunction call{"VITTORIA_4104",
                           {{"Gemme", cashBackGemme}, {"Chips", Sum(chipsVinte, Minus(chipsIngresso))}},
                           core_.title.GeneratePlayStreamEvent.Vittoria};
    // The entry is closed as the call starts, not when it is answered: from then on
    // movesOnTheirWay_ keeps a reading of the balances back, and a failed call leaves no entry
    // open that would block the reading that follows.
    CloseEntry();
    return MoveAtTable(call, match, "VITTORIA", {gemme, chipsVinte, gettoni}, {gemme, chipsVinte});
}

Future<bool> CloudManager::Sconfitta(const MatchRef& match, int cauzioneGemme, int ingressoGemme, int chipsPerse,
                                     int ingressoChips)
{
    // The server still has to take the entry along with the loss. With 100 chips of entry and 50
    // lost it is sent 150, while the counters, 100 down already, drop by 50 more. The deposit goes
    // back to the counters and is not mentioned to the server.
    const RunFunction call{"SCONFITTA_4302",
                           {{"Gemme", ingressoGemme}, {"Chips", Sum(ingressoChips, chipsPerse)}},
                           core_.title.GeneratePlayStreamEvent.Sconfitta};
    CloseEntry();
    return MoveAtTable(call, match, "SCONFITTA", {cauzioneGemme, chipsPerse}, {cauzioneGemme, Minus(chipsPerse)});
}

Future<bool> CloudManager::VittoriaAbbandono(const MatchRef& match, int cauzioneGemme, int ingressoGemme,
                                             int chipsVinte, int chipsIngresso)
{
    const Amounts amounts{Sum(cauzioneGemme, ingressoGemme), chipsVinte};
    // Deposit and entry gems come back whole, so the net for the server is 0, although the
    // counters have to rise by both.
    const RunFunction call{"ABBANDONO_4104",
                           {{"Gemme", 0}, {"Chips", Sum(chipsVinte, Minus(chipsIngresso))}},
                           core_.title.GeneratePlayStreamEvent.Abbandono};
    CloseEntry();
    return MoveAtTable(call, match, "VITTORIA_ABBANDONO", amounts, amounts);
}

Future<bool> CloudManager::VersaCauzionePerAbbandono(const MatchRef& match, const PlayerRef& leaver, int cauzioneGemme)
{
    WriteEventDataModel event = NewEvent("PERDI PER ABBANDONO", {}, match);
    // NewEvent fills in this client's player and balances. The record is about the leaver, whose
    // balances are not known here, so the identity is replaced and the balances are cleared.
    event.PlayFabId = leaver.PlayFabId;
    event.DisplayName = leaver.DisplayName;
    event.Attuali = {};
    const RunFunction call{.Name = "CAUZIONE_ABBANDONO",
                           .Argument = {{"Player_PlayFabId", WriteJson(leaver.PlayFabId)}, {"Gemme", cauzioneGemme}},
                           .Table = ContextOf(match)};
    // The empty change keeps this player's own counters still when the call succeeds.
    return Move(call, event, {});
}

Future<bool> CloudManager::VersaDirittoTorneo(const MatchRef& match, int chips)
{
    const RunFunction call{
        "VERSA_DIRITTO_TORNEO_4104", {{"Chips", chips}}, core_.title.GeneratePlayStreamEvent.Diritto};
    // The server takes the fee itself when the auction opens, and gives it back itself from a game called off: until
    // the game is settled, the balances may hold a movement that the counters do not yet.
    ++entriesOpen_;
    return MoveAtTable(call, match, "VERSA DIRITTO TORNEO", {.Chips = chips}, {.Chips = Minus(chips)});
}

Future<bool> CloudManager::SalvagenteTorneo(const MatchRef& match, int chips)
{
    const RunFunction call{"SALVAGENTE_TORNEO_4104", {{"Chips", chips}}, core_.title.GeneratePlayStreamEvent.Rimborso};
    CloseEntry();
    return MoveAtTable(call, match, "SALVAGENTE TORNEO", {.Chips = chips}, {.Chips = chips});
}

Future<bool> CloudManager::VittoriaAbbandonoTorneo(const MatchRef& match)
{
    const RunFunction call{
        "VITTORIA_ABBANDONO_TORNEO_4104", {{"Chips", 0}}, core_.title.GeneratePlayStreamEvent.Abbandono};
    // No currency moves, but the entry counted by VersaDirittoTorneo must still be closed, or the
    // count would hold back the readings that Book schedules.
    CloseEntry();
    return MoveAtTable(call, match, "VITTORIA ABBANDONO TORNEO", {}, {});
}

Future<bool> CloudManager::RientraTorneo(VarianteGioco variante, int gemme)
{
    const RunFunction call{
        "RIENTRA_TORNEO_4104", {{"Gemme", gemme}}, core_.title.GeneratePlayStreamEvent.RientraTorneo};
    // Only the variant is given, so the table id is empty. Book then schedules no reading after a
    // failure, and the counters wait for a later reading.
    return MoveAtTable(call, {variante}, "RIENTRA TORNEO", {gemme}, {Minus(gemme)});
}

Future<bool> CloudManager::DirittoManche(VarianteGioco variante, int gemme)
{
    const RunFunction call{"DIRITTO_MANCHE_4302",
                           {{"Gemme", gemme}, {"Variante", WriteJson(NameOf(variante))}},
                           core_.title.GeneratePlayStreamEvent.FreeGemme};
    // The mode goes into the ledger record alone: Move, unlike MoveAtTable, does not fill in the
    // call's table.
    return Move(call, NewEvent("DIRITTO MANCHE", {gemme}, {variante, ModalitaGioco::TorneoTeam}), {Minus(gemme)});
}

Future<bool> CloudManager::PubblicaRisultatoTorneoTeam(VarianteGioco variante, const QString& teamPlayFabId, int punti)
{
    // Points are not a currency, so this call bypasses Book and posts nothing to the ledger.
    return Succeeds(RunFunction{
        "PUBBLICA_PUNTI_TORNEO_4302",
        {{"Variante", WriteJson(NameOf(variante))}, {"Punti", punti}, {"Team_PlayFabId", WriteJson(teamPlayFabId)}},
        core_.title.GeneratePlayStreamEvent.PubblicaPuntiTorneoTeam});
}

Future<bool> CloudManager::Ricompensa(const Amounts& amounts)
{
    const RunFunction call{.Name = "RICOMPENSA_4104",
                           .Argument = {{"Gemme", amounts.Gemme}, {"Chips", amounts.Chips}},
                           .GenerateEvent = core_.title.GeneratePlayStreamEvent.PremioGiornaliero,
                           .Tokens = amounts.Gettoni};
    return Move(call, NewEvent("RICOMPENSA", amounts), amounts);
}

Future<bool> CloudManager::PremioGiornaliero(const Amounts& amounts)
{
    const RunFunction call{.Name = "PREMIO_GIORNALIERO_4104",
                           .Argument = {{"Gemme", amounts.Gemme}, {"Chips", amounts.Chips}},
                           .GenerateEvent = core_.title.GeneratePlayStreamEvent.PremioGiornaliero,
                           .Tokens = amounts.Gettoni};
    return Move(call, NewEvent("PREMIO GIORNALIERO", amounts), amounts);
}

Future<bool> CloudManager::Acquisto(int gemme, const QString& receipt)
{
    const RunFunction call{.Name = "ACQUISTO_4104",
                           .Argument = {{"Gemme", gemme}},
                           .GenerateEvent = core_.title.GeneratePlayStreamEvent.Acquisto,
                           .Receipt = receipt};
    const WriteEventDataModel event = NewEvent("ACQUISTO", {gemme});
    return Moving(call).Then(this, [this, event](const BackendResult<FunctionReply>& result) {
        // The gems of a receipt that was granted in an earlier run are in the counter since the sign-in.
        const bool grantedBefore = result && result->Result == json::value(false);
        // A receipt granted before counts as success without Book, so no counter moves and no
        // event is posted. Otherwise the recorded amounts also serve as the change, because a
        // purchase is a credit.
        return grantedBefore || Book(bool(result), event, event.Movimento);
    });
}

Future<bool> CloudManager::CompraAvatar(int gemme)
{
    const RunFunction call{"COMPRA_AVATAR_4104", {{"Gemme", gemme}}, core_.title.GeneratePlayStreamEvent.Avatar};
    return Move(call, NewEvent("COMPRA AVATAR", {gemme}), {Minus(gemme)});
}

Future<bool> CloudManager::WinSolitario(int gemme)
{
    const RunFunction call{"WIN_SOLITARIO_4104", {{"Gemme", gemme}}, core_.title.GeneratePlayStreamEvent.WinSolitario};
    return Move(call, NewEvent("WIN SOLITARIO", {gemme}), {gemme});
}

Future<bool> CloudManager::FreeGemme(int gemme)
{
    const RunFunction call{"FREE_VIDEO_GEMME_4104", {{"Gemme", gemme}}, core_.title.GeneratePlayStreamEvent.FreeGemme};
    return Move(call, NewEvent("FREE GEMME", {gemme}), {gemme});
}

Future<bool> CloudManager::Spin(int chips)
{
    const RunFunction call{"SPIN_RUOTA_4104", {{"Chips", chips}}, core_.title.GeneratePlayStreamEvent.SpinRuota};
    // The server and the record get the stake as a positive number, and only the change carries
    // the sign.
    return Move(call, NewEvent("SPIN RUOTA", {.Chips = chips}), {.Chips = Minus(chips)});
}

Future<bool> CloudManager::WinRuota(int chips)
{
    const RunFunction call{"WIN_RUOTA_4104", {{"Chips", chips}}, core_.title.GeneratePlayStreamEvent.WinRuota};
    return Move(call, NewEvent("WIN RUOTA", {.Chips = chips}), {.Chips = chips});
}

Future<bool> CloudManager::AzzeraSegnalazione(int gemme)
{
    const RunFunction call{
        "AZZERA_SEGNALAZIONE", {{"Gemme", gemme}}, core_.title.GeneratePlayStreamEvent.AzzeraSegnalazione};
    return Move(call, NewEvent("SBLOCCA CHAT", {gemme}), {Minus(gemme)});
}

WriteEventDataModel CloudManager::NewEvent(const QString& titolo, const Amounts& amounts, const MatchRef& match) const
{
    const VirtualCurrencyGroupManager& counters = core_.currencies;
    return {.PlayFabId = core_.player.Id(),
            .DisplayName = core_.player.DisplayName,
            .Titolo = titolo,
            .IdTavolo = match.IdTavolo,
            .IdMatch = match.IdMatch,
            .Variante = NameOrEmpty(match.Variante),
            .Modalita = NameOrEmpty(match.Modalita),
            .Movimento = amounts,
            .Attuali = {counters.Gemme.Amount(), counters.Chips.Amount(), counters.Gettoni.Amount()}};
}

Future<bool> CloudManager::Move(const RunFunction& call, WriteEventDataModel event, const Amounts& change)
{
    // The record is captured as it was built before the call, so its balances stay those of the
    // start even if other movements are booked before the reply.
    return Moving(call).Then(this,
                             [this, event = std::move(event), change](const BackendResult<FunctionReply>& result) {
                                 return Book(bool(result), event, change);
                             });
}

bool CloudManager::Book(bool succeeded, WriteEventDataModel event, const Amounts& change)
{
    const bool atTable = !event.IdTavolo.isEmpty();
    if (!succeeded) {
        // A later success does not clear this mark; only a reading that has been applied to the
        // counters does.
        unsure_ = true;
        core_.web.WriteError(event);
    } else {
        MoveCounters(change);
        // Only debits are copied over the record. A lost game recorded as 10 gems and 50 chips,
        // with a change of 10 and -50, is posted as 10 and -50.
        for (const auto currency : {&Amounts::Gemme, &Amounts::Chips, &Amounts::Gettoni}) {
            if (change.*currency < 0)
                event.Movimento.*currency = change.*currency;
        }
        core_.web.WriteEvent(event);
    }
    // A player may stay at the tables for many games: once a table's movement has gone astray, the balances are read
    // when the counters have come to rest with no game's entry on them alone, not only at the next menu.
    if (atTable && unsure_) {
        // The wait covers the longer of the two counter run times. If a new entry has been opened
        // by then, nothing is read, but unsure_ stays set, so the next booking at a table
        // schedules another attempt, even if that booking succeeds.
        After(std::max(VirtualCurrencyManager::CaricaSeconds, VirtualCurrencyManager::ScaricaSeconds), [this] {
            if (entriesOpen_ == 0)
                ReadBalances();
        });
    }
    return succeeded;
}

Future<bool> CloudManager::MoveAtTable(RunFunction call, const MatchRef& match, const QString& titolo,
                                       const Amounts& recorded, const Amounts& change)
{
    // The call is taken by value so that the table can be added to this copy; the same match also
    // fills the ledger record.
    call.Table = ContextOf(match);
    return Move(call, NewEvent(titolo, recorded, match), change);
}

Future<Uscita> CloudManager::SettleLeave(const MatchRef& match, const Amounts& taken, bool entryShown)
{
    // A reading of the balances on its way may have been taken before the charge.
    ++movesStarted_;
    ++leavesUnsettled_;
    // A leave that crossed the opening unheard had no entry on the counters.
    if (entryShown)
        CloseEntry();
    // The caller and the repeated asking hold the same future, which is resolved once the server
    // gives a final answer or refuses.
    Future<Uscita> settled;
    // The number of initialisations is taken at the leave and passed through every repeat, so that
    // the final answer can tell whether the counters were set anew in between.
    AskLeave({.Name = "USCITA_TAVOLO", .Table = ContextOf(match)}, taken, entryShown, settled,
             core_.currencies.Initializations());
    return settled;
}

void CloudManager::AskLeave(const RunFunction& call, const Amounts& taken, bool entryShown,
                            const Future<Uscita>& settled, unsigned initializations)
{
    core_.backend.Call(call).Then(
        this, [this, call, taken, entryShown, settled, initializations](const BackendResult<FunctionReply>& reply) {
            const std::optional<Uscita> uscita = reply ? Decode<Uscita>(reply->Result) : std::nullopt;
            const bool lost = !reply && reply.error.Code == BackendErrorCode::ConnectionError;
            // Only a broken connection or a game still running is worth asking about again. Any
            // other error, or a reply that cannot be decoded, ends the asking and falls to the
            // unsure branch below.
            if (lost || (uscita && uscita->Esito == u"Running")) {
                After(LeaveAskSeconds, [this, call, taken, entryShown, settled, initializations] {
                    AskLeave(call, taken, entryShown, settled, initializations);
                });
                // leavesUnsettled_ stays raised here, which keeps the balances from being read
                // during the whole wait.
                return;
            }
            ++movesStarted_;
            --leavesUnsettled_;
            if (uscita && core_.currencies.Initializations() == initializations) {
                // If the counters showed the entry, the fee is already part of what was taken, and
                // subtracting it here would charge it twice.
                const qint64 unshown = entryShown ? 0 : uscita->Diritto;
                core_.currencies.Gemme.Incrementa(Saturated(qint64(taken.Gemme) + uscita->Gemme));
                // With 100 chips taken and -150 moved by the server, the counter changes by -50
                // and so stands 150 below its level before the entry. Without a shown entry,
                // nothing taken, nothing moved and a fee of 40, it falls by 40.
                core_.currencies.Chips.Incrementa(Saturated(qint64(taken.Chips) + uscita->Chips - unshown));
            } else {
                // Refused, or a sign-in set the counters from balances meanwhile, which may or may not hold the charge:
                // the balances tell, once the player is away from the tables.
                unsure_ = true;
                if (core_.navigator.SceneName() == u"Menu")
                    ReadBalances();
            }
            // A refusal resolves to an empty outcome with zero amounts, so whoever waits for the
            // leave is still answered.
            settled.Resolve(uscita.value_or(Uscita{}));
        });
}

void CloudManager::ReconcileBalances()
{
    // Away from the tables every game has been settled, or its leave is being asked.
    entriesOpen_ = 0;
    ReadBalances();
}

void CloudManager::CloseEntry()
{
    // A settlement can come after ReconcileBalances has zeroed the count. At -1 the next entry
    // would bring it to 0, and Book would read the balances while that entry was open.
    entriesOpen_ = std::max(0, entriesOpen_ - 1);
}

void CloudManager::ReadBalances()
{
    // Open entries are not tested here; that is left to the callers. Book checks the count,
    // ReconcileBalances resets it, and AskLeave reads only in the menu.
    if (!unsure_ || movesOnTheirWay_ > 0 || leavesUnsettled_ > 0)
        return;
    core_.backend.Call(GetInventory{})
        .Then(this, [this, started = movesStarted_](const BackendResult<InventoryReply>& inventory) {
            VirtualCurrencyGroupManager& counters = core_.currencies;
            // The conditions are tested again because things may have changed while the reply was
            // on its way. A movement begun and finished meanwhile leaves movesOnTheirWay_ at 0,
            // but movesStarted_ has gone from, say, 7 to 8. A dropped reading leaves unsure_ set
            // for a later attempt.
            if (!inventory || movesOnTheirWay_ > 0 || leavesUnsettled_ > 0 || movesStarted_ != started ||
                counters.Changing())
                return;
            const auto balance = [&](const VirtualCurrencyManager& counter) {
                const auto found = inventory->VirtualCurrency.find(counter.Code);
                // A currency that the reply does not list keeps its present amount instead of
                // dropping to zero.
                return found == inventory->VirtualCurrency.end() ? counter.Amount() : found->second;
            };
            counters.Inizializza(balance(counters.Gemme), balance(counters.Chips), balance(counters.Gettoni));
            unsure_ = false;
        });
}

void CloudManager::MoveLocally(const MatchRef& match, const QString& titolo, const Amounts& change)
{
    // There is no call to wait for, yet a reading already on its way knows nothing of this
    // movement and would overwrite it, so it has to be dropped.
    ++movesStarted_;
    // The record takes its balances from the counters, so it must be built before they move.
    core_.web.WriteEvent(NewEvent(titolo, change, match));
    MoveCounters(change);
}

void CloudManager::MoveCounters(const Amounts& change)
{
    core_.currencies.Gemme.Incrementa(change.Gemme);
    core_.currencies.Chips.Incrementa(change.Chips);
    core_.currencies.Gettoni.Incrementa(change.Gettoni);
}

Future<bool> CloudManager::WriteUserData(std::map<QString, QString> data)
{
    // Listeners hear of the change before the write is answered, and a failed write does not take
    // the change back.
    emit core_.player.changed();
    return Succeeds(SetUserData{std::move(data)});
}

Future<bool> CloudManager::UpdateAccountPremium()
{
    return WriteUserData({{UserDataKey::Account, ToJson(core_.player.Account)}});
}

Future<bool> CloudManager::UpdateBlackList()
{
    return WriteUserData({{UserDataKey::BlackList, ToJson(core_.player.BlackList)}});
}

Future<bool> CloudManager::AggiornaImpostazioni()
{
    return WriteUserData({{UserDataKey::Impostazioni, ToJson(core_.player.Impostazioni)},
                          {UserDataKey::Chat, ToJson(core_.player.Chat)}});
}

Future<bool> CloudManager::AggiornaTeam()
{
    return WriteUserData({{UserDataKey::Team, ToJson(core_.player.Team)}});
}

Future<bool> CloudManager::AggionaAvatarUrl()
{
    // The avatar address is not part of the user data, so this method has to announce the change
    // itself.
    emit core_.player.changed();
    return Succeeds(SetAvatarUrl{ToJson(core_.player.avatarImageUrl)});
}

Future<bool> CloudManager::UpdateVersione()
{
    return Succeeds(SetStatistics{{{"Versione", AppVersion}}});
}

void CloudManager::LoadFriends()
{
    core_.backend.Call(GetFriends{}).Then(this, [this](const BackendResult<FriendsReply>& result) {
        if (result)
            core_.web.FillAmicoDb(result->Friends);
    });
}

Future<bool> CloudManager::AddToBlackList(const PlayerRef& blocked)
{
    Future<bool> added;
    if (blocked.PlayFabId == core_.player.Id()) {
        core_.dialogs.Toast("NON CONSENTITO", 2);
        return added;
    }
    const QString question = "Desideri aggiungere " + blocked.DisplayName + " in Black List";
    core_.dialogs.Confirm("BLOCCA GIOCATORE", question, this, [this, blocked, added] {
        std::vector<GiocatoreBloccato>& items = core_.player.BlackList.Items;
        // The duplicate test runs after the player has confirmed, against the list as it stands
        // then and not as it was when the question opened.
        if (std::ranges::find(items, blocked.PlayFabId, &GiocatoreBloccato::PlayFabId) != items.end()) {
            core_.dialogs.Toast("GIOCATORE GIA INSERITO", 3);
            added.Resolve(false);
            return;
        }
        // The entry must be in the list before UpdateBlackList, which sends the whole list; it
        // stays there whatever the write's outcome.
        items.push_back(
            {blocked.PlayFabId, blocked.DisplayName, DateToString(Clock().WallClock().toLocalTime().date())});
        UpdateBlackList().Then(this, [added](bool written) { added.Resolve(written); });
    });
    return added;
}

} // namespace zarn
