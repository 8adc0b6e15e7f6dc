/*
 * Runs the entrance to the team tournament: it lists the variants on offer, sells a new manche and
 * connects the player to a variant's tables. The buttons pass a variant's name, which Offered
 * turns into a variant or rejects. The choice is stored in core_.selection, where the next screens
 * read it. A payment resets the player's statistics, whose changed signal makes ShowVariants build
 * the rows again. The menu button lets in only members of an approved team.
 */
#include "community/team_tournament/varianti_torneo_team_manager.h"

#include "community/team_tournament/team_boards.h"
#include "core/records/tournament_rules.h"

namespace zarn {
namespace {

struct VarianteTorneoTeamButton {
    QString Name;
    VarianteTorneoTeamDataModel Torneo;
    int Iniziate = 0;
    int Punti = 0;
    bool MayEnter = false;
    bool OffersManche = false;
};
BOOST_DESCRIBE_STRUCT(VarianteTorneoTeamButton, (), (Name, Torneo, Iniziate, Punti, MayEnter, OffersManche))

void ResetStatistica(PlayerData& player, VarianteGioco variante)
{
    // The whole record is replaced, so matches and points of the old manche return to their
    // defaults and only the paid fee is set. It is saved before the signal goes out.
    player.StatisticaTeam[variante] = {.DirittoVersato = true};
    player.SaveStatisticaTeam(variante);
    emit player.changed();
}

} // namespace

void VariantiTorneoTeamManager::Start()
{
    Listen(core_.player, &PlayerData::changed, &VariantiTorneoTeamManager::ShowVariants);
    // Entering leaves the screen busy while it connects; if the connection ends instead, this
    // makes it usable again.
    Listen(lobby_.rooms, &RoomClient::Disconnected, [this] { SetBusy(false); });
    Listen(lobby_.rooms, &RoomClient::JoinedLobby, [this] {
        if (core_.selection.Variante != VarianteGioco::Null)
            navigator.LoadScene("TavoliTeam");
    });
    ShowVariants();
}

void VariantiTorneoTeamManager::OnClickDiritto(const QString& name)
{
    const auto variante = Offered(name);
    if (!variante)
        return;
    // Offered has already found this variant's rules, so the result of Find can be used without a
    // check.
    const int gemme = core_.title.TorneoTeam.Find(*variante)->GemmeManche;
    if (core_.currencies.Gemme.Amount() <= gemme)
        return core_.dialogs.Toast("GEMME NON DISPONIBILI", 2);
    // The price read at the click is carried through the dialog, and nothing is charged until the
    // player confirms.
    core_.dialogs.Confirm("NUOVA MANCHE",
                          "INIZIANDO UNA NUOVA MANCHE LA TUA CLASSIFICA DEL GIORNO VERRÀ AZZERATA.\n"
                          "DESIDERI INIZIARE UNA NUOVA MANCHE?",
                          this, [this, variante, gemme] { PayManche(*variante, gemme); });
}

void VariantiTorneoTeamManager::OnClickEntra(const QString& name)
{
    const auto variante = Offered(name);
    if (!variante || !MayEnter(*variante))
        return;
    // The selection is set before connecting, because the JoinedLobby handler checks it and the
    // table screen reads variant and mode from it.
    core_.selection.Variante = *variante;
    core_.selection.Modalita = ModalitaGioco::TorneoTeam;
    SetBusy(true);
    lobby_.connection.ConnectTo(*variante);
}

void VariantiTorneoTeamManager::OnClickClassifica(const QString& name)
{
    if (const auto variante = Offered(name)) {
        // The standings read the selected variant in their constructor, so it must be set before
        // they open.
        core_.selection.Variante = *variante;
        navigator.Open<ClassificaTeamManager>();
    }
}

std::optional<VarianteGioco> VariantiTorneoTeamManager::Offered(const QString& name) const
{
    const auto variante = EnumNamed<VarianteGioco>(name);
    const VarianteTorneoTeamDataModel* torneo = variante ? core_.title.TorneoTeam.Find(*variante) : nullptr;
    // Empty for an unknown name, for a variant without rules and for one that is switched off.
    return torneo && torneo->Abilitato ? variante : std::nullopt;
}

bool VariantiTorneoTeamManager::MayEnter(VarianteGioco variante) const
{
    // Expects a variant that has rules, which callers make sure of through Offered. With
    // MaxPartite at 10, a paid manche with 9 matches started still lets the player in, and one
    // with 10 does not.
    const StatisticaTorneoDataModel& manche = core_.player.StatisticaTeam[variante];
    return manche.DirittoVersato && manche.Iniziate < core_.title.TorneoTeam.Find(variante)->MaxPartite;
}

void VariantiTorneoTeamManager::PayManche(VarianteGioco variante, int gemme)
{
    SetBusy(true);
    // Two continuations hang on one payment. The first is tied to the cloud and captures the
    // player's data instead of the screen, so it can run after the screen is gone; the second
    // touches the screen and is tied to it.
    const Future<bool> payment = core_.cloud.DirittoManche(variante, gemme);
    // What has been paid for is given even if the player has left this screen meanwhile.
    payment.Then(&core_.cloud, [&player = core_.player, variante](bool paid) {
        if (paid)
            ResetStatistica(player, variante);
    });
    payment.Then(this, [this](bool paid) {
        SetBusy(false);
        if (!paid)
            core_.dialogs.Toast("NON POSSIBILE", 2);
    });
}

void VariantiTorneoTeamManager::ShowVariants()
{
    std::vector<VarianteTorneoTeamButton> rows;
    for (const VarianteGioco variante : FivePlayerVariants) {
        if (!Offered(NameOf(variante)))
            continue;
        const VarianteTorneoTeamDataModel& torneo = *core_.title.TorneoTeam.Find(variante);
        const StatisticaTorneoDataModel& manche = core_.player.StatisticaTeam[variante];
        // A new manche is offered if none is paid for or if the paid one has begun. Right after a
        // payment Iniziate is 0, so the player cannot pay again for a manche that he has not used.
        rows.push_back({.Name = NameOf(variante),
                        .Torneo = torneo,
                        .Iniziate = manche.Iniziate,
                        .Punti = manche.GetPunti(torneo),
                        .MayEnter = MayEnter(variante),
                        .OffersManche = !manche.DirittoVersato || manche.Iniziate > 0});
    }
    variants_.Assign(rows);
}

void TorneoTeamButton::Start()
{
    // Visibility is settled once, here, while Interactable is read again whenever the player's
    // data change.
    SetVisible(core_.title.TorneoTeam.Abilitato);
    Listen(core_.player, &PlayerData::changed, &Screen::changed);
}

bool TorneoTeamButton::Interactable() const
{
    return IsApproved(core_.player.Team);
}

void TorneoTeamButton::OnClickTorneoTeam()
{
    if (!Interactable())
        return core_.dialogs.Toast("SERVE UN TEAM APPROVATO", 3);
    navigator.LoadScene("VariantiTorneoTeam");
}

} // namespace zarn
