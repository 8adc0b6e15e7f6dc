/*
 * Three panels let the caller name his partner's card. Show prepares the choice and Open starts a
 * countdown, which is also what marks the panel as open. Clicks change local state and emit
 * changed so that the view reads it again. A confirmation must pass Accepts; then the choice is
 * sent to the table and Hide stops the countdown.
 */
#include "match/table/partner_panels.h"

#include "rules/match/compagno.h"

namespace zarn {
namespace {

constexpr double CardSeconds = 60;
constexpr double MonteSeconds = 120;

} // namespace

QVariantList IdsOf(std::span<const Carta> carte)
{
    QVariantList ids;
    for (const Carta carta : carte)
        ids.append(carta.Id());
    return ids;
}

void PartnerPanel::Hide()
{
    timer_.Stop();
    emit changed();
}

// The timer starts before changed is emitted, because IsOpen reads the running timer. On expiry
// the panel sends no choice itself; it only raises the table's tempoScaduto.
void PartnerPanel::Open(double seconds)
{
    timer_.Start(seconds, [this] { emit tavolo.tempoScaduto(); });
    emit changed();
}

// An accepted card leaves rifiuto empty, which equals no reason, so no branch shows a toast. The
// two named reasons are tested first, and the last two branches take every other refusal, worded
// by variant.
bool PartnerPanel::Accepts(const Partita& partita, Carta carta) const
{
    const auto rifiuto = RifiutoOf(partita, carta);
    Dialogs& dialogs = tavolo.core.dialogs;
    if (rifiuto == Rifiuto::CartaATerra)
        dialogs.Toast("NON E' POSSIBILE CHIAMARE UNA CARTA A TERRA", 2);
    else if (rifiuto == Rifiuto::AlMonte)
        dialogs.Toast("Scelta Non Valida \nLa Carta si Trova Al Monte", 3);
    else if (rifiuto && partita.variante == VarianteGioco::Monte)
        dialogs.Toast("Scelta Non Valida \nNon puoi chiamare te stesso", 3);
    else if (rifiuto)
        dialogs.Toast("NON E' POSSIBILE CHIAMARE TE STESSO", 2);
    return !rifiuto;
}

void ChiamaCompagno::Show()
{
    const std::vector<Carta> mie = tavolo.partita.CarteDi(tavolo.me);
    carta_ = CartaMancante(mie, SemeMigliore(mie));
    locked_ = false;
    Open(CardSeconds);
}

QVariantList ChiamaCompagno::PrimaMano() const
{
    const Partita& partita = tavolo.partita;
    // The test for an empty list must come before front(), as the panel can be asked before any
    // trick exists.
    if (partita.variante != VarianteGioco::GiroMorto || partita.mani.empty())
        return {};
    return IdsOf(partita.CarteDi(partita.mani.front()));
}

void ChiamaCompagno::OnClickCard()
{
    tavolo.core.sounds.PlayIn();
    locked_ = true;
    emit changed();
}

void ChiamaCompagno::OnClickAnnulla()
{
    locked_ = false;
    emit changed();
}

void ChiamaCompagno::OnClickConferma()
{
    // Accepts comes last because it can show a toast; a click on a closed panel or an unpicked
    // card stays silent.
    if (!IsOpen() || !locked_ || !Accepts(tavolo.partita, carta_))
        return;
    tavolo.core.sounds.PlayIn();
    tavolo.Send(eventi::ConfermaCompagno{int(tavolo.me), carta_.Id()});
    Hide();
}

// Browsing stops at the ends instead of wrapping. If LastCard is 40, a step of 1 from 39 shows 40,
// while from 40 it asks for 41 and changes nothing. A picked card must be released first.
void ChiamaCompagno::Browse(int step)
{
    const auto carta = Carta::FromId(carta_.Id() + step);
    if (locked_ || !carta || carta->Id() > LastCard())
        return;
    tavolo.core.sounds.PlayIn();
    carta_ = *carta;
    emit changed();
}

// The caller's offer must exist by now, since its rank is read without a test.
void SelezionaPaloChiamaDueManager::Show()
{
    rank_ = tavolo.partita[tavolo.me].offerta->rank;
    seme_.reset();
    Open(tavolo.TurnTimer());
}

QVariantList SelezionaPaloChiamaDueManager::BarredSuits() const
{
    QVariantList barred;
    if (!IsOpen())
        return barred;
    for (const auto& [seme, name] : EnumMembers<Seme>()) {
        // The same test as on confirmation, so a suit barred here is one that Accepts would
        // refuse.
        if (RifiutoOf(tavolo.partita, {rank_, seme}))
            barred.append(int(seme));
    }
    return barred;
}

void SelezionaPaloChiamaDueManager::OnClickSeme(int seme)
{
    seme_ = EnumNumbered<Seme>(seme);
    emit changed();
}

void SelezionaPaloChiamaDueManager::OnClickConferma()
{
    if (!IsOpen() || !seme_ || !Accepts(tavolo.partita, {rank_, *seme_}))
        return;
    tavolo.Send(eventi::ConfermaPaloChiamaDue{int(tavolo.me), Carta(rank_, *seme_).Id()});
    Hide();
}

// The exchanges are made on this copy, so the table's own game stays untouched until the choice is
// sent. myCards_ holds deck slots, not cards, and so remains right after a swap.
void MonteManager::Show()
{
    scambiata_ = tavolo.partita;
    myCards_ = tavolo.MyCards();
    Open(MonteSeconds);
}

QVariantList MonteManager::MonteCards() const
{
    // He sees the kitty only once he has committed himself to a trump.
    return passaggio_ == Palo ? QVariantList() : IdsOf(scambiata_.CarteIn(scambiata_.monte));
}

QVariantList MonteManager::MyCards() const
{
    return IdsOf(scambiata_.CarteIn(myCards_));
}

QVariantList MonteManager::BarredRanks() const
{
    QVariantList barred;
    if (passaggio_ != Compagno)
        return barred;
    // palo_ is set by now: the only way out of the first step requires it, and nothing clears it.
    for (const auto& [rank, name] : EnumMembers<CardChiamaDue>()) {
        if (RifiutoOf(scambiata_, {rank, *palo_}))
            barred.append(int(rank));
    }
    return barred;
}

void MonteManager::OnClickPalo(int indicePalo)
{
    if (passaggio_ == Palo)
        palo_ = EnumNumbered<Seme>(indicePalo);
    emit changed();
}

void MonteManager::OnClickConfermaPalo()
{
    if (passaggio_ == Palo && palo_)
        GoTo(Scambio);
}

void MonteManager::OnClickMonteCard(int index)
{
    Mark(indiceCartaMonte_, index, scambiata_.monte.size());
}

void MonteManager::OnClickMyCard(int index)
{
    Mark(indiceMyCard_, index, myCards_.size());
}

void MonteManager::OnClickConfermaCarte()
{
    if (passaggio_ != Scambio)
        return;
    // With the seven strongest in hand he can play alone.
    proposta_ = CartaMancante(scambiata_.CarteIn(myCards_), *palo_);
    if (proposta_.Rank() >= CardChiamaDue::CINQUE)
        proposta_ = {CardChiamaDue::ASSO, *palo_};
    GoTo(Compagno);
}

void MonteManager::OnClickSelezionaCopagno(int indice)
{
    if (passaggio_ == Compagno)
        rank_ = EnumNumbered<CardChiamaDue>(indice);
    emit changed();
}

// The exchanges already made are kept, and the trump stays fixed, as no step leads back to Palo.
void MonteManager::OnClickIndietro()
{
    if (passaggio_ == Compagno)
        GoTo(Scambio);
}

void MonteManager::OnClickConfermaCompagno()
{
    // The check runs on the exchanged game, because a card that was in hand at the start may now
    // lie in the kitty. A chosen rank also implies a trump, since ranks are taken only in the last
    // step.
    if (!IsOpen() || !rank_ || !Accepts(scambiata_, {*rank_, *palo_}))
        return;
    tavolo.Send(ConfermaMonteOf(scambiata_, {*rank_, *palo_}));
    Hide();
}

// Marks and the chosen rank belong to one step, so every change of step drops them.
void MonteManager::GoTo(Passaggio passaggio)
{
    passaggio_ = passaggio;
    indiceCartaMonte_ = indiceMyCard_ = -1;
    rank_.reset();
    emit changed();
}

void MonteManager::Mark(int& mark, int index, std::size_t count)
{
    // The cast turns a negative index into a huge number, so this one comparison rejects both
    // ends.
    if (passaggio_ != Scambio || std::size_t(index) >= count)
        return;
    mark = index;
    if (indiceCartaMonte_ >= 0 && indiceMyCard_ >= 0) {
        // The cards trade places while both slot lists stay as they are. With kitty index 0 on
        // slot 35 and hand index 2 on slot 12, deck entries 35 and 12 are swapped, and marking the
        // same pair again undoes it.
        std::swap(scambiata_.mazzo.at(std::size_t(scambiata_.monte[indiceCartaMonte_])),
                  scambiata_.mazzo.at(std::size_t(myCards_[indiceMyCard_])));
        indiceCartaMonte_ = indiceMyCard_ = -1;
        tavolo.core.sounds.Play("play");
    }
    emit changed();
}

} // namespace zarn
