/*
 * Carries a game from the deal to the opening of the auction and gives the later phases their
 * lookups. NuovaPartita deals, EndDividiCarte marks a seat as ready, and StartVariante opens the
 * auction once all are; GiocatorePronto sets the same mark before a repeated deal. Reveal and
 * StartMano are the steps that the call and the tricks share.
 */
#include "rules/match/partita.h"

namespace zarn {
namespace {

bool MarkReady(Partita& partita, Seat seat, Fase during)
{
    // The phase is tested first, so an event out of place sets no mark. A second mark from the
    // same seat answers false.
    return partita.fase == during && !std::exchange(partita[seat].pronto, true);
}

} // namespace

std::vector<Carta> Partita::CarteIn(const std::vector<DeckSlot>& deckSlots) const
{
    std::vector<Carta> carte;
    for (const DeckSlot slot : deckSlots)
        carte.push_back((*this)[slot]);
    return carte;
}

std::vector<Carta> Partita::CarteDi(const Mano& mano) const
{
    // The order of play is kept, as GiocataVincente uses a position in this list to index giocate.
    std::vector<Carta> carte;
    for (const Giocata& giocata : mano.giocate)
        carte.push_back((*this)[giocata.slot]);
    return carte;
}

bool Partita::Holds(Seat seat, Carta carta) const
{
    return std::ranges::any_of((*this)[seat].carte, [&](DeckSlot slot) { return (*this)[slot] == carta; });
}

std::optional<Seme> Partita::Briscola() const
{
    return cartaChiamata ? std::optional(cartaChiamata->GetSeme()) : std::nullopt;
}

void Partita::Reveal(Seat seat, Carta carta)
{
    // Before the call cartaChiamata is empty and equals no card, so no role is given.
    if (carta == cartaChiamata)
        (*this)[seat].ruolo = seat == chiamante ? TipoGiocatore::SuperChimante : TipoGiocatore::Compagno;
}

void Partita::StartMano(Seat leader)
{
    mani.emplace_back();
    fase = Fase::Gioco;
    turno = leader;
}

bool Apply(Partita& partita, Seat, const eventi::NuovaPartita& event)
{
    const bool due = partita.fase == Fase::Attesa || (partita.fase == Fase::Ridistribuzione && partita.TuttiPronti());
    const auto mazzo = DeckOrderFromString(event.MAZZO, partita.opzioni.CarteInGioco);
    if (!due || !mazzo || event.DEALER < 0 || event.DEALER >= SeatCount)
        return false;

    // Fields not named here go back to their defaults. chiamataAttuale starts one below StartAsta,
    // so that outside Chiama Due the lowest first bid is StartAsta itself.
    static_cast<StatoPartita&>(partita) = {.fase = Fase::Distribuzione,
                                           .dealer = Seat(event.DEALER),
                                           .mazzo = *mazzo,
                                           .chiamataAttuale = partita.opzioni.StartAsta - 1};
    for (int slot = 0; slot < std::ssize(*mazzo); ++slot) {
        // Cards go out one at a time from the seat after the dealer; the rest form the kitty.
        const bool dealt = slot < partita.opzioni.CarteDaDividere;
        (dealt ? partita[NextSeat(partita.dealer, 1 + slot)].carte : partita.monte).push_back(DeckSlot(slot));
    }
    return true;
}

bool Apply(Partita& partita, Seat, const eventi::StartVariante&)
{
    if (partita.fase != Fase::Distribuzione || !partita.TuttiPronti())
        return false;
    // Fase::Ridistribuzione uses the same marks, and MarkReady would refuse them if they were
    // still set.
    for (Giocatore& giocatore : partita.giocatori)
        giocatore.pronto = false;
    partita.fase = Fase::Asta;
    partita.turno = NextSeat(partita.dealer);
    return true;
}

bool Apply(Partita& partita, Seat from, const eventi::EndDividiCarte&)
{
    return MarkReady(partita, from, Fase::Distribuzione);
}

bool Apply(Partita& partita, Seat from, const eventi::GiocatorePronto&)
{
    return MarkReady(partita, from, Fase::Ridistribuzione);
}

} // namespace zarn
