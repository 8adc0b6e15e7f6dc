#pragma once

#include "match/table/zarn_tavolo.h"
#include "platform/ui/countdown.h"

namespace zarn {

/// Runs the turns of the auction and of the tricks. Every client shows the acting seat's time, but only that seat's own
/// client acts, by the player's choice or when his time is up. His own move is shown at once, and counts when its event
/// has come back.
class TurnManager : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::Countdown* timer READ Timer CONSTANT)
    Q_PROPERTY(bool bidding READ Bidding NOTIFY changed)
    Q_PROPERTY(QString valoreChiamata READ ValoreChiamata NOTIFY changed)
    Q_PROPERTY(bool mayRaise READ MayRaise NOTIFY changed)
    Q_PROPERTY(bool mayLower READ MayLower NOTIFY changed)
    /// The quick bids that are still open; none in Chiama Due.
    Q_PROPERTY(QVariantList puntiRapidi READ PuntiRapidi NOTIFY changed)
    Q_PROPERTY(bool pezzente READ Pezzente NOTIFY changed)
    Q_PROPERTY(bool playing READ Playing NOTIFY changed)
    Q_PROPERTY(bool calamano READ Calamano NOTIFY changed)
    Q_PROPERTY(bool taking READ Taking NOTIFY changed)

public:
    explicit TurnManager(ZarnTavolo& tavolo) : Owner(&tavolo), tavolo_(tavolo), partita_(tavolo.partita) {}

    /// Starts whatever the game waits for: a bid, a card or the take.
    void StartTurn();
    void StopTurn();

    Countdown* Timer() { return &timer_; }
    /// Whose time is running.
    std::optional<Seat> Acting() const { return acting_; }
    const std::optional<Offerta>& OwnBid() const { return ownBid_; }
    const std::optional<DeckSlot>& OwnCard() const { return ownCard_; }

    bool Bidding() const { return task_ == Task::Bid; }
    QString ValoreChiamata() const;
    bool MayRaise() const;
    bool MayLower() const;
    QVariantList PuntiRapidi() const;
    bool Pezzente() const;
    bool Playing() const { return task_ == Task::Play; }
    bool Calamano() const;
    bool Taking() const { return task_ == Task::Take; }

    Q_INVOKABLE void UIButtonIncrementa() { Offer(Stepped(1)); }
    Q_INVOKABLE void UIButtonDecrementa() { Offer(Stepped(-1)); }
    Q_INVOKABLE void UIButtonPunti(int punti) { Offer({punti, offerta_.rank}); }
    Q_INVOKABLE void UIButtonChiama();
    Q_INVOKABLE void OnClickPassa();
    Q_INVOKABLE void OnClickPezzente();
    Q_INVOKABLE void OnClickCard(int slot);
    Q_INVOKABLE void OnClickCalamano();
    Q_INVOKABLE void OnClickPrendi();

    // What every client hears of a seat's move.
    void SayBid(Seat seat, Offerta offerta) const;
    void SayPass(Seat seat) const;

signals:
    void changed();

private:
    enum class Task { None, Bid, Play, Take };

    void StartBid();
    void StartPlay();
    Step LockHandAfter(double seconds);
    void TiraCarta(DeckSlot slot);
    Offerta Stepped(int step) const;
    void Offer(Offerta offerta);
    void Say(Seat seat, const QString& word, bool spoken, const QString& effect) const;

    template <class Event>
    void Act(const Event& event);

    ZarnTavolo& tavolo_;
    const Partita& partita_;
    Countdown timer_{this};
    Step lock_;
    Task task_ = Task::None;
    std::optional<Seat> acting_;
    Offerta offerta_;
    std::optional<Offerta> ownBid_;
    std::optional<DeckSlot> ownCard_;
};

/// A bid as a seat's label shows it: its rank or its points.
QString LabelOf(const Partita& partita, Offerta offerta);

} // namespace zarn
