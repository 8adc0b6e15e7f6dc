#pragma once

#include "economy/economy.h"
#include "economy/solitaire/solitario.h"

namespace zarn {

/// The solitaire's scene: it deals game after game, and passes the player's touches to the rules.
class GameManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    /// By card id, less one. Each is a SolitaireCardState.
    Q_PROPERTY(QVariantList carte READ Carte NOTIFY changed)
    Q_PROPERTY(int cardsHome READ CardsHome NOTIFY changed)
    Q_PROPERTY(int gemme READ Gemme CONSTANT)
    Q_PROPERTY(bool canUndo READ CanUndo NOTIFY changed)
    Q_PROPERTY(Phase phase READ GetPhase NOTIFY changed)

public:
    static constexpr char Name[] = "Solitario";

    enum class Phase { NoDeck, Playing, Result, Menu };
    Q_ENUM(Phase)

    explicit GameManager(Economy& economy);

    QVariantList Carte() const;
    int CardsHome() const { return game_.CardsOnFoundations(); }
    int Gemme() const { return core_.title.Impostazioni.MiniGame.Solitario.Gemme; }
    bool CanUndo() const { return phase_ == Phase::Playing && game_.CanUndo(); }
    Phase GetPhase() const { return phase_; }
    const Solitario& Game() const { return game_; }

    Q_INVOKABLE void OnClickCard(int id);
    Q_INVOKABLE void OnClickUndo();
    Q_INVOKABLE void Aiuto();
    Q_INVOKABLE void OnClickNew();
    void Back() override;

protected:
    void Start() override;

private:
    void AwaitDeck();
    void CreaSolitario();
    Step Deal(std::optional<SolitaireDeal> stored);
    void RequestInterstitial();
    void BringToFront(CartaSolitario carta);
    void AfterMove();
    void SetPhase(Phase phase);

    Economy& economy_;
    Core& core_;
    Phase phase_ = Phase::NoDeck;
    Solitario game_;
    /// Each shuffle goes on from the order that the last one left.
    SolitaireDeal mazzoOriginale_ = UnshuffledDeal();
    /// The deal was shuffled here, so a win adds it to the server's stock.
    bool aggiungiDataBase_ = true;
    /// By card id, less one: the higher layer covers the lower.
    std::array<int, CarteNelMazzo> layers_{};
    int frontLayer_ = 0;
    std::shared_ptr<FullScreenAd> interstitialAd_;
};

/// The solitaire's tile on the main menu.
class SolitarioButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool abilitato READ Abilitato CONSTANT)
    Q_PROPERTY(int vincitaGemme READ VincitaGemme CONSTANT)

public:
    explicit SolitarioButton(Core& core) : Screen(core.navigator), core_(core) {}

    bool Abilitato() const { return core_.title.Impostazioni.MiniGame.Solitario.Abilitato; }
    int VincitaGemme() const { return core_.title.Impostazioni.MiniGame.Solitario.Gemme; }

    Q_INVOKABLE void OnCklick();

private:
    Core& core_;
};

} // namespace zarn
