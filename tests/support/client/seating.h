#pragma once

#include "support/client/world.h"

namespace zarn::test {

/// Names of players, some as long as a name can be.
inline constexpr std::array PlayerNames{"Anna", "WMassimiliano88", "Carla", "Domenico1957", "Elisabetta", "Franco"};
/// Their pictures, a woman's for a woman.
inline constexpr std::array PlayerAvatars{"Female-Giulia", "Gondoliere",  "Female-Contessa",
                                          "Beppe",         "Female-Diva", "Capitano"};

/// Runs until the client is in the scene. Throws when it does not get there.
void Reach(World& world, const Client& client, const QString& scene);

/// Signs in `count` new players, each with an avatar of his own.
std::vector<Client*> AddPlayers(World& world, int count);

/// A table with the stakes of the configuration's mode, which opens at `startAsta` or else at the first bid that the
/// create-table dialog offers for the mode.
ZarnRoomProperty TableOf(const Client& client, VarianteGioco variante, std::optional<int> startAsta = {}, int mani = 8,
                         ModalitaGioco modalita = ModalitaGioco::Starter);

/// Gives the variant's first mode, at every player's, these stakes, and each player the money to meet them.
void SetStarterStakes(const std::vector<Client*>& players, VarianteGioco variante, const ImpostazioniPosta& posta);

/// From the menu to the variant's table list.
void OpenTableList(World& world, Client& client, VarianteGioco variante,
                   ModalitaGioco modalita = ModalitaGioco::Starter);

/// From the menu to the waiting room of one new table, in this order; the first is its master. Throws on a failure.
void SeatAt(World& world, const std::vector<Client*>& clients, const ZarnRoomProperty& table);

} // namespace zarn::test
