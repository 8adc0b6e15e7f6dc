#pragma once

#include "match/table/zarn_tavolo.h"
#include "platform/ui/countdown.h"
#include "rules/match/compagno.h"

namespace zarn {

/// A panel in which the caller names his partner's card. If his time runs out he leaves the table.
class PartnerPanel : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
    Q_PROPERTY(zarn::Countdown* timer READ Timer CONSTANT)

public:
    explicit PartnerPanel(ZarnTavolo& tavolo) : Owner(&tavolo), tavolo(tavolo) {}

    virtual void Show() = 0;
    void Hide();

    bool IsOpen() const { return timer_.Running(); }
    Countdown* Timer() { return &timer_; }

signals:
    void changed();

protected:
    void Open(double seconds);
    /// Tells the caller why not, when the card cannot be called.
    bool Accepts(const Partita& partita, Carta carta) const;

    ZarnTavolo& tavolo;

private:
    Countdown timer_{this};
};

/// Classica and Giro Morto: any card of the deck.
class ChiamaCompagno : public PartnerPanel {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int indexCard READ IndexCard NOTIFY changed)
    Q_PROPERTY(int lastCard READ LastCard CONSTANT)
    /// The card has been picked and waits for the confirmation.
    Q_PROPERTY(bool locked READ Locked NOTIFY changed)
    /// In Giro Morto, the ids of the first trick's cards in the order played; empty otherwise.
    Q_PROPERTY(QVariantList primaMano READ PrimaMano NOTIFY changed)
    /// The card on show would be refused.
    Q_PROPERTY(bool barred READ Barred NOTIFY changed)

public:
    using PartnerPanel::PartnerPanel;

    void Show() override;
    int IndexCard() const { return carta_.Id(); }
    int LastCard() const { return tavolo.partita.opzioni.CarteInGioco; }
    bool Locked() const { return locked_; }
    QVariantList PrimaMano() const;
    bool Barred() const { return IsOpen() && RifiutoOf(tavolo.partita, carta_).has_value(); }

    Q_INVOKABLE void Next() { Browse(1); }
    Q_INVOKABLE void Prior() { Browse(-1); }
    Q_INVOKABLE void OnClickCard();
    Q_INVOKABLE void OnClickAnnulla();
    Q_INVOKABLE void OnClickConferma();

private:
    void Browse(int step);

    Carta carta_;
    bool locked_ = false;
};

/// Chiama Due: the auction has fixed the rank, so only the suit is left.
class SelezionaPaloChiamaDueManager : public PartnerPanel {
    Q_OBJECT
    ZARN_CONTROLLER
    /// The id of the rank's card in the first suit.
    Q_PROPERTY(int firstCard READ FirstCard NOTIFY changed)
    Q_PROPERTY(int indiceSelezionato READ IndiceSelezionato NOTIFY changed)
    /// The suits whose card the caller may not call, because he holds it.
    Q_PROPERTY(QVariantList barredSuits READ BarredSuits NOTIFY changed)

public:
    using PartnerPanel::PartnerPanel;

    void Show() override;
    int FirstCard() const { return Carta(rank_, Seme::Denari).Id(); }
    int IndiceSelezionato() const { return seme_ ? int(*seme_) : -1; }
    QVariantList BarredSuits() const;

    Q_INVOKABLE void OnClickSeme(int seme);
    Q_INVOKABLE void OnClickConferma();

private:
    CardChiamaDue rank_ = CardChiamaDue::ASSO;
    std::optional<Seme> seme_;
};

/// Monte: first the trump suit, then any exchanges with the kitty, then a card of that suit.
class MonteManager : public PartnerPanel {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(Passaggio passaggio READ CurrentPassaggio NOTIFY changed)
    // Marks are -1 while nothing is marked.
    Q_PROPERTY(int indicePalo READ IndicePalo NOTIFY changed)
    Q_PROPERTY(int indiceCartaMonte MEMBER indiceCartaMonte_ NOTIFY changed)
    Q_PROPERTY(int indiceMyCard MEMBER indiceMyCard_ NOTIFY changed)
    Q_PROPERTY(int indiceCartaChiamata READ IndiceCartaChiamata NOTIFY changed)
    // Cards are given by id.
    Q_PROPERTY(QVariantList monteCards READ MonteCards NOTIFY changed)
    Q_PROPERTY(QVariantList myCards READ MyCards NOTIFY changed)
    Q_PROPERTY(int cartaDaChiamare READ CartaDaChiamare NOTIFY changed)
    /// The ranks of the trump suit that may not be called: in the kitty, or his own while he holds other suits.
    Q_PROPERTY(QVariantList barredRanks READ BarredRanks NOTIFY changed)

public:
    enum Passaggio { Palo, Scambio, Compagno };
    Q_ENUM(Passaggio)

    using PartnerPanel::PartnerPanel;

    void Show() override;
    Passaggio CurrentPassaggio() const { return passaggio_; }
    int IndicePalo() const { return palo_ ? int(*palo_) : -1; }
    int IndiceCartaChiamata() const { return rank_ ? int(*rank_) : -1; }
    QVariantList MonteCards() const;
    QVariantList MyCards() const;
    int CartaDaChiamare() const { return proposta_.Id(); }
    QVariantList BarredRanks() const;

    Q_INVOKABLE void OnClickPalo(int indicePalo);
    Q_INVOKABLE void OnClickConfermaPalo();
    Q_INVOKABLE void OnClickMonteCard(int index);
    Q_INVOKABLE void OnClickMyCard(int index);
    Q_INVOKABLE void OnClickConfermaCarte();
    Q_INVOKABLE void OnClickCartaDaChiamare() { OnClickSelezionaCopagno(int(proposta_.Rank())); }
    Q_INVOKABLE void OnClickSelezionaCopagno(int indice);
    Q_INVOKABLE void OnClickIndietro();
    Q_INVOKABLE void OnClickConfermaCompagno();

private:
    void GoTo(Passaggio passaggio);
    void Mark(int& mark, int index, std::size_t count);

    /// The game with the exchanges so far, which nobody else knows of yet.
    Partita scambiata_;
    std::vector<DeckSlot> myCards_;
    Passaggio passaggio_ = Palo;
    std::optional<Seme> palo_;
    std::optional<CardChiamaDue> rank_;
    Carta proposta_;
    int indiceCartaMonte_ = -1;
    int indiceMyCard_ = -1;
};

/// The ids of the cards, for a view.
QVariantList IdsOf(std::span<const Carta> carte);

} // namespace zarn
