#pragma once

#include "lobby/lobby.h"

namespace zarn {

/// A mode as its tab or its button shows it.
struct ModeRow {
    ModalitaGioco Modalita = ModalitaGioco::Null;
    bool Premium = false;
    int PostaChips = 0;
    int TavoliLiberi = 0;
    int TavoliCount = 0;
};
BOOST_DESCRIBE_STRUCT(ModeRow, (), (Modalita, Premium, PostaChips, TavoliLiberi, TavoliCount))

/// The current variant's enabled modes that are no tournament, with the lobby's tables of each.
std::vector<ModeRow> ModeRows(const Lobby& lobby);

/// Whether the player may use the mode. An unverified player who asks for a reserved one is offered the verification.
bool ConsentiIngresso(Core& core, const Owner* asker, ModalitaGioco modalita);

/// Opens the popup that explains a mode of the current variant.
void ShowInfoModalita(Core& core, const QString& modalita);

} // namespace zarn
