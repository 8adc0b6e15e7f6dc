#pragma once

#include "economy/ads/rewarded_video.h"
#include "economy/economy.h"
#include "economy/wheel/wheel.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The first slot at which the running sum of the weights reaches `draw`.
int GetSettore(const std::vector<SlotPremioDataModel>& items, int draw);
/// From 10.000 up, the whole thousands over a "K".
QString ConvertiInKili(int amount);

/// The daily prize wheel: one free spin, then one for each video, each paying more than the last.
class PremioGiornalieroManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::Wheel* wheel READ GetWheel CONSTANT)
    Q_PROPERTY(zarn::RowModel* settori READ Settori CONSTANT)
    Q_PROPERTY(int spins READ Spins CONSTANT)
    Q_PROPERTY(int totalSpin MEMBER totalSpin_ NOTIFY changed)
    Q_PROPERTY(Phase phase MEMBER phase_ NOTIFY changed)

public:
    static constexpr char Path[] = "PremioGiornaliero/PremioGiornaliero";
    static constexpr int SlotCount = 8;
    struct Arguments {
        QDate today;
    };
    /// Spinning lasts from the press to the repaint. With Spent, only closing is left.
    enum Phase { Ready, Spinning, VideoOffered, Spent };
    Q_ENUM(Phase)

    /// Opens the wheel over the current scene when today's prize is still to be had.
    static void Check(Core& core);

    PremioGiornalieroManager(Economy& economy, const Arguments& arguments);

    Wheel* GetWheel() { return &wheel_; }
    RowModel* Settori() { return &settori_; }
    int Spins() const { return premio_.Spin; }

    Q_INVOKABLE void OnClickSpin();
    Q_INVOKABLE void OnClickRichiediAnnuncio();
    void Back() override;

private:
    void CheckRitiratoCloud();
    void StartGiro();
    Step GiveAward(SlotPremioDataModel slot);
    void FillSettori(bool withAmounts);
    void Enter(Phase phase);

    Core& core_;
    PremioGiornalieroDataModel premio_;
    QDate today_;
    Wheel wheel_;
    RewardedVideo video_;
    RowModel settori_{this};
    int totalSpin_ = 0;
    Phase phase_ = Ready;
};

} // namespace zarn
