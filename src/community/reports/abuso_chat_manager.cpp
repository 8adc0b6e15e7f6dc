/*
 * Shows the reports against the player as rows with a price in gems, and ends a suspension early
 * once that price is paid. Start copies the player's reports into segnalazioni_, and rows, prices
 * and answers all work on that copy. An unlock goes from the payment in the cloud to Reset on the
 * web service, then to a reload of the reports that runs Start again when it succeeds. The screen
 * stays busy along the way, which holds back a second unlock and the closing of the popup. The
 * button class only reloads the reports and opens this list if it has something to show.
 */
#include "community/reports/abuso_chat_manager.h"

#include "core/records/dates.h"
#include "core/records/report_state.h"
#include "shell/menu/main_menu_manager.h"

namespace zarn {
namespace {

constexpr char DateFormat[] = "d-M-yyyy";

struct SegnalazioneRicevutaView {
    int Id = 0;
    QString DataSegnalazione;
    QString Chat;
    QString DataSblocco;
    bool Active = false;
    /// What is still to pay.
    int Gemme = 0;
};
// Boost.Describe sees just the members named here, so a new field of the row has to be added to
// this list too.
BOOST_DESCRIBE_STRUCT(SegnalazioneRicevutaView, (), (Id, DataSegnalazione, Chat, DataSblocco, Active, Gemme))

SegnalazioneRicevutaView RowOf(const Core& core, const SegnalazioniDataModel& report)
{
    const QDate today = core.serverTime.Today();
    const QDate filed = ParseAnyDate(report.Data).value_or(core.web.Clock().WallClock().toLocalTime().date());
    // An unlock date that cannot be read counts as today, which leaves nothing to wait for or to
    // pay.
    const QDate unlock = ParseAnyDate(report.DataSblocco).value_or(today);
    const qint64 days = GetDifference(today, unlock);
    // With 3 days left at 50 gems a day the price is 150. A paid report costs 0 even while days
    // remain, so Active can be true beside a price of 0. The product is made in 64 bits and
    // clamped afterwards: a date in the past gives 0, not a negative price, and a huge one stops
    // at the largest int.
    const qint64 price = report.Stato == ReportState::Paid ? 0 : days * core.title.Impostazioni.GemmeAbusoChat;
    return {.Id = report.Id,
            .DataSegnalazione = filed.toString(DateFormat),
            .Chat = report.Chat,
            .DataSblocco = unlock.toString(DateFormat),
            .Active = days > 0,
            .Gemme = int(std::clamp<qint64>(price, 0, std::numeric_limits<int>::max()))};
}

} // namespace

void AbusoChatManager::Start()
{
    segnalazioni_ = core_.player.Segnalazioni;
    FillSegnalazioni();
}

void AbusoChatManager::OnClickSblocca(int id)
{
    // One unlock at a time: the reload that ends one replaces the list that the other would mark.
    const SegnalazioniDataModel* report = Find(id);
    if (!report || Busy())
        return;
    // The price is worked out again from the record, not taken from the row on display. At 0 the
    // report is already paid or has run out, and the reset goes ahead without a charge.
    const int gemme = RowOf(core_, *report).Gemme;
    if (gemme == 0)
        return Reset(id);
    if (core_.currencies.Gemme.Amount() < gemme)
        return core_.dialogs.Toast("GEMME INSUFFICIENTI", 2);

    SetBusy(true);
    core_.cloud.AzzeraSegnalazione(gemme).Then(this, [this, id](bool paid) {
        // The record is looked up again by its id, because a pointer from before the payment would
        // not survive a change of the vector.
        SegnalazioniDataModel* paidFor = Find(id);
        if (!paid || !paidFor)
            return SetBusy(false);
        // Marked before the reset: if that request fails, the redrawn row costs 0 and another
        // click repeats the reset without a second charge.
        paidFor->Stato = ReportState::Paid;
        Reset(id);
    });
}

void AbusoChatManager::Back()
{
    if (!Busy())
        Close();
}

void AbusoChatManager::Reset(int id)
{
    SetBusy(true);
    core_.web.Post(core_.web.Urls().SegnalazioniUrl + "AzzeraSegnalazione.php", {{"ID", id}})
        .Then(this, [this, id](const HttpResponse& response) {
            SegnalazioniDataModel* report = Find(id);
            // With the unlock date set to today no days are left, so the row drawn next is no
            // longer active.
            if (response.Ok() && report)
                report->DataSblocco = core_.serverTime.Today().toString(Qt::ISODate);
            else if (!response.Ok())
                core_.dialogs.Toast("ERRORE " + response.ErrorText(), 4);
            FillSegnalazioni();
            // Also after a failure: the server remembers the payment, for whenever the player comes back.
            core_.web.CoutSegnalazioni().Then(this, [this](bool loaded) {
                SetBusy(false);
                // Start replaces the local copy only after a successful reload. Otherwise the copy
                // stays, with the payment and the new date marked in it.
                if (loaded)
                    Start();
            });
        });
}

void AbusoChatManager::FillSegnalazioni()
{
    std::vector<SegnalazioneRicevutaView> rows;
    for (const SegnalazioniDataModel& report : segnalazioni_)
        rows.push_back(RowOf(core_, report));
    listaView_.Assign(rows);
}

SegnalazioniDataModel* AbusoChatManager::Find(int id)
{
    // The pointer is good only until segnalazioni_ is assigned again, as Start does, so callers
    // use it at once and do not keep it.
    const auto found = std::ranges::find(segnalazioni_, id, &SegnalazioniDataModel::Id);
    return found == segnalazioni_.end() ? nullptr : &*found;
}

void SegnalazioniButton::Start()
{
    // The counts and the chat's state are read straight from the player's data, so passing his
    // signal on is enough to refresh them.
    Listen(core_.player, &PlayerData::changed, [this] { emit changed(); });
    SetBusy(true);
    core_.web.CoutSegnalazioni().Then(this, [this](bool) { SetBusy(false); });
}

void SegnalazioniButton::OnClickSegnalazioni()
{
    navigator.Scene<MainMenuManager>()->OnClickSegnalazioni();
}

void SegnalazioniButton::OnClickButton()
{
    if (Totale() > 0)
        navigator.Open<AbusoChatManager>();
    else
        core_.dialogs.Toast("Nessuna Segnalazione", 2);
}

} // namespace zarn
