#pragma once

#include "core/player/briscola_manager.h"
#include "core/records/modes.h"
#include "core/records/room_model.h"
#include "core/records/room_records.h"
#include "platform/base/random.h"

namespace zarn {

/// A table's options with the stakes and switches of its mode.
OpzioniTavoloModel OptionsOf(const ModalitaModel& mode);

/// Sets the hands and the cards of a five-player table. Monte always keeps a kitty of five, and Chiama Due always deals
/// the whole deck and bids by rank.
void SetHands(OpzioniTavoloModel& options, VarianteGioco variante, int mani);

/// The opening bids that the create-table dialog offers for a mode, in the dialog's order. None at Chiama Due, whose
/// tables always open at 60.
std::vector<int> OfferedStartBids(VarianteGioco variante, const ModalitaModel& mode);

/// Whether a five-player game can be played with these settings, which another client wrote.
bool IsPlayable(const ZarnRoomProperty& table);

/// The table is of the selection's variant and kind.
bool IsOfSelection(const ZarnRoomProperty& table, const BriscolaManager& selection);

/// The high tables that a player's settings can keep him from: Giro Morto at 81 and Monte at 90.
bool IsTavolo8190(VarianteGioco variante, int startAsta);

/// What a player must own in order to sit down.
qint64 GemmeRichieste(const OpzioniTavoloModel& options);
qint64 ChipsRichieste(VarianteGioco variante, const OpzioniTavoloModel& options);

/// A player's properties as he sits down to play: in the game, not ready, not yet going on, not gone, no entry paid.
json::object InGameProperties();

/// Four digits.
QString NewTablePassword(Random& secure);
/// All that a table's options say of its password: the room service keeps the password and judges what is typed.
inline constexpr char TablePasswordMark[] = "*";

} // namespace zarn
