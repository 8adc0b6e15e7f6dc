#pragma once

#include "platform/ui/countdown.h"
#include "rules/duel/briscola_deal.h"
#include "rules/match/match_events.h"

namespace zarn {

struct Core;

/// Plays one leg on this client: the deal, the turns with their timers, the takes and the draws. Both clients run it
/// from the same events, and each decides only what its own seat does.
class BriscolaTavolo : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    /// One BriscolaCardPlace for each deck slot.
    Q_PROPERTY(QVariant cards READ Cards NOTIFY changed)
    Q_PROPERTY(int numeroCarte READ NumeroCarte NOTIFY changed)
    Q_PROPERTY(int manoAttuale READ ManoAttuale NOTIFY changed)
    /// The id of the turned trump; 0 until the deal has ended.
    Q_PROPERTY(int indiceCartaBriscola READ IndiceCartaBriscola NOTIFY changed)
    Q_PROPERTY(bool ammazzata MEMBER ammazzata_ NOTIFY changed)
    Q_PROPERTY(zarn::Countdown* turnTimer READ TurnTimer CONSTANT)
    /// Runs while the local player has a trick to take.
    Q_PROPERTY(zarn::Countdown* prendiTimer READ PrendiTimer CONSTANT)

public:
    enum class Phase { Waiting, Dealing, Playing, Stopped };

    BriscolaTavolo(Owner* parent, Core& core, Seat myId, bool scoperta);

    Phase GetPhase() const { return phase_; }
    /// Empty until the cards are dealt.
    const std::optional<BriscolaDeal>& Deal() const { return deal_; }
    const BySeat<int>& Punti() const { return punti_; }
    /// Whose card the table is waiting for.
    std::optional<Seat> Turn() const { return turn_; }
    bool CardsEnabled() const { return cardsEnabled_; }
    /// The last trick has been taken, and the leg ends as soon as its cards have been gathered.
    bool IsEnding() const { return phase_ == Phase::Playing && deal_->IsOver(); }

    QVariant Cards() const;
    int NumeroCarte() const { return deal_ ? deal_->NumeroCarte() : CarteNelMazzo; }
    int ManoAttuale() const { return manoAttuale_; }
    int IndiceCartaBriscola() const { return briscolaTurned_ ? deal_->Briscola().Id() : 0; }
    Countdown* TurnTimer() { return &turnTimer_; }
    Countdown* PrendiTimer() { return &prendiTimer_; }

    /// Clears the table for a leg whose piles start with these points.
    void Inizializza(const BySeat<int>& punti);
    void StopGame();

    // The events of a leg. Each answers false, and changes nothing, when the rules do not allow it now.
    bool NuovaPartita(Seat dealer, DeckOrder deck);
    bool StartPrimaMano();
    bool OnTiraCarta(int mano, Seat seat, DeckSlot slot);
    bool Prendi(Seat seat, int mano, int punti);

    /// Brings a take that is still being shown to its end at once. A client that is working through the events that
    /// it missed gets the next one sooner than it could have been made.
    void CatchUp();

    Q_INVOKABLE void OnClickCard(int slot);
    Q_INVOKABLE void OnClickPrendi();
    Q_INVOKABLE void OnClickOrder();

signals:
    void changed();
    // What the local seat has done, for the event stream.
    void dealt();
    void played(const zarn::eventi::TiraCarta& play);
    void took(const zarn::eventi::RaccogliCarte& take);

    void manoStarted();
    void trickTaken(int punti, bool mine);
    void finished();

private:
    Step DividiCarte();
    void NextMano();
    void StartTurn(Seat seat);
    Step EnableCards(double seconds);
    void StopTurn();
    void PlayOwn(DeckSlot slot);
    void TiraCarta(DeckSlot slot);
    Step ShowAmmazzata();
    void RaisePrendi();
    Step PrendiCarteAnimation();
    void AddPuntiMano();
    bool DaiLaCarta();

    Core& core_;
    const Seat myId_;
    const bool scoperta_;

    Phase phase_ = Phase::Waiting;
    std::optional<BriscolaDeal> deal_;
    BySeat<int> punti_;
    int manoAttuale_ = -1;
    /// The cards of the current trick whose events have been applied. The own card lies on the table before that.
    std::size_t countPlayerEndTurno_ = 0;
    /// The points of the trick that is on its way to the pile.
    int puntiMano_ = 0;
    int sortIndex_ = 0;
    std::optional<Seat> turn_;
    bool briscolaTurned_ = false;
    bool cardsEnabled_ = false;
    bool ammazzata_ = false;

    Countdown turnTimer_{this};
    Countdown prendiTimer_{this};
    Step dealing_;
    Step enabling_;
    Step crash_;
    Step taking_;
};

} // namespace zarn
