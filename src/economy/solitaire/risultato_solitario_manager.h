#pragma once

#include "economy/ads/rewarded_video.h"
#include "economy/economy.h"

namespace zarn {

/// The end of a solitaire. A win pays once: as it is, or doubled by a video.
class RisultatoSolitarioManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool won MEMBER won_ CONSTANT)
    Q_PROPERTY(int gemme READ Gemme CONSTANT)
    Q_PROPERTY(bool videoOffered MEMBER videoOffered_ NOTIFY changed)

public:
    static constexpr char Path[] = "RisultatoSolitario";
    struct Arguments {
        bool won = false;
    };

    RisultatoSolitarioManager(Economy& economy, const Arguments& arguments);

    int Gemme() const { return core_.title.Impostazioni.MiniGame.Solitario.Gemme; }

    Q_INVOKABLE void OnClickRitira() { OnSolitarioRicompensa(1); }
    Q_INVOKABLE void OnClickRichiediVideo();
    /// Leaving a win collects it.
    void Back() override;

protected:
    void Start() override { core_.sounds.Play(won_ ? "win" : "loss"); }

private:
    void ShowVideo();
    void OnSolitarioRicompensa(int moltiplicatore);

    Core& core_;
    RewardedVideo video_;
    bool won_;
    bool videoOffered_ = won_;
};

} // namespace zarn
