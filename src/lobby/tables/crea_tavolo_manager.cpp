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
    : Screen(lobby.core.navigator), lobby_(lobby), variante_(arguments.variante), mode_(std::move(arguments.mode))
{
    if (!mode_.StartAsta.empty() && Holds(StartBids, mode_.StartAsta.front()))
        StartAsta = mode_.StartAsta.front();
    if (!mode_.Mani.empty())
        Mani = mode_.Mani.front();
    PuntiVisibili = mode_.PuntiVisibili;
}

void CreaTavoloManager::Start()
{
    Listen(lobby_.rooms, &RoomClient::CreateRoomFailed, [this] { SetBusy(false); });
    Listen(lobby_.rooms, &RoomClient::Disconnected, [this] { SetBusy(false); });
}

QVariantList CreaTavoloManager::ListaStartAsta() const
{
    QVariantList offered;
    for (const int bid : StartBids) {
        if (Holds(mode_.StartAsta, bid) && variante_ != VarianteGioco::ChiamaDue)
            offered.append(bid);
    }
    return offered;
}

QVariant CreaTavoloManager::Vincite() const
{
    const ImpostazioniPosta& posta = mode_.Posta;
    return QVariantMap{{"gemmeChiamante", posta.IngressoGemme + 2 * qint64(posta.CashBackGemme)},
                       {"gemmeAltri", posta.IngressoGemme + qint64(posta.CashBackGemme)},
                       {"chipsChiamante", 12 * qint64(posta.PostaChips)},
                       {"chipsAltri", 6 * qint64(posta.PostaChips)}};
}

void CreaTavoloManager::OnClickCreaTavoloAmici()
{
    password_.clear();
    emit changed();
    CreaTavolo(true);
}

void CreaTavoloManager::OnClickCreaTavoloPrivato()
{
    password_ = NewTablePassword(lobby_.core.platform.secureRandom);
    passwordPanel_ = true;
    emit changed();
}

void CreaTavoloManager::OnClickConfermaPassword()
{
    OnClickClosePasswordPanel();
    CreaTavolo(false);
}

void CreaTavoloManager::OnClickClosePasswordPanel()
{
    passwordPanel_ = false;
    emit changed();
}

void CreaTavoloManager::OnClickInfo()
{
    navigator.Open<InfoPostaManager>({Table()});
}

void CreaTavoloManager::Back()
{
    if (passwordPanel_)
        OnClickClosePasswordPanel();
    else
        Close();
}

ZarnRoomProperty CreaTavoloManager::Table() const
{
    OpzioniTavoloModel options = OptionsOf(mode_);
    options.StartAsta = StartAsta;
    options.MostraPunti = PuntiVisibili;
    options.AstaDiretta = AstaDiretta;
    options.GiocaChiamante = GiocaChiamante;
    options.PlayFabIdAmico = lobby_.core.player.Id();
    SetHands(options, variante_, Mani);
    return {lobby_.core.selection.TipoTavolo, variante_, mode_.Mode(), options};
}

void CreaTavoloManager::CreaTavolo(bool soloAmici)
{
    Core& core = lobby_.core;
    const bool openToAll = !soloAmici && password_.isEmpty();
    if (openToAll && IsTavolo8190(variante_, StartAsta) && !core.player.Impostazioni.CreaTavolo8190)
        return core.dialogs.Toast(QString("CREAZIONE TAVOLO %1 NON DISPONIBILE ").arg(StartAsta), 3);
    core.sounds.PlayIn();

    ZarnRoomProperty table = Table();
    OpzioniTavoloModel& options = table.Impostazioni;
    if (!core.currencies.GemmeoChipsSufficienti(GemmeRichieste(options), ChipsRichieste(variante_, options)))
        return;
    options.SoloAmici = soloAmici;
    if (!password_.isEmpty())
        options.Password = PasswordDigest(password_, core.platform.secureRandom);
    core.selection.Modalita = table.Modalita;
    // The service checks the password too, so that a client that skips the panel stays out.
    SetBusy(lobby_.connection.CreateTavolo(table, password_));
}

} // namespace zarn
