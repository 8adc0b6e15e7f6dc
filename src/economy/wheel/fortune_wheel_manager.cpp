/*
 * Spins the wheel for a bet and credits the win. GiraVinci charges the bet through the cloud, then
 * RequestResult asks the server for the outcome, which ParseSpin reads. The win waits in win_
 * until GiveAward pays it. A charged bet is remembered per player until the server has settled it,
 * so a retry is not charged again.
 */
#include "economy/wheel/fortune_wheel_manager.h"

#include "core/records/wheel_rules.h"

namespace zarn {
namespace {

constexpr int NoSuchBet = 404;

} // namespace

std::optional<SpinResult> ParseSpin(const QString& reply, int bet)
{
    // A reply of "3;500" is read as index 3 and jackpot 500; if either part is no number, there is
    // no result.
    const auto index = ParseInt(reply.section(u';', 0, 0));
    const auto jackpot = ParseInt(reply.section(u';', 1));
    if (!index || !jackpot || *index > JackpotIndex || *jackpot < 0)
        return std::nullopt;
    return SpinResult{*index, *jackpot, WheelWin(*index, bet, *jackpot)};
}

std::optional<int> FortuneWheelManager::PaidBet() const
{
    const auto paid = paidBets_.find(core_.player.Id());
    return paid == paidBets_.end() ? std::nullopt : std::optional(paid->second);
}

FortuneWheelManager::Outcome FortuneWheelManager::GiraVinci(int bet, const Owner& scene)
{
    requesting_ = true;
    const Outcome outcome;
    outcome.Then(this, [this, watcher = scene.Life()](const std::optional<SpinResult>& result) {
        requesting_ = false;
        win_ = result ? result->win : 0;
        // If the scene has gone by the time the result arrives, it cannot ask for the award, so
        // the win is credited here.
        if (watcher.expired())
            GiveAward();
    });

    // An unsettled bet takes precedence over the new one: with 10 already paid, asking for 20
    // spins for 10 and charges nothing.
    if (const auto paid = PaidBet()) {
        RequestResult(*paid, outcome);
        return outcome;
    }
    core_.cloud.Spin(bet).Then(this, [this, bet, outcome](bool paid) {
        if (!paid)
            return Fail("PUNTATA NON RIUSCITA", outcome);
        paidBets_[core_.player.Id()] = bet;
        RequestResult(bet, outcome);
    });
    return outcome;
}

void FortuneWheelManager::GiveAward()
{
    if (win_ == 0)
        return;
    // Zeroing the win as it is sent keeps a second call from crediting it again.
    core_.cloud.WinRuota(std::exchange(win_, 0)).Then(this, [this](bool credited) {
        if (!credited)
            core_.dialogs.Toast("ACCREDITO NON RIUSCITO: TROVERAI LA VINCITA TRA I PREMI", 5);
    });
}

void FortuneWheelManager::RequestResult(int bet, const Outcome& outcome)
{
    const Form form{{"DIRITTO", bet}, {"PLAYFABID", core_.player.Id()}, {"DISPLAYNAME", core_.player.DisplayName}};
    core_.web.Post(core_.web.Urls().RuotaUrl + "Spin.php", form)
        .Then(this, [this, bet, outcome](const HttpResponse& response) {
            const auto result = response.Ok() ? ParseSpin(response.Text(), bet) : std::nullopt;
            // A valid result settles the bet, and a 404 drops it, so the next spin is charged
            // anew. After other failures it stays for the retry.
            if (result || response.status == NoSuchBet)
                paidBets_.erase(core_.player.Id());
            if (result)
                outcome.Resolve(result);
            else
                Fail("ERRORE: LA RUOTA NON RISPONDE, RIPROVA", outcome);
        });
}

void FortuneWheelManager::Fail(const QString& message, const Outcome& outcome)
{
    core_.dialogs.Toast(message, 3);
    outcome.Resolve(std::nullopt);
}

} // namespace zarn
