/*
 * Settles a game from its roles, pile points and call: the total of the caller's side decides who
 * won, and that sets the sign of the stakes.
 */
#include "rules/match/risultato.h"

#include "rules/stakes.h"

namespace zarn {

bool IsCompagni(TipoGiocatore ruolo)
{
    return ruolo != TipoGiocatore::None && ruolo != TipoGiocatore::Avversario;
}

int TotaleCompagni(const Partita& partita)
{
    int totale = 0;
    for (const Giocatore& giocatore : partita.giocatori)
        totale += IsCompagni(giocatore.ruolo) ? giocatore.punti : 0;
    return totale;
}

bool HoVinto(const Partita& partita, Seat seat)
{
    // An opponent wins when both sides of this test are false, that is when the total is below the
    // call.
    return IsCompagni(partita[seat].ruolo) == (TotaleCompagni(partita) >= partita.chiamataAttuale);
}

int Poste(const Partita& partita, Seat seat)
{
    // In Classica, with a minimum of 61, a call of 81 and 85 points made: caller 6, partner 3,
    // each opponent -3.
    const int poste = GetMoltiplicatoreGiocatore(partita.variante, partita[seat].ruolo, TotaleCompagni(partita),
                                                 partita.chiamataAttuale, partita.opzioni.StartAsta);
    return HoVinto(partita, seat) ? poste : -poste;
}

int MoltiplicatoreTavolo(const Partita& partita)
{
    return GetMoltiplicatore(partita.variante, partita.chiamataAttuale, partita.opzioni.StartAsta);
}

int PosteAbbandono(const Partita& partita, Seat seat)
{
    return MoltiplicatoreTavolo(partita) * (seat == partita.chiamante ? 2 : 1);
}

int MoltiplicatoreTorneo(const Partita& partita, Seat seat)
{
    return MoltiplicatoreTavolo(partita) * GetFattoreRuolo(partita[seat].ruolo);
}

} // namespace zarn
