/*
 * Plays the fortune wheel's scene, while FortuneWheelManager keeps the money. A spin goes from
 * Spin through GiraVinci to StartGiro, which picks a sector that matches the result, and ends in
 * GiveAwardByAngle when the wheel stops. The controls are locked along that path. Two smaller
 * screens follow: the list of winners and the menu's tile, which reads the jackpot through the
 * same helper as the scene.
 */
#include "economy/wheel/ruota_della_fortuna.h"

#include "core/records/rewards.h"
#include "core/records/wheel_rules.h"
#include "economy/wheel/win_banners.h"

namespace zarn {
namespace {

/// By result index.
constexpr std::array SettoreVincente{3, 8, 7, 2, 5, 0};
// Together with the winning sectors these cover 0 to 9 once each, so a loss can't stop on a sector
// that pays.
constexpr std::array SettorePerdente{1, 4, 6, 9};
constexpr double CelebrationSeconds = 3;

/// Runs `show` with the current jackpot, if it can be read.
void GetJackpot(Core& core, const Owner* owner, std::function<void(int)> show)
{
    core.web.Post(core.web.Urls().RuotaUrl + "GetJackpot.php")
        .Then(owner, [show = std::move(show)](const HttpResponse& response) {
            // An unreadable answer calls nothing, and the jackpot on show stays as it was.
            if (const auto jackpot = ReadInt(response))
                show(*jackpot);
        });
}

} // namespace

// A bet paid earlier and still without a result sets the starting bet. The bet's initial value
// reads settings_, which must therefore stay declared before totalBet_.
RuotaDellaFortuna::RuotaDellaFortuna(Core& core, FortuneWheelManager& spins)
    : Screen(core.navigator), core_(core), spins_(spins), settings_(core.title.Impostazioni.MiniGame.Ruota),
      wheel_(this, core.platform.random, {.sectors = 10, .revolutions = 10, .jitter = 15}),
      totalBet_(spins.PaidBet().value_or(settings_.BetStep))
{}

void RuotaDellaFortuna::Start()
{
    core_.selection.Reset();
    core_.sounds.colonnaSonora.Pause(true);
    LoadJackpot();
}

void RuotaDellaFortuna::Leave()
{
    // Leaving during a turn still credits the win. After a finished turn none is waiting.
    spins_.GiveAward();
    core_.sounds.colonnaSonora.Pause(false);
}

QList<int> RuotaDellaFortuna::Multiples() const
{
    // Sectors that get no value below stay 0, which marks a loss.
    QList<int> multiples(wheel_.Sectors(), 0);
    for (int index = 0; index < JackpotIndex; ++index)
        multiples[SettoreVincente[index]] = WheelMultiples[index];
    multiples[SettoreVincente[JackpotIndex]] = -1;
    return multiples;
}

void RuotaDellaFortuna::OnCLickLeft()
{
    // CanLower demands more than one step, so the bet stays above zero. The 64-bit arithmetic here
    // and in OnCLickRight leaves the clamping to SetBet.
    if (CanLower())
        SetBet(qint64(totalBet_) - StepBet());
}

void RuotaDellaFortuna::OnCLickRight()
{
    if (CanRaise())
        SetBet(qint64(totalBet_) + StepBet());
}

void RuotaDellaFortuna::Spin()
{
    // The lock covers this scene's own spin; Requesting also covers a request begun in an earlier
    // visit, since the manager outlives the scene.
    if (locked_ || spins_.Requesting())
        return;
    // A bet that is already paid needs no chips, so the balance isn't checked for it.
    if (!Paid() && core_.currencies.Chips.Amount() < totalBet_)
        return core_.dialogs.Toast("CHIPS INSUFFICIENTI", 2);
    lastWin_ = -1;
    Lock(true);
    spins_.GiraVinci(totalBet_, *this).Then(this, [this](const std::optional<SpinResult>& result) {
        // With a result the lock is held until the wheel has stopped; without one the player can
        // try again at once.
        if (result)
            StartGiro(*result);
        else
            Lock(false);
    });
}

void RuotaDellaFortuna::OnCliskShow()
{
    navigator.Open<VincitoriRuotaManager>({&winners_});
}

void RuotaDellaFortuna::Back()
{
    core_.dialogs.Confirm("USCITA", "Sei Sicuro di Volere Uscire Dalla Ruota?", this,
                          [this] { navigator.LoadScene("Menu"); });
}

void RuotaDellaFortuna::SetBet(qint64 bet)
{
    totalBet_ = Saturated(bet);
    core_.sounds.PlayIn();
    emit changed();
}

void RuotaDellaFortuna::StartGiro(const SpinResult& result)
{
    jackpot_ = result.jackpot;
    emit changed();
    // An index of -1 picks one of the four losing sectors at random, while index 2 leads to sector
    // 7.
    const int sector = result.index < 0 ? SettorePerdente[core_.platform.random.Between(0, SettorePerdente.size() - 1)]
                                        : SettoreVincente[result.index];
    wheel_.StartGiro(sector, [this, result] { GiveAwardByAngle(result); });
}

void RuotaDellaFortuna::GiveAwardByAngle(const SpinResult& result)
{
    spins_.GiveAward();
    lastWin_ = result.win;
    if (result.index == JackpotIndex) {
        navigator.Open<WinJackpotManager>({result.win});
        // Fetched again because the figure on show dates from before this win.
        LoadJackpot();
    } else if (result.win > 0) {
        navigator.Open<FloatChipManager>({result.win});
        // An ordinary win keeps the lock for the celebration, so changed must be emitted here to
        // show lastWin_. The other paths get that signal from Lock.
        After(CelebrationSeconds, [this] { Lock(false); });
        emit changed();
        return;
    }
    Lock(false);
}

void RuotaDellaFortuna::LoadJackpot()
{
    GetJackpot(core_, this, [this](int jackpot) {
        jackpot_ = jackpot;
        emit changed();
    });
}

void RuotaDellaFortuna::Lock(bool locked)
{
    locked_ = locked;
    emit changed();
}

VincitoriRuotaManager::VincitoriRuotaManager(Core& core, const Arguments& arguments)
    : Screen(core.navigator), winners_(arguments.winners)
{
    SetBusy(true);
    HttpRequest request = GetRequest(core.web.Urls().RuotaUrl + "GetWinner.php");
    request.headers["api"] = core.platform.deployment.WheelApiKey.toUtf8();
    core.web.Send(std::move(request)).Then(this, [this](const HttpResponse& response) {
        if (const auto winners = ReadRows<WinnerRuotaDataModel>(response))
            winners_->Assign(*winners);
        SetBusy(false);
    });
}

RuotaButton::RuotaButton(Core& core)
    : Screen(core.navigator), abilitato_(core.title.Impostazioni.MiniGame.Ruota.Abilitato)
{
    GetJackpot(core, this, [this](int jackpot) {
        jackpot_ = jackpot;
        emit changed();
    });
}

} // namespace zarn
