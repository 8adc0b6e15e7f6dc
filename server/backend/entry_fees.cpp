// The fees of the two tournaments, and the team tournament's published results.

#include "server/backend/stakes.h"
#include "server/backend/wallet.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE refundable_fees (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        table_id TEXT NOT NULL,
        chips INTEGER NOT NULL);
    CREATE TABLE published_team_points (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        variante TEXT NOT NULL,
        founder TEXT NOT NULL,
        points INTEGER NOT NULL,
        time TEXT NOT NULL,
        PRIMARY KEY (player, variante)))";

void VersaDirittoTorneo(FunctionCall& call)
{
    const Game game = GameOf(call);
    const VarianteTorneo* torneo = call.title.Torneo.Find(game.variante);
    Require(torneo != nullptr, "NESSUN TORNEO PER QUESTA VARIANTE");
    const int fee = call.fields.Int("Chips", torneo->MoltiplicatoreDirittoChips, torneo->MoltiplicatoreDirittoChips);
    // The game has started whatever the answer, so the fee is owed like a settlement.
    MoveBalance(call.db, call.player, ChipsCode, -qint64(fee));
    call.db.Run("REPLACE INTO refundable_fees VALUES (?, ?, ?)", call.player, game.table, fee);
}

void SalvagenteTorneo(FunctionCall& call)
{
    const auto paid = call.db.One<int>("DELETE FROM refundable_fees WHERE player = ? AND table_id = ? RETURNING chips",
                                       call.player, GameOf(call).table);
    RequireAllowed(paid.has_value(), "NESSUN INGRESSO DA RIMBORSARE");
    MoveBalance(call.db, call.player, ChipsCode, call.fields.Int("Chips", *paid, *paid));
}

void KeepFeeOfSettledGame(Call& call, const Settlement&)
{
    call.db.Run("DELETE FROM refundable_fees WHERE player = ?", call.player);
}

void RientraTorneo(FunctionCall& call)
{
    const int price = call.fields.Int("Gemme");
    const auto costsThat = [&](VarianteGioco variante) {
        return call.title.Torneo.Find(variante)->MoltiplicatoreGemmeRientro == price;
    };
    Require(std::ranges::any_of(FivePlayerVariants, costsThat), "PREZZO NON VALIDO");
    Spend(call.db, call.player, GemmeCode, price);
}

const VarianteTorneoTeamDataModel& TeamTournament(const FunctionCall& call, VarianteGioco variante)
{
    const auto* torneo = call.title.TorneoTeam.Find(variante);
    Require(torneo != nullptr, "NESSUN TORNEO TEAM PER QUESTA VARIANTE");
    return *torneo;
}

void DirittoManche(FunctionCall& call)
{
    const int fee = TeamTournament(call, call.fields.Enum<VarianteGioco>("Variante")).GemmeManche;
    Spend(call.db, call.player, GemmeCode, call.fields.Int("Gemme", fee, fee));
}

void PubblicaPuntiTorneo(FunctionCall& call)
{
    const auto variante = call.fields.Enum<VarianteGioco>("Variante");
    const VarianteTorneoTeamDataModel& torneo = TeamTournament(call, variante);
    const qint64 bestGame =
        Saturated(MostStakes(variante) * StakesOf(call.title, variante, ModalitaGioco::TorneoTeam).PostaChips);
    const qint64 worstGame = std::max<qint64>(bestGame, torneo.PenaleAbbandono);
    const int points = call.fields.Int("Punti", -worstGame * torneo.MaxPartite, bestGame * torneo.MaxPartite);
    call.db.Run("REPLACE INTO published_team_points VALUES (?, ?, ?, ?, ?)", call.player, variante,
                call.KnownPlayer("Team_PlayFabId"), points, call.now);
}

} // namespace

void AddEntryFees(Services& services)
{
    services.db.Migrate("entry_fees", {Tables});
    services.functions.Add("VERSA_DIRITTO_TORNEO_4104", VersaDirittoTorneo);
    services.functions.Add("SALVAGENTE_TORNEO_4104", SalvagenteTorneo);
    services.functions.Add("RIENTRA_TORNEO_4104", RientraTorneo);
    services.functions.Add("DIRITTO_MANCHE_4302", DirittoManche);
    services.functions.Add("PUBBLICA_PUNTI_TORNEO_4302", PubblicaPuntiTorneo);
    services.hooks.settled.Observe(KeepFeeOfSettledGame);
}

} // namespace zarn::server
