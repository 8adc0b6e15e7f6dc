/*
 * Turns the table named in a function call into a Game, whose stakes come from the title's
 * configuration and not from the call.
 */
#include "server/backend/stakes.h"

namespace zarn::server {

Game GameOf(const FunctionCall& call)
{
    Require(call.request.Table.has_value(), "TAVOLO MANCANTE");
    const Fields table = Fields::Of(WriteJson(*call.request.Table).as_object());
    const auto variante = table.Enum<VarianteGioco>("Variante");
    const auto modalita = table.Enum<ModalitaGioco>("Modalita");
    // Game holds its own copy of the stakes, although StakesOf answers a reference into the title.
    return {table.Text("IdTavolo"), table.Int("IdMatch"), variante, modalita, StakesOf(call.title, variante, modalita)};
}

const ImpostazioniPosta& StakesOf(const AppTitle& title, VarianteGioco variante, ModalitaGioco modalita)
{
    const ModalitaModel* mode = title.FindMode(variante, modalita);
    Require(mode != nullptr, "MODALITÀ NON TROVATA");
    return mode->Posta;
}

} // namespace zarn::server
