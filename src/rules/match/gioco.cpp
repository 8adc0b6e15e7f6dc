/*
 * Plays out the tricks on a Partita. TiraCarta moves a card from the hand to the table and passes
 * the turn; the last card of a trick leads to Fase::Presa, or in the first trick of Giro Morto to
 * the partner call. RaccogliCarte credits the winner and starts the next trick or ends the game,
 * and ShowCalamano ends it early. The limit in that first trick comes from Margine, which
 * CarteGiocabili and ChiamataScalata share.
 */
#include "rules/match/gioco.h"

#include "rules/stakes.h"

namespace zarn {
namespace {

int PuntiATerra(const Partita& partita)
{
    return PuntiOf(partita.CarteDi(partita.mani.back()));
}

bool IsUltimaMano(const Partita& partita)
{
    return std::ssize(partita.mani) == partita.opzioni.Mani;
}

/// The most points that the seat may add to the trick; empty when there is no limit.
std::optional<int> Margine(const Partita& partita, Seat seat)
{
    if (!IsGiroMorto(partita) || seat == partita.chiamante)
        return std::nullopt;
    // With a call of 100 and 12 points on the table, 8 may be added. Below zero the call is
    // already out of reach, and the limit falls away.
    const int margine = PuntiTotali - partita.chiamataAttuale - PuntiATerra(partita);
    return margine >= 0 ? std::optional(margine) : std::nullopt;
}

int PuntiMinimi(const Partita& partita, Seat seat)
{
    return std::ranges::min(partita.CarteDi(seat), {}, &Carta::Punti).Punti();
}

void Finisci(Partita& partita, Epilogo epilogo)
{
    partita.fase = Fase::Finita;
    partita.epilogo = epilogo;
}

/// The caller has lost the first trick and his call with it, and pays all four.
void FuoriPunto(Partita& partita, int puntiPersi)
{
    // Everyone is made an opponent first, so the caller stands alone. If he called 100 and lost
    // 24, he is left with 96.
    for (Giocatore& giocatore : partita.giocatori)
        giocatore.ruolo = TipoGiocatore::Avversario;
    partita[*partita.chiamante].ruolo = TipoGiocatore::SuperChimante;
    partita[*partita.chiamante].punti = PuntiTotali - puntiPersi;
    Finisci(partita, Epilogo::FuoriPunto);
}

} // namespace

bool IsGiroMorto(const Partita& partita)
{
    return partita.fase == Fase::Gioco && !partita.cartaChiamata;
}

std::vector<DeckSlot> CarteGiocabili(const Partita& partita, Seat seat)
{
    std::vector<DeckSlot> carte = partita[seat].carte;
    if (const auto margine = Margine(partita, seat)) {
        // The cheapest card stays playable even above the margin, so a hand is not left without a
        // move.
        const int limite = std::max(*margine, PuntiMinimi(partita, seat));
        std::erase_if(carte, [&](DeckSlot slot) { return partita[slot].Punti() > limite; });
    }
    return carte;
}

std::optional<int> ChiamataScalata(const Partita& partita, Seat seat)
{
    const auto margine = Margine(partita, seat);
    if (!margine || PuntiMinimi(partita, seat) <= *margine)
        return std::nullopt;
    // With a call of 115, 3 points on the table and a cheapest card of 4, the margin is 2 and the
    // call drops to 120 - 4 - 3 = 113. The margin is then 4, and the answer becomes empty.
    return PuntiTotali - PuntiMinimi(partita, seat) - PuntiATerra(partita);
}

Giocata GiocataVincente(const Partita& partita)
{
    const Mano& mano = partita.mani.back();
    // WinnerOf gives a position, which fits giocate because CarteDi keeps the order of play.
    return mano.giocate.at(WinnerOf(partita.CarteDi(mano), partita.Briscola()));
}

int ContaPuntiPresi(const Partita& partita)
{
    return PuntiATerra(partita) + (IsUltimaMano(partita) ? PuntiOf(partita.CarteIn(partita.monte)) : 0);
}

bool IsAmmazzata(std::span<const Carta> trick, std::size_t position, std::optional<Seme> briscola)
{
    if (position == 0)
        return false;
    // The best of the earlier cards must itself be a trump; without a briscola the comparison is
    // false.
    const Carta migliore = trick[WinnerOf(trick.first(position), briscola)];
    return migliore.GetSeme() == briscola && trick[position].IsMaggiore(migliore, briscola);
}

bool SonoACalamano(const Partita& partita, Seat seat)
{
    if (!partita.IsTurnOf(seat, Fase::Gioco) || seat != partita.chiamante || IsGiroMorto(partita) ||
        IsUltimaMano(partita))
        return false;

    // When he leads, the called card counts as his own.
    const std::vector<Carta> aTerra = partita.CarteDi(partita.mani.back());
    std::vector<Carta> mie;
    std::vector<Carta> altrui = aTerra;
    for (const Seat holder : AllSeats) {
        for (const Carta carta : partita.CarteDi(holder))
            (holder == seat || (carta == partita.cartaChiamata && aTerra.empty()) ? mie : altrui).push_back(carta);
    }
    for (std::vector<Carta>* carte : {&mie, &altrui}) {
        // After sorting, the strongest trump comes first. With 3 cards left he needs 3 trumps, and
        // mie[2] must beat the best trump elsewhere, the table included.
        std::erase_if(*carte, [&](Carta carta) { return carta.GetSeme() != partita.Briscola(); });
        std::ranges::sort(*carte);
    }
    const std::size_t maniRimaste = partita[seat].carte.size();
    return mie.size() >= maniRimaste && (altrui.empty() || mie[maniRimaste - 1] < altrui.front());
}

bool Apply(Partita& partita, Seat from, const eventi::ScalaChiamata& event)
{
    if (!partita.IsTurnOf(from, Fase::Gioco) || ChiamataScalata(partita, from) != event.NUOVACHIAMATA)
        return false;
    // Both copies of the call change together. The turn stays, as the same seat still has to play.
    partita.chiamataAttuale = partita[*partita.chiamante].offerta->punti = event.NUOVACHIAMATA;
    return true;
}

bool Apply(Partita& partita, Seat from, const eventi::TiraCarta& event)
{
    const auto slot = DeckSlot(event.INDICEPOSIZIONEMAZZO);
    // The slot becomes an index only after it is found among the seat's playable cards. While the
    // call has to come down, no card is accepted until ScalaChiamata has been applied.
    if (event.IDPLAYER != int(from) || !partita.IsTurnOf(from, Fase::Gioco) ||
        event.NUMEROMANO != partita.ManoAttuale() || ChiamataScalata(partita, from) ||
        std::ranges::count(CarteGiocabili(partita, from), slot) == 0)
        return false;
    std::erase(partita[from].carte, slot);
    partita.mani.back().giocate.push_back({from, slot});
    partita.Reveal(from, partita[slot]);

    if (partita.mani.back().giocate.size() < SeatCount) {
        // IsGiroMorto reads the phase, so it is asked before the phase changes.
        partita.turno = NextSeat(from);
    } else if (IsGiroMorto(partita)) {
        partita.fase = Fase::Compagno;
        partita.turno = *partita.chiamante;
    } else {
        partita.fase = Fase::Presa;
    }
    return true;
}

bool Apply(Partita& partita, Seat from, const eventi::RaccogliCarte& event)
{
    if (partita.fase != Fase::Presa || event.IDPRENDE != int(from) || GiocataVincente(partita).seat != from ||
        event.MANO != partita.ManoAttuale() || event.PUNTI != ContaPuntiPresi(partita))
        return false;
    partita.mani.back().presaDa = from;
    partita[from].punti += event.PUNTI;

    const bool primaDelGiroMorto = partita.variante == VarianteGioco::GiroMorto && event.MANO == 0;
    // A call of 100 and a lost trick of 24 make 124, more than the deck holds, so the call cannot
    // be made any more.
    if (primaDelGiroMorto && from != partita.chiamante && partita.chiamataAttuale + event.PUNTI > PuntiTotali)
        FuoriPunto(partita, event.PUNTI);
    else if (IsUltimaMano(partita))
        Finisci(partita, Epilogo::UltimaMano);
    else
        partita.StartMano(from);
    return true;
}

bool Apply(Partita& partita, Seat from, const eventi::ShowCalamano& event)
{
    if (event.IDPLAYER != int(from) || !SonoACalamano(partita, from))
        return false;
    // Played cards have left the hands, so table, kitty and hands add up without counting a card
    // twice. Points from earlier tricks stay with their takers.
    partita[from].punti += PuntiATerra(partita) + PuntiOf(partita.CarteIn(partita.monte));
    for (const Seat seat : AllSeats) {
        for (const Carta carta : partita.CarteDi(seat)) {
            partita[from].punti += carta.Punti();
            partita.Reveal(seat, carta);
        }
    }
    Finisci(partita, Epilogo::Calamano);
    return true;
}

} // namespace zarn
