#pragma once

#include "core/records/app_title.h"
#include "server/common/database.h"
#include "server/common/game_ledger.h"

namespace zarn::test {

/// The options of a Starter table as the configuration gives them: an entry of 10 gems and 100 chips, a cash-back of
/// 5, a stake of 1000 and a deposit of 100, opening at 81 as Giro Morto, Monte and Classica offer.
OpzioniTavoloModel StarterOptions();

/// The money and the opening bid of a table of that variant and mode as the configuration gives them, which an honest
/// client writes.
OpzioniTavoloModel ConfiguredOptions(const AppTitle& title, VarianteGioco variante, ModalitaGioco modalita);

/// Writes an ended game into a server's database as its rooms would have refereed it, also while that server runs.
void RecordGame(server::Database& db, const server::GameRecord& game);

} // namespace zarn::test
