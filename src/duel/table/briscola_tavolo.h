#pragma once

#include "platform/ui/countdown.h"
#include "rules/duel/briscola_match.h"

namespace zarn {

struct Core;

/// Plays one leg on this client: the deal, the turns with their timers, the takes and the draws. Both clients run it
/// from the same events, and each decides only what its own seat does; where the match stands is the match's.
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
    BriscolaTavolo(Owner* parent, Core& core, const BriscolaMatch& match, Seat myId, bool scoperta);

    /// Empty until the cards are dealt.
    const std::optional<BriscolaDeal>& Deal() const { return deal_; }
    const BySeat<int>& Punti() const { return punti_; }
    /// Whose card the table is waiting for.
    std::optional<Seat> Turn() const { return turn_; }
    bool CardsEnabled() const { return cardsEnabled_; }
    /// The last trick has been taken, and the leg ends as soon as its cards have been gathered.
    bool IsEnding() const { return IsPlaying() && deal_->IsOver(); }
    /// The whole deal has been shown here.
    bool DealShown() const { return briscolaTurned_; }

    QVariant Cards() const;
    int NumeroCarte() const { return deal_ ? deal_->NumeroCarte() : CarteNelMazzo; }
    int ManoAttuale() const { return manoAttuale_; }
    int IndiceCartaBriscola() const { return briscolaTurned_ ? deal_->Briscola().Id() : 0; }
    Countdown* TurnTimer() { return &turnTimer_; }
    Countdown* PrendiTimer() { return &prendiTimer_; }

    /// Clears the table for a leg whose piles start with these points.
    void Inizializza(const BySeat<int>& punti);
    void StopGame();

    /// Shows the deal that the match has taken.
    void NuovaPartita(BriscolaDeal deal);
    /// The match has taken the fee step of a deal shown here.
    void StartPrimaMano();
    // The plays of a leg. Each answers false, and changes nothing, when the rules do not allow it now.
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
    bool IsPlaying() const { return match_.GetPhase() == BriscolaMatch::Phase::Playing; }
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
    const BriscolaMatch& match_;
    const Seat myId_;
    const bool scoperta_;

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
