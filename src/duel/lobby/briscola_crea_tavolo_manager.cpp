#include "duel/lobby/briscola_crea_tavolo_manager.h"

#include "duel/rules/briscola_deal.h"
#include "lobby/tables/table_rules.h"

namespace zarn {
namespace {

/// All that a table's options say of its password.
constexpr char HasPassword[] = "*";

} // namespace

BriscolaCreaTavoloManager::BriscolaCreaTavoloManager(Lobby& lobby, Arguments arguments)
    : Screen(lobby.core.navigator), MostraPunti(arguments.mode.PuntiVisibili), lobby_(lobby),
      mode_(std::move(arguments.mode))
{}

void BriscolaCreaTavoloManager::Start()
{
    const auto stopWaiting = [this] { SetBusy(false); };
    Listen(lobby_.rooms, &RoomClient::CreateRoomFailed, stopWaiting);
    Listen(lobby_.rooms, &RoomClient::Disconnected, stopWaiting);
}

void BriscolaCreaTavoloManager::OnClickCreaTavoloPrivato()
{
    password_ = NewTablePassword(lobby_.core.platform.secureRandom);
    ShowPasswordPanel(true);
}

void BriscolaCreaTavoloManager::OnClickConfermaPassword()
{
    ShowPasswordPanel(false);
    CreaTavolo(password_, false);
}

void BriscolaCreaTavoloManager::ShowPasswordPanel(bool shown)
{
    passwordPanel_ = shown;
    emit changed();
}

void BriscolaCreaTavoloManager::CreaTavolo(const QString& password, bool soloAmici)
{
    Core& core = lobby_.core;
    core.sounds.PlayIn();

    OpzioniTavoloModel options = OptionsOf(mode_);
    options.Mani = BriscolaDeal::Mani;
    options.Password = password.isEmpty() ? "" : HasPassword;
    options.MostraPunti = MostraPunti;
    options.SoloAmici = soloAmici;
    options.PlayFabIdAmico = core.player.Id();
    options.Veloce = Veloce;
    options.IsScoperta = !CarteCoperte;
    options.Nascosto = TavoloNascosto;
    options.ConsentiEspulsione = false;
    options.BlackList = false;
    if (Busy() || !core.currencies.GemmeoChipsSufficienti(options.IngressoGemme, options.IngressoChips))
        return;

    core.selection.Modalita = mode_.Mode();
    const ZarnRoomProperty table{core.selection.TipoTavolo, VarianteGioco::Briscola, mode_.Mode(), options};
    SetBusy(lobby_.connection.CreateTavolo(table, password));
}

} // namespace zarn
