#pragma once

#include "support/client/world.h"

namespace zarn::test {

/// Makes the clients the members of a new approved team, which the first has founded.
void FoundTeam(World& world, const std::vector<Client*>& members, const QString& name, const QString& motto);

/// Presses the next button on the way from the menu to the matchmaking of a tournament, `modalita` being Torneo or
/// TorneoTeam. It pays for a re-entry or a manche where one is needed, and does nothing while the client waits or
/// plays. Call it every second or so, on any clock.
void StepTowardsTournament(App& app, VarianteGioco variante, ModalitaGioco modalita);

/// From the menu to the team tournament's table list, with a manche paid and the counters at rest. Throws on a failure.
void OpenTeamTables(World& world, const std::vector<Client*>& clients, VarianteGioco variante);

/// Brings five clients from the menu, or from a screen of that tournament, into one game of it. For the team tournament
/// each needs a team. Throws on a failure.
void EnterTournamentGame(World& world, const std::vector<Client*>& clients, VarianteGioco variante,
                         ModalitaGioco modalita);

} // namespace zarn::test
