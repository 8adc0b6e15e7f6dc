/*
 * Builds the tournament screen's cards and leads from them to the search, the re-entry offer or
 * the standings. Start first reads the server's time, then AddButton creates a card for each
 * enabled variant and sends two requests, whose replies may come in either order. Each reply
 * updates buttons_, and ShowButtons copies that map into the model the view reads. A card can be
 * played once its session record has arrived.
 */
#include "community/tournament/variante_torneo_manager.h"

#include "community/friends/amici_on_line_manager.h"
#include "community/tournament/classifica_torneo_manager.h"
#include "community/tournament/matchmaking.h"
#include "community/tournament/rientra_manager.h"
#include "core/records/tournament_rules.h"

#include <QLocale>

namespace zarn {

QString WhenOpen(const TorneoModel& torneo, VarianteGioco variante, const QDateTime& now)
{
    const std::optional<QDateTime> opening = NextOpening(torneo, variante, now);
    if (!opening)
        return "Nessuna apertura in calendario";
    // An opening equal to now means that the variant is open, so there is nothing to announce.
    if (*opening == now)
        return {};
    // The opening hours are shown in the tournament's own time, and so is this.
    const QDateTime local = opening->addSecs(torneo.FusoOrario % 24 * 3600);
    // Both moments are shifted before their dates are compared. With a FusoOrario of 2, a now of
    // 21:00 and an opening at 23:00 become 23:00 and 01:00 of the next day, so days is 1 and the
    // text says "domani".
    const qint64 days = now.addSecs(torneo.FusoOrario % 24 * 3600).date().daysTo(local.date());
    const QString day = days == 0   ? QString("oggi")
                        : days == 1 ? QString("domani")
                                    : QLocale(QLocale::Italian).toString(local.date(), "dddd d MMMM");
    // A day that opens at midnight opens with the day.
    return "Riapre " + day + (local.time() == QTime(0, 0) ? QString() : " alle " + local.toString("HH:mm"));
}

Future<HttpResponse> PostTorneo(Core& core, const char* script, VarianteGioco variante)
{
    Form form{{"VARIANTE", variante}, {"PLAYFABID", core.player.Id()}};
    // The server's date goes with each request, so the script works on the server's day and not on
    // the device's.
    std::ranges::copy(DateFields(core.serverTime.Today()), std::back_inserter(form));
    return core.web.Post(core.web.Urls().Torneo + script, form);
}

void VarianteTorneoManager::Start()
{
    SetBusy(true);
    // The time must be read first, because the schedule checks and the date fields depend on it.
    // If it cannot be read, no cards are added.
    core_.serverTime.GetDataInternet().Then(this, [this](bool read) {
        SetBusy(false);
        if (!read)
            return;
        // Drops the records of an earlier visit; OnStatistica puts back the ones that arrive now.
        core_.player.StatisticaTorneo.clear();
        for (const VarianteGioco variante : FivePlayerVariants) {
            if (TorneoOf(core_.title.Torneo, variante).Abilitato)
                AddButton(variante);
        }
        // Shows the cards before their replies are in, with Ready still false.
        ShowButtons();
    });
}

void VarianteTorneoManager::OnClik(const QString& variante)
{
    const VarianteTorneoButton* button = FindButton(variante);
    // An unknown name, or a card still waiting for its session record, is ignored without a
    // message.
    if (!button || !button->Ready)
        return;
    // The schedule is checked again at the press, since Chiuso dates from when the card was built
    // and the hours may have passed since.
    if (const QString reason = WhyClosed(button->Variante); !reason.isEmpty())
        return core_.dialogs.Toast("TORNEO NON DISPONIBILE, " + reason, 2);

    // Set before a popup opens, because the search reads the variant from the selection.
    core_.selection.Variante = button->Variante;
    core_.selection.Modalita = ModalitaGioco::Torneo;
    // With a MaxPartite of 10, the player may still search after 9 matches, and after 10 he is
    // offered a new session. The chips are not checked in that case.
    if (button->Statistiche.Giocate >= button->MaxPartite)
        navigator.Open<RientraManager>(button->Variante);
    else if (core_.currencies.GemmeoChipsSufficienti(0, button->Chips, false))
        navigator.Open<RandomRoomManager>();
    else
        core_.dialogs.Toast("CHIPS INSUFFICIENTI", 3);
}

void VarianteTorneoManager::OnClickClassifica(const QString& variante)
{
    if (const VarianteTorneoButton* button = FindButton(variante))
        navigator.Open<ClassificaTorneoManager>(button->Variante);
}

void VarianteTorneoManager::OnClickAmiciOnLine()
{
    navigator.Open<AmiciOnLineManager>();
}

void VarianteTorneoManager::AddButton(VarianteGioco variante)
{
    const VarianteTorneo& torneo = TorneoOf(core_.title.Torneo, variante);
    // Replaces the whole card, so pools, session record and Ready start again from their defaults.
    buttons_[variante] = {.Variante = variante,
                          .Name = NameOf(variante),
                          .MaxPartite = torneo.MaxPartite,
                          .Chips = torneo.MoltiplicatoreDirittoChips,
                          .StartTime = torneo.StartTime,
                          .StopTime = torneo.StopTime,
                          .Days = torneo.Days,
                          .Chiuso = !WhyClosed(variante).isEmpty(),
                          .Riapre = WhenOpen(core_.title.Torneo, variante, core_.serverTime.DataInternet())};
    // The pools are the week's, the month's and the season's, and nobody's in particular.
    Form pools{{"VARIANTE", variante}};
    std::ranges::copy_if(DateFields(core_.serverTime.Today()), std::back_inserter(pools),
                         [](const FormField& field) { return field.name != "GIORNO"; });
    core_.web.Post(core_.web.Urls().Torneo + "GetMontepremi.php", pools)
        .Then(this, std::bind_front(&VarianteTorneoManager::OnMontepremi, this, variante));
    PostTorneo(core_, "GetStatistica.php", variante)
        .Then(this, std::bind_front(&VarianteTorneoManager::OnStatistica, this, variante));
}

void VarianteTorneoManager::OnMontepremi(VarianteGioco variante, const HttpResponse& response)
{
    const auto pools = ReadRow<MontepriTorneoDataModel>(response);
    // OnStatistica may have erased the card already, and without this test operator[] would create
    // an empty one.
    if (!pools || !buttons_.contains(variante))
        return;
    buttons_[variante].MontepremiTorneo = *pools;
    ShowButtons();
}

void VarianteTorneoManager::OnStatistica(VarianteGioco variante, const HttpResponse& response)
{
    if (response.Ok()) {
        VarianteTorneoButton& button = buttons_[variante];
        // A successful reply without a readable row counts as a session with a default record, and
        // the card becomes playable.
        button.Statistiche = ReadRow<ObbiettivoTorneoDataModel>(response).value_or(ObbiettivoTorneoDataModel{});
        button.Ready = true;
        core_.player.StatisticaTorneo[variante] = button.Statistiche;
    } else {
        // Without the session record nobody can tell how many matches are left, so the card is
        // taken off the screen.
        buttons_.erase(variante);
    }
    ShowButtons();
}

const VarianteTorneoButton* VarianteTorneoManager::FindButton(const QString& variante) const
{
    const auto button = buttons_.find(EnumNamed<VarianteGioco>(variante).value_or(VarianteGioco::Null));
    // The pointer leads into the map and ends with its entry, so use it at once and do not keep
    // it.
    return button == buttons_.end() ? nullptr : &button->second;
}

QString VarianteTorneoManager::WhyClosed(VarianteGioco variante) const
{
    const QDateTime& now = core_.serverTime.DataInternet();
    // The first rule that fails gives the reason: the week, then the day, then the hour.
    if (!IsSettimanaAbilata(now.date()))
        return "SETTIMANA NON INTERA";
    if (!IsGiornoAbilitato(core_.title.Torneo, variante, now.date()))
        return "VERIFICA GIORNI";
    if (!IsInOrario(core_.title.Torneo, variante, now.time()))
        return "VERIFICA ORARI";
    return {};
}

void VarianteTorneoManager::ShowButtons()
{
    std::vector<VarianteTorneoButton> rows;
    // The cards appear in the map's order, by variant, whatever order the replies came in.
    for (const auto& [variante, button] : buttons_)
        rows.push_back(button);
    variants_.Assign(rows);
}

void TorbneoButtonManager::OnClickTorneo()
{
    // Set before the scene changes, so that the tournament screen starts with the flag in place.
    core_.selection.IsTorneo = true;
    navigator.LoadScene(VarianteTorneoManager::Name);
}

} // namespace zarn
