/*
 * Turns the result of a five-player game into the daily objectives it counts towards, picked from
 * the row of the player's role.
 */
#include "rules/match/obbiettivi.h"

#include "rules/stakes.h"

namespace zarn {
namespace {

using enum EnumObbiettiviGiornalieri;

struct RoleObjectives {
    EnumObbiettiviGiornalieri played, won, narrowWin, sweep;
};

constexpr RoleObjectives Caller{GiocaChiamante, VinciChiamante, VinciSoffioChiamante, CappottoChiamante};
constexpr RoleObjectives Partner{GiocaCompagno, VinciCompagno, VinciSoffioCompagno, CappottoCompagno};
constexpr RoleObjectives Opponent{GiocaAvversario, VinciAvversario, VinciSoffioAvversario, CappottoAvversario};

} // namespace

std::vector<EnumObbiettiviGiornalieri> ObbiettiviOf(TipoGiocatore tipoGiocatore, int chiamata, int puntiCompagni)
{
    const bool caller = tipoGiocatore == TipoGiocatore::Chiamante || tipoGiocatore == TipoGiocatore::SuperChimante;
    const bool callersSide = caller || tipoGiocatore == TipoGiocatore::Compagno;
    const RoleObjectives& role = caller ? Caller : callersSide ? Partner : Opponent;
    // The caller's side wins by reaching the call; a loser is credited just with having played.
    if (callersSide != (puntiCompagni >= chiamata))
        return {role.played};

    std::vector counted{role.played, role.won};
    // With a call of 80, exactly 80 is a narrow win for the caller's side, and 79 for the
    // opponents.
    if (puntiCompagni == (callersSide ? chiamata : chiamata - 1))
        counted.push_back(role.narrowWin);
    // The caller's side needs all the points, while the opponents need only hold it below half.
    if (callersSide ? puntiCompagni == PuntiTotali : puntiCompagni < PuntiTotali / 2)
        counted.push_back(role.sweep);
    return counted;
}

} // namespace zarn
