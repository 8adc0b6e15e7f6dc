/*
 * Settles which card the caller names, and with it the trump, then sets the tricks going. Three
 * events, for the different ways of calling, pass their own checks and meet in Chiama, which tests
 * the turn and the card, records cartaChiamata and chooses the next phase. RifiutoOf finds the
 * reason against a card in the kitty, the table and the hands. SemeMigliore and CartaMancante pick
 * a suit and a missing card from a hand.
 */
#include "rules/match/compagno.h"

#include "platform/base/numbers.h"

#include <QStringList>

namespace zarn {
namespace {

bool IsIn(Carta carta, const std::vector<Carta>& carte)
{
    return std::ranges::find(carte, carta) != carte.end();
}

/// The strongest card of the suit that the other four seats still hold.
std::optional<Carta> MiglioreDegliAltri(const Partita& partita, Seme seme)
{
    std::optional<Carta> migliore;
    for (int steps = 1; steps < SeatCount; ++steps) {
        for (const Carta carta : partita.CarteDi(NextSeat(*partita.chiamante, steps))) {
            // Stronger cards compare as less, so min keeps the strongest.
            if (carta.GetSeme() == seme)
                migliore = std::min(carta, migliore.value_or(carta));
        }
    }
    return migliore;
}

/// A caller may call a card of his own only when he cannot lose a trick in its suit.
bool MayPlayAlone(const Partita& partita, Seme seme)
{
    const std::vector<Carta> mie = partita.CarteDi(*partita.chiamante);
    const bool soloBriscole = std::ranges::all_of(mie, [seme](Carta carta) { return carta.GetSeme() == seme; });
    // Called by rank, a card of his own is out, unless he holds all four: then he has none to call and plays alone.
    if (partita.variante == VarianteGioco::ChiamaDue) {
        const CardChiamaDue rank = partita[*partita.chiamante].offerta->rank;
        return std::ranges::count(mie, rank, &Carta::Rank) == std::ssize(EnumMembers<Seme>());
    }
    if (partita.variante == VarianteGioco::Monte)
        return soloBriscole;
    const auto altrui = MiglioreDegliAltri(partita, seme);
    // Either the others hold none of the suit, or the whole hand is trump and its weakest card,
    // the max, still beats their best.
    return !altrui || (soloBriscole && std::ranges::max(mie) < *altrui);
}

QString SlotsToString(const Partita& partita, const std::vector<DeckSlot>& deckSlots)
{
    QString text;
    for (const DeckSlot slot : deckSlots)
        text += QString("%1;%2;").arg(int(slot)).arg(partita[slot].Id());
    return text;
}

/// Gives the slots the cards that the text lists; false unless it lists exactly those slots.
bool ReadSlots(const QString& text, const std::vector<DeckSlot>& deckSlots, DeckOrder& mazzo)
{
    // SlotsToString ends each number with a semicolon, which leaves an empty part at the end.
    const QStringList numbers = text.split(u';', Qt::SkipEmptyParts);
    if (numbers.size() % 2 != 0)
        return false;
    std::vector<DeckSlot> listed;
    for (qsizetype place = 0; place + 1 < numbers.size(); place += 2) {
        const int slot = ParseInt(numbers[place]).value_or(-1);
        const auto carta = Carta::FromId(ParseInt(numbers[place + 1]).value_or(0));
        if (!carta || slot < 0 || slot >= std::ssize(mazzo))
            return false;
        listed.push_back(DeckSlot(slot));
        mazzo[slot] = *carta;
    }
    // A slot named twice or left out fails here, after mazzo has been written to, so the caller
    // must drop mazzo on false.
    return std::ranges::is_permutation(listed, deckSlots);
}

bool Chiama(Partita& partita, Seat from, int idPlayer, std::optional<Carta> carta)
{
    // RifiutoOf dereferences the chiamante, so the turn test has to come before it.
    if (idPlayer != int(from) || !partita.IsTurnOf(from, Fase::Compagno) || !carta ||
        carta->Id() > partita.opzioni.CarteInGioco || RifiutoOf(partita, *carta))
        return false;
    partita.cartaChiamata = carta;

    if (partita.variante == VarianteGioco::GiroMorto) {
        // These cards were played before there was a called card, so Reveal had nothing to match
        // then; now it can give out the role. The trick is already full and only has to be taken.
        for (const Giocata& giocata : partita.mani.front().giocate)
            partita.Reveal(giocata.seat, partita[giocata.slot]);
        partita.fase = Fase::Presa;
        return true;
    }
    const bool callerLeads = partita.variante == VarianteGioco::Monte ||
                             (partita.variante == VarianteGioco::Classica && partita.opzioni.GiocaChiamante);
    partita.StartMano(callerLeads ? from : NextSeat(partita.dealer));
    return true;
}

} // namespace

std::optional<Rifiuto> RifiutoOf(const Partita& partita, Carta carta)
{
    if (IsIn(carta, partita.CarteIn(partita.monte)))
        return Rifiuto::AlMonte;
    // Only in Giro Morto does a trick exist at the time of the call. A card lying there may still
    // be called if none of the other four holds its suit.
    if (!partita.mani.empty() && IsIn(carta, partita.CarteDi(partita.mani.front())) &&
        MiglioreDegliAltri(partita, carta.GetSeme()))
        return Rifiuto::CartaATerra;
    if (partita.Holds(*partita.chiamante, carta) && !MayPlayAlone(partita, carta.GetSeme()))
        return Rifiuto::TeStesso;
    return std::nullopt;
}

Seme SemeMigliore(std::span<const Carta> carte)
{
    std::array<int, 4> forza{};
    // Length and strength both count: ranks numbered 1 and 4 add 9 and 6, so together they weigh
    // 15.
    for (const Carta carta : carte)
        forza[std::size_t(carta.GetSeme())] += 10 - int(carta.Rank());
    return Seme(std::ranges::max_element(forza) - forza.begin());
}

Carta CartaMancante(std::span<const Carta> carte, Seme seme)
{
    // The ranks are tried from the strongest down; a hand with the whole suit falls through to the
    // ace.
    for (const auto& [rank, name] : EnumMembers<CardChiamaDue>()) {
        if (std::ranges::find(carte, Carta(rank, seme)) == carte.end())
            return {rank, seme};
    }
    return {CardChiamaDue::ASSO, seme};
}

eventi::ConfermaCompagnoMonte ConfermaMonteOf(const Partita& scambiata, Carta carta)
{
    const Seat chiamante = *scambiata.chiamante;
    return {int(chiamante), SlotsToString(scambiata, scambiata.monte),
            SlotsToString(scambiata, scambiata[chiamante].carte), carta.Id() - 1};
}

bool Apply(Partita& partita, Seat from, const eventi::ConfermaCompagno& event)
{
    const bool callsACard = partita.variante == VarianteGioco::GiroMorto || partita.variante == VarianteGioco::Classica;
    return callsACard && Chiama(partita, from, event.IDPLAYER, Carta::FromId(event.INDICECARTA));
}

bool Apply(Partita& partita, Seat from, const eventi::ConfermaPaloChiamaDue& event)
{
    const auto carta = Carta::FromId(event.INDICECARTACHIAMADUE);
    // The suit is his choice, but the rank must be that of his own bid.
    const std::optional<Offerta>& offerta = partita[from].offerta;
    return partita.variante == VarianteGioco::ChiamaDue && carta && offerta && carta->Rank() == offerta->rank &&
           Chiama(partita, from, event.IDPLAYER, carta);
}

bool Apply(Partita& partita, Seat from, const eventi::ConfermaCompagnoMonte& event)
{
    // The exchange is tried on a copy, because ReadSlots may fail halfway and RifiutoOf must judge
    // the kitty as it is afterwards. The deck must still hold the same cards, so that none is
    // doubled or lost. The index is widened before 1 is added, since the largest int would
    // overflow.
    Partita scambiata = partita;
    if (partita.variante != VarianteGioco::Monte || !ReadSlots(event.CARTEDELMONTE, partita.monte, scambiata.mazzo) ||
        !ReadSlots(event.CARTECHIAMANTE, partita[from].carte, scambiata.mazzo) ||
        !std::ranges::is_permutation(scambiata.mazzo, partita.mazzo) ||
        !Chiama(scambiata, from, event.IDCHIAMANTE, Carta::FromId(qint64(event.INDICECARTA) + 1)))
        return false;
    partita = std::move(scambiata);
    return true;
}

} // namespace zarn
