#pragma once

#include "core/core.h"
#include "rules/match/partita.h"

namespace zarn {

/// What a game has meant for the local player, as its closing panel shows it.
struct Conto {
    bool Vinta = false;
    /// Signed.
    int Chips = 0;
    int CauzioneGemme = 0;
    /// The entry and the cash-back that come back in gems.
    int CashBackGemme = 0;

    /// The progress towards the prize for games played; no such prize when the target is 0.
    int PremioContatore = 0;
    int PremioPartite = 0;
    int PremioGemme = 0;

    /// The tournament session, where MaxPartite is not 0.
    int PuntiTorneo = 0;
    int PartiteTorneo = 0;
    int MaxPartite = 0;
};
BOOST_DESCRIBE_STRUCT(Conto, (),
                      (Vinta, Chips, CauzioneGemme, CashBackGemme, PremioContatore, PremioPartite, PremioGemme,
                       PuntiTorneo, PartiteTorneo, MaxPartite))

/// The local player's money, statistics and tournament records for one game. The entry is taken at most once, and the
/// caller settles it at most once, in one of four ways. What is under way at the backend outlives this object.
class Cassa {
public:
    Cassa(Core& core, const ZarnRoomProperty& room) : core_(core), room_(room), opzioni_(room.Impostazioni) {}

    void VersaDiritto(const MatchRef& ref);
    bool DirittoVersato() const { return ref_.has_value(); }
    const MatchRef& Ref() const { return ref_.value(); }

    Conto Risultato(const Partita& partita, Seat me);
    /// The master client also has the leaver charged.
    Conto Abbandono(const Partita& partita, Seat me, const PlayerRef& leaver, bool master);
    /// Gives back what was taken, which before the entry is nothing.
    Conto Rimborso();
    /// The local player is the one who abandons; `dealt` names the game whose deal he has seen, if any.
    void Lascia(const std::optional<MatchRef>& dealt);

    /// Answered when the backend has taken or refused the settlement of a result.
    const Future<bool>& Settled() const { return settled_; }

private:
    bool Is(ModalitaGioco modalita) const { return room_.Modalita == modalita; }
    int ChipsOf(int poste) const;
    void Count(StatisticaPartite change);
    void PremioPartite(Conto& conto);
    void SessioneTorneo(Conto& conto, int punti);
    void SessioneTeam(Conto& conto);

    Core& core_;
    const ZarnRoomProperty& room_;
    const OpzioniTavoloModel& opzioni_;
    std::optional<MatchRef> ref_;
    Future<bool> dirittoTorneo_;
    Future<bool> settled_;
};

} // namespace zarn
