/*
 * Runs the daily wheel, from the check of the date to the credit of each prize. Check compares the
 * server's date with the player's last claim and opens the screen; the phase then decides which
 * buttons act. The first spin must be accepted by a cloud function, and a later one needs a
 * completed video. The winning slot is drawn before the wheel turns, so the turn only shows it.
 * GiveAward then credits the prize and either closes the screen or offers a video.
 */
#include "economy/wheel/premio_giornaliero_manager.h"

#include "core/records/wheel_rules.h"
#include "economy/wheel/win_banners.h"
#include "platform/wire/economy_messages.h"

namespace zarn {
namespace {

struct SlotRuota {
    int IdPremio = 0;
    QString Text;
    GradientTextDataModel Colore;
};
BOOST_DESCRIBE_STRUCT(SlotRuota, (), (IdPremio, Text, Colore))

/// Lets a popup in front, such as a new player's nickname editor, finish first.
void CreaPremio(Navigator& navigator, Screen* scene, QDate today)
{
    if (navigator.Front() == scene) {
        navigator.Open<PremioGiornalieroManager>({today});
        return;
    }
    // Once the popup in front has closed, the whole check runs again, because another one may have
    // taken its place.
    scene->Listen(*navigator.Front(), &Screen::closing, [&navigator, scene, today](double seconds) {
        scene->After(seconds, [&navigator, scene, today] { CreaPremio(navigator, scene, today); });
    });
}

void Ricompensa(Core& core, const QString& codice, int amount)
{
    const Amounts prize = codice == GemmeCode ? Amounts{.Gemme = amount} : Amounts{.Chips = amount};
    const WriteEventDataModel event = core.cloud.NewEvent("PREMIO GIORNALIERO", prize);
    // The answer is handled on behalf of the cloud, not of the wheel's screen, so the booking
    // doesn't depend on that screen staying open.
    core.cloud.Moving(AddVirtualCurrency{codice, amount})
        .Then(&core.cloud, [&core, event](const BackendResult<EmptyReply>& result) {
            core.cloud.Book(bool(result), event, event.Movimento);
        });
}

} // namespace

int GetSettore(const std::vector<SlotPremioDataModel>& items, int draw)
{
    // The sum is 64 bits wide, so large weights can't overflow it.
    qint64 sum = 0;
    for (int index = 0; index < std::ssize(items); ++index) {
        sum += items[index].Frequenza;
        // With weights 10, 30 and 60, a draw of 10 gives slot 0, 11 to 40 give slot 1 and 41 to
        // 100 give slot 2.
        if (sum >= draw)
            return index;
    }
    // Reached when the list is empty or the draw exceeds the total.
    return 0;
}

QString ConvertiInKili(int amount)
{
    return amount < 10000 ? Grouped(amount) : Grouped(amount / 1000) + "\nK";
}

void PremioGiornalieroManager::Check(Core& core)
{
    const PremioGiornalieroDataModel& premio = core.title.PremioGiornaliero;
    // A list shorter than the wheel keeps it from opening. A longer one passes and is cut by the
    // constructor.
    if (!premio.Abilitato || !core.player.Impostazioni.PremioGiornaliero || premio.Items.size() < SlotCount)
        return;
    Screen* scene = core.navigator.Scene();
    core.backend.Call(GetTime{}).Then(scene, [&core, scene](const BackendResult<TimeReply>& result) {
        // The server's date goes into the screen and is used again for the claim, so a spin after
        // midnight still claims the day that was checked.
        if (result && result->Time.date() > core.player.DataPremioGiornaliero)
            CreaPremio(core.navigator, scene, result->Time.date());
    });
}

PremioGiornalieroManager::PremioGiornalieroManager(Economy& economy, const Arguments& arguments)
    : Screen(economy.core.navigator), core_(economy.core), premio_(core_.title.PremioGiornaliero),
      today_(arguments.today),
      wheel_(this, core_.platform.random, {.sectors = SlotCount, .revolutions = 8, .jitter = 20}), video_(this, economy)
{
    // Must come before the rows are filled: the index of a slot is also its sector on the wheel.
    premio_.Items.resize(SlotCount);
    FillSettori(true);
}

void PremioGiornalieroManager::OnClickSpin()
{
    if (phase_ != Ready)
        return;
    // Leaving Ready before the request or the turn starts makes a second press do nothing.
    Enter(Spinning);
    if (totalSpin_ == 0)
        CheckRitiratoCloud();
    else
        StartGiro();
}

void PremioGiornalieroManager::OnClickRichiediAnnuncio()
{
    if (phase_ != VideoOffered || Busy())
        return;
    SetBusy(true);
    video_.LoadAdUnit().Then(this, [this](bool loaded) {
        SetBusy(false);
        if (!loaded)
            return;
        // Entered before the video starts, so one that isn't completed leaves no further spin. A
        // failed load returns earlier and keeps the offer open.
        Enter(Spent);
        video_.Show().Then(this, [this](AdOutcome outcome) {
            if (outcome == AdOutcome::Completed)
                Enter(Ready);
        });
    });
}

void PremioGiornalieroManager::Back()
{
    if (phase_ != Spinning)
        Close();
}

void PremioGiornalieroManager::CheckRitiratoCloud()
{
    const json::value today = WriteJson(today_.startOfDay(Qt::UTC));
    const RunFunction call{"PREMIO_RITIRATO_4302", {{"PREMIO_GIORNALIERO", today}}, true};
    core_.backend.Call(call).Then(this, [this](const BackendResult<FunctionReply>& result) {
        if (result && result->Result == json::value("Ok")) {
            // Keeps Check from opening the wheel again for this date.
            core_.player.DataPremioGiornaliero = today_;
            return StartGiro();
        }
        // A refusal is told to the player here, a failed call is not; both end the spins.
        if (result)
            core_.dialogs.Toast("Premio Già Ritirato", 3);
        Enter(Spent);
    });
}

void PremioGiornalieroManager::StartGiro()
{
    qint64 countMax = 0;
    for (const SlotPremioDataModel& slot : premio_.Items)
        countMax += slot.Frequenza;
    const int indiceVincente =
        GetSettore(premio_.Items, core_.platform.random.Between(0, std::max(0, Saturated(countMax))));
    // Raised before the award, so that GiveAward computes with the same number as the labels did:
    // they were filled with 0 + 1, and the first award uses 1.
    ++totalSpin_;
    emit changed();
    wheel_.StartGiro(indiceVincente, [this, indiceVincente] { GiveAward(premio_.Items[indiceVincente]); });
}

Step PremioGiornalieroManager::GiveAward(SlotPremioDataModel slot)
{
    const int amount = SlotAmount(premio_, slot, totalSpin_);
    // Credited before the first wait, so the prize doesn't hang on the animation that follows.
    Ricompensa(core_, SlotCurrency(slot), amount);
    navigator.Open<FloatChipManager>({amount, slot.IdPremio == int(EnumTipoPremio::Gemme)});

    co_await Seconds(2);
    // The amounts are blanked first and then filled in for the next spin. With Spin at 3, the
    // third award closes the screen instead.
    FillSettori(false);
    co_await Seconds(2);
    if (totalSpin_ >= premio_.Spin) {
        Close();
    } else {
        FillSettori(true);
        Enter(VideoOffered);
    }
}

void PremioGiornalieroManager::FillSettori(bool withAmounts)
{
    std::vector<SlotRuota> rows;
    for (const SlotPremioDataModel& slot : premio_.Items) {
        const QString text = withAmounts ? ConvertiInKili(SlotAmount(premio_, slot, totalSpin_ + 1)) : QString();
        rows.push_back({slot.IdPremio, text, slot.Colore});
    }
    settori_.Assign(rows);
}

void PremioGiornalieroManager::Enter(Phase phase)
{
    phase_ = phase;
    emit changed();
}

} // namespace zarn
