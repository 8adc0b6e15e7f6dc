/*
 * Lets the player set up a table of one mode and creates it. The constructor takes its starting
 * choices from the mode, Table() lays the current choices over the mode's options, and both the
 * stakes panel and the creation use that record. Creation first checks the right to open such a
 * table and then the player's funds, and only after that touches the selection and the connection.
 */
#include "lobby/tables/crea_tavolo_manager.h"

#include "lobby/stakes/info_posta_manager.h"
#include "lobby/tables/table_rules.h"

namespace zarn {
namespace {

constexpr std::array StartBids{61, 71, 81, 90, 91};

bool Holds(const auto& values, int value)
{
    return std::ranges::find(values, value) != values.end();
}

} // namespace

CreaTavoloManager::CreaTavoloManager(Lobby& lobby, Arguments arguments)
    : TableCreation(lobby, std::move(arguments.mode)), variante_(arguments.variante)
{
    // The base class has taken the mode out of the arguments, so its member is read here. An empty
    // list or an unknown first bid leaves the default of 61.
    if (!mode.StartAsta.empty() && Holds(StartBids, mode.StartAsta.front()))
        StartAsta = mode.StartAsta.front();
    if (!mode.Mani.empty())
        Mani = mode.Mani.front();
    PuntiVisibili = mode.PuntiVisibili;
}

QVariantList CreaTavoloManager::ListaStartAsta() const
{
    QVariantList offered;
    for (const int bid : OfferedStartBids(variante_, mode))
        offered.append(bid);
    return offered;
}

QVariant CreaTavoloManager::Vincite() const
{
    const ImpostazioniPosta& posta = mode.Posta;
    // Widened before multiplying, so that large stakes do not overflow. With a stake of 100 chips
    // the caller can win 1200 and the others 600.
    return QVariantMap{{"gemmeChiamante", posta.IngressoGemme + 2 * qint64(posta.CashBackGemme)},
                       {"gemmeAltri", posta.IngressoGemme + qint64(posta.CashBackGemme)},
                       {"chipsChiamante", 12 * qint64(posta.PostaChips)},
                       {"chipsAltri", 6 * qint64(posta.PostaChips)}};
}

void CreaTavoloManager::OnClickInfo()
{
    navigator.Open<InfoPostaManager>({Table()});
}

ZarnRoomProperty CreaTavoloManager::Table() const
{
    OpzioniTavoloModel options = OptionsOf(mode);
    options.StartAsta = StartAsta;
    options.MostraPunti = PuntiVisibili;
    options.AstaDiretta = AstaDiretta;
    options.GiocaChiamante = GiocaChiamante;
    // The creator's id at first. The connection replaces it when another player becomes master.
    options.PlayFabIdAmico = lobby.core.player.Id();
    SetHands(options, variante_, Mani);
    return {lobby.core.selection.TipoTavolo, variante_, mode.Mode(), options};
}

void CreaTavoloManager::CreaTavolo(const QString& password, bool soloAmici)
{
    Core& core = lobby.core;
    // A password or the friends-only switch exempts a table from the check below.
    const bool openToAll = !soloAmici && password.isEmpty();
    if (openToAll && IsTavolo8190(variante_, StartAsta) && !core.player.Impostazioni.CreaTavolo8190)
        return core.dialogs.Toast(QString("CREAZIONE TAVOLO %1 NON DISPONIBILE ").arg(StartAsta), 3);
    core.sounds.PlayIn();

    ZarnRoomProperty table = Table();
    OpzioniTavoloModel& options = table.Impostazioni;
    if (!core.currencies.GemmeoChipsSufficienti(GemmeRichieste(options), ChipsRichieste(variante_, options)))
        return;
    options.SoloAmici = soloAmici;
    // The settings are published with the room, so they carry just a mark. The real password goes
    // to CreateTavolo separately.
    if (!password.isEmpty())
        options.Password = TablePasswordMark;
    core.selection.Modalita = table.Modalita;
    // The service checks the password too, so that a client that skips the panel stays out.
    SetBusy(lobby.connection.CreateTavolo(table, password));
}

} // namespace zarn
