#pragma once

// One game of the five-player table as a value. It changes only through Apply, so that five clients who apply the same
// events hold the same game. Each Apply answers false, and changes nothing, when the rules do not allow the event from
// that seat at that moment.

#include "rules/deck_order.h"
#include "rules/match/match_events.h"

namespace zarn {

inline constexpr int SeatCount = 5;
inline constexpr std::array AllSeats{Seat{0}, Seat{1}, Seat{2}, Seat{3}, Seat{4}};

constexpr Seat NextSeat(Seat seat, int steps = 1)
{
    return Seat((int(seat) + steps) % SeatCount);
}

enum class Fase {
    /// For all five to be at the table.
    Attesa,
    Distribuzione,
    Asta,
    /// The deal was thrown in, and is repeated once all five are ready.
    Ridistribuzione,
    /// The caller chooses his partner's card.
    Compagno,
    Gioco,
    /// The trick is complete and waits for its winner to take it.
    Presa,
    Finita
};
BOOST_DESCRIBE_ENUM(Fase, Attesa, Distribuzione, Asta, Ridistribuzione, Compagno, Gioco, Presa, Finita)

/// How a game ended.
enum class Epilogo { UltimaMano, FuoriPunto, Calamano };

struct Offerta {
    int punti = 0;
    /// In Chiama Due, the rank that is bid.
    CardChiamaDue rank = CardChiamaDue::ASSO;

    bool operator==(const Offerta&) const = default;
};

struct Giocatore {
    std::vector<DeckSlot> carte;
    /// None until the seat is known to be the caller or his partner.
    TipoGiocatore ruolo = TipoGiocatore::None;
    std::optional<Offerta> offerta;
    bool passo = false;
    /// The points in his pile.
    int punti = 0;
    /// He has answered the deal, or the throwing in of it.
    bool pronto = false;

    bool operator==(const Giocatore&) const = default;
};

struct Giocata {
    Seat seat;
    DeckSlot slot;

    bool operator==(const Giocata&) const = default;
};

/// A trick.
struct Mano {
    std::vector<Giocata> giocate;
    std::optional<Seat> presaDa;

    bool operator==(const Mano&) const = default;
};

/// What the clients of a table must agree on.
struct StatoPartita {
    Fase fase = Fase::Attesa;
    Seat dealer{};
    /// Who acts in the auction, in the partner call and in a trick.
    Seat turno{};
    DeckOrder mazzo;
    std::array<Giocatore, SeatCount> giocatori;
    std::vector<DeckSlot> monte;

    /// The highest bidder, and after the auction the caller.
    std::optional<Seat> chiamante;
    int chiamataAttuale = 0;
    std::optional<Carta> cartaChiamata;

    /// The last is the current one.
    std::vector<Mano> mani;
    Epilogo epilogo = Epilogo::UltimaMano;

    bool operator==(const StatoPartita&) const = default;
};

struct Partita : StatoPartita {
    VarianteGioco variante = VarianteGioco::Classica;
    OpzioniTavoloModel opzioni;

    Giocatore& operator[](Seat seat) { return giocatori.at(std::size_t(seat)); }
    const Giocatore& operator[](Seat seat) const { return giocatori.at(std::size_t(seat)); }
    Carta operator[](DeckSlot slot) const { return mazzo.at(std::size_t(slot)); }

    std::vector<Carta> CarteIn(const std::vector<DeckSlot>& deckSlots) const;
    std::vector<Carta> CarteDi(Seat seat) const { return CarteIn((*this)[seat].carte); }
    std::vector<Carta> CarteDi(const Mano& mano) const;
    bool Holds(Seat seat, Carta carta) const;

    std::optional<Seme> Briscola() const;
    /// From 0; -1 before the first trick.
    int ManoAttuale() const { return int(mani.size()) - 1; }
    bool IsTurnOf(Seat seat, Fase during) const { return fase == during && turno == seat; }
    bool TuttiPronti() const { return std::ranges::all_of(giocatori, &Giocatore::pronto); }

    /// Whoever shows the called card is the partner; when that is the caller, he plays alone.
    void Reveal(Seat seat, Carta carta);
    void StartMano(Seat leader);
};

/// Only the master client deals and opens the auction; that is for the caller of these two to check.
bool Apply(Partita& partita, Seat from, const eventi::NuovaPartita& event);
bool Apply(Partita& partita, Seat from, const eventi::StartVariante& event);
bool Apply(Partita& partita, Seat from, const eventi::EndDividiCarte& event);
bool Apply(Partita& partita, Seat from, const eventi::GiocatorePronto& event);

} // namespace zarn
