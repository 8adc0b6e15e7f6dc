#pragma once

#include "core/cloud/economy_event.h"
#include "core/records/social_records.h"
#include "platform/base/future.h"
#include "platform/base/step.h"
#include "platform/net/game_backend.h"
#include "platform/wire/backend_messages.h"
#include "platform/wire/economy_messages.h"

namespace zarn {

struct Core;

/// What the server made of a seat that was left or lost.
struct Uscita {
    /// How the game ended at the server: "Abandonment", "Suspended", "Interrupted" (a restart broke it off and it is
    /// refunded), "Refund" or "Result".
    QString Esito;
    /// What the server moved for the seat: the leaver's charge, or the loss of a game that ended before the leave.
    int Gemme = 0;
    int Chips = 0;
    /// The tournament fee that the server took from the seat when the game opened, back or not.
    int Diritto = 0;
};
BOOST_DESCRIBE_STRUCT(Uscita, (), (Esito, Gemme, Chips, Diritto))

/// The game backend's named server functions and the writes of the player's own records. Each outcome tells whether
/// the call succeeded. Nothing is shown to the player and nothing is retried; a call finishes even when the screen
/// that made it has closed.
class CloudManager : public Owner {
public:
    explicit CloudManager(Core& core);

    // The money of a table. The entry is paid only on the local counters, so the settlement sends net amounts and
    // brings the counters back in line with the backend's balances.
    void VersaDiritto(const MatchRef& match, int gemme, int chips);
    void VersaDirittoTorneoTeam(const MatchRef& match, int gemme, int chips);
    void Rimborso(const MatchRef& match, int gemmeCauzione, int ingressoGemme, int ingressoChips, int gettoni = 0);
    Future<bool> Vittoria(const MatchRef& match, int cauzioneGemme, int ingressoGemme, int cashBackGemme,
                          int chipsVinte, int chipsIngresso, int gettoni = 0);
    Future<bool> Sconfitta(const MatchRef& match, int cauzioneGemme, int ingressoGemme, int chipsPerse,
                           int ingressoChips);
    Future<bool> VittoriaAbbandono(const MatchRef& match, int cauzioneGemme, int ingressoGemme, int chipsVinte,
                                   int chipsIngresso);
    /// Called by the master client for a player who left.
    Future<bool> VersaCauzionePerAbbandono(const MatchRef& match, const PlayerRef& leaver, int cauzioneGemme);

    // The tournaments.
    Future<bool> VersaDirittoTorneo(const MatchRef& match, int chips);
    Future<bool> SalvagenteTorneo(const MatchRef& match, int chips);
    Future<bool> VittoriaAbbandonoTorneo(const MatchRef& match);
    Future<bool> RientraTorneo(VarianteGioco variante, int gemme);
    Future<bool> DirittoManche(VarianteGioco variante, int gemme);
    Future<bool> PubblicaRisultatoTorneoTeam(VarianteGioco variante, const QString& teamPlayFabId, int punti);

    // Prizes, purchases and mini-games.
    Future<bool> Ricompensa(const Amounts& amounts);
    Future<bool> PremioGiornaliero(const Amounts& amounts);
    Future<bool> Acquisto(int gemme, const QString& receipt);
    Future<bool> CompraAvatar(int gemme);
    Future<bool> WinSolitario(int gemme);
    Future<bool> FreeGemme(int gemme);
    Future<bool> Spin(int chips);
    Future<bool> WinRuota(int chips);
    Future<bool> AzzeraSegnalazione(int gemme);

    /// The ledger record of a movement that is about to start, with its amounts as positive numbers.
    WriteEventDataModel NewEvent(const QString& titolo, const Amounts& amounts, const MatchRef& match = {}) const;
    /// Runs the function and books its outcome.
    Future<bool> Move(const RunFunction& call, WriteEventDataModel event, const Amounts& change);
    /// Success moves the counters by `change` and posts the record, its debits negated, as an event; failure moves
    /// nothing and posts it as an error. Returns `succeeded`.
    bool Book(bool succeeded, WriteEventDataModel event, const Amounts& change);

    /// After a movement that failed, perhaps only because its reply was lost, the counters may differ from the
    /// backend's balances. Called when the player is away from the tables: with no movement on its way and no counter
    /// running, they are read again from the backend. At a table that happens after its settlement, once no entry
    /// stands on the counters alone.
    void ReconcileBalances();
    /// A seat has been left or lost, with `taken` (its entry and deposit) off the counters. The server
    /// charges the leave when its room records it, and answers what it cost once it has: until then it is asked again
    /// every LeaveAskSeconds. The counters then give back what was taken and move as the server moved the seat.
    /// Without `entryShown` the leave may have crossed the opening of the game, whose tournament fee the server then
    /// took where the counters never showed it.
    Future<Uscita> SettleLeave(const MatchRef& match, const Amounts& taken, bool entryShown = true);
    static constexpr double LeaveAskSeconds = 2;
    /// The backend call of a movement that is then booked; a reading of the balances must not cross it.
    Future<BackendResult<FunctionReply>> Moving(const RunFunction& call);
    Future<BackendResult<EmptyReply>> Moving(const AddVirtualCurrency& call);

    // The player's own records, each written whole as it stands in PlayerData.
    Future<bool> UpdateAccountPremium();
    Future<bool> UpdateBlackList();
    Future<bool> AggiornaImpostazioni();
    Future<bool> AggiornaTeam();
    Future<bool> AggionaAvatarUrl();
    Future<bool> UpdateVersione();
    /// Starts moving the backend's friends list to the web API.
    void LoadFriends();
    /// Asks the player first. There is no outcome when he declines, or when he would block himself.
    Future<bool> AddToBlackList(const PlayerRef& blocked);

private:
    Future<bool> MoveAtTable(RunFunction call, const MatchRef& match, const QString& titolo, const Amounts& recorded,
                             const Amounts& change);
    void ReadBalances();
    /// A game's entry has been settled, given back or left.
    void CloseEntry();
    void MoveLocally(const MatchRef& match, const QString& titolo, const Amounts& change);
    void MoveCounters(const Amounts& change);
    Future<bool> WriteUserData(std::map<QString, QString> data);
    template <class Request>
    Future<BackendResult<typename Request::Reply>> Run(const Request& call);

    template <class Request>
    Future<bool> Succeeds(const Request& request);

    void AskLeave(const RunFunction& call, const Amounts& taken, bool entryShown, const Future<Uscita>& settled,
                  unsigned initializations);

    Core& core_;
    int movesOnTheirWay_ = 0;
    /// Movements started, so that a reading of the balances that one has crossed is dropped.
    unsigned movesStarted_ = 0;
    bool unsure_ = false;
    /// Leaves whose cost the server has not yet told: a reading of the balances would come before it.
    int leavesUnsettled_ = 0;
    /// Games whose entry is on the counters alone, or whose tournament fee the server moves by itself, and that are not
    /// yet settled: a reading of the balances would count them wrong.
    int entriesOpen_ = 0;
};

} // namespace zarn
