#pragma once

// Who may play the tournaments and when, and for what fee and points.

#include "core/records/social_records.h"
#include "core/records/tournaments.h"

namespace zarn {

/// A variant without a tournament has no fee, no games, no open day and no prizes.
const VarianteTorneo& TorneoOf(const TorneoModel& torneo, VarianteGioco variante);

/// The fee of one game, in chips.
int GetDirittoTorneo(const TorneoModel& torneo, VarianteGioco variante);
int GetMaxPartite(const TorneoModel& torneo, VarianteGioco variante);
int GetGemmeRientro(const TorneoModel& torneo, VarianteGioco variante);

// A role's points for one game, before the multiplier. A seat without a role counts as an opponent.
int GetPuntiAbbandonoVince(const TorneoModel& torneo, TipoGiocatore tipoGiocatore);
int GetPuntiPerde(const TorneoModel& torneo, TipoGiocatore tipoGiocatore);

/// A week that spans two months is closed.
bool IsSettimanaAbilata(QDate today);
bool IsGiornoAbilitato(const TorneoModel& torneo, VarianteGioco variante, QDate today);
/// Both ends are included. Hours that are no time of day mean closed.
bool IsInOrario(const TorneoModel& torneo, VarianteGioco variante, QTime serverTime);
/// The first moment from `now` on, in server time, at which the week, the day and the hour are all open; none within
/// the next three months.
std::optional<QDateTime> NextOpening(const TorneoModel& torneo, VarianteGioco variante, const QDateTime& now);

/// Only the members of an approved team play the team tournament.
inline bool IsApproved(const TeamDataModel& team)
{
    return team.Approvato && !team.Respinto && !team.Bloccato;
}

} // namespace zarn
