#pragma once

#include "economy/wheel/fortune_wheel_manager.h"
#include "economy/wheel/wheel.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The scene of the fortune wheel.
class RuotaDellaFortuna : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::Wheel* wheel READ GetWheel CONSTANT)
    /// By sector: the multiple of the bet, 0 for a loss and -1 for the jackpot.
    Q_PROPERTY(QList<int> multiples READ Multiples CONSTANT)
    Q_PROPERTY(int stepBet READ StepBet CONSTANT)
    Q_PROPERTY(int totalBet READ TotalBet NOTIFY changed)
    Q_PROPERTY(int jackpot MEMBER jackpot_ NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER locked_ NOTIFY changed)
    Q_PROPERTY(bool paid READ Paid NOTIFY changed)
    Q_PROPERTY(bool canLower READ CanLower NOTIFY changed)
    Q_PROPERTY(bool canRaise READ CanRaise NOTIFY changed)
    /// What the last turn paid; negative before the first and during a spin.
    Q_PROPERTY(int lastWin MEMBER lastWin_ NOTIFY changed)

public:
    static constexpr char Name[] = "Ruota";

    RuotaDellaFortuna(Core& core, FortuneWheelManager& spins);

    Wheel* GetWheel() { return &wheel_; }
    QList<int> Multiples() const;
    int StepBet() const { return settings_.BetStep; }
    int TotalBet() const { return spins_.PaidBet().value_or(totalBet_); }
    bool Paid() const { return !locked_ && spins_.PaidBet(); }
    bool CanLower() const { return !locked_ && !Paid() && StepBet() < totalBet_; }
    bool CanRaise() const { return !locked_ && !Paid() && totalBet_ < settings_.MaxBet; }

    Q_INVOKABLE void OnCLickLeft();
    Q_INVOKABLE void OnCLickRight();
    Q_INVOKABLE void Spin();
    Q_INVOKABLE void OnCliskShow();
    void Back() override;

protected:
    void Start() override;
    void Leave() override;

private:
    void SetBet(qint64 bet);
    void StartGiro(const SpinResult& result);
    void GiveAwardByAngle(const SpinResult& result);
    void LoadJackpot();
    void Lock(bool locked);

    Core& core_;
    FortuneWheelManager& spins_;
    const ImpostazioniRuota& settings_;
    Wheel wheel_;
    RowModel winners_{this};
    int totalBet_;
    int jackpot_ = 0;
    int lastWin_ = -1;
    bool locked_ = false;
};

/// The list of winners. Its rows are the scene's, so a failed load shows the last ones again.
class VincitoriRuotaManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* winners MEMBER winners_ CONSTANT)

public:
    static constexpr char Path[] = "Ruota/Vincitori";
    struct Arguments {
        RowModel* winners;
    };

    VincitoriRuotaManager(Core& core, const Arguments& arguments);

private:
    RowModel* winners_;
};

/// The main menu's tile, with the current jackpot.
class RuotaButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool abilitato MEMBER abilitato_ CONSTANT)
    Q_PROPERTY(int jackpot MEMBER jackpot_ NOTIFY changed)

public:
    explicit RuotaButton(Core& core);

    Q_INVOKABLE void OnClick() { navigator.LoadScene(RuotaDellaFortuna::Name); }

private:
    bool abilitato_;
    int jackpot_ = 0;
};

} // namespace zarn
