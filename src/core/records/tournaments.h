#pragma once

#include "core/records/prizes.h"
#include "platform/base/numbers.h"

namespace zarn {

/// The individual tournament of one variant.
struct VarianteTorneo {
    bool Abilitato = false;
    /// The fee of one game, in chips.
    int MoltiplicatoreDirittoChips = 5;
    int MaxPartite = 20;
    /// The price of a new session, in gems.
    int MoltiplicatoreGemmeRientro = 10;
    QString StartTime = "09:00";
    QString StopTime = "23:00";
    /// Open weekdays; Sunday is 0.
    std::vector<int> Days;
    std::vector<PrizeTable> PrizeItemsSettimana;
    std::vector<PrizeTable> PrizeItemsMese;
    std::vector<PrizeTable> PrizeItemsStagione;
};
BOOST_DESCRIBE_STRUCT(VarianteTorneo, (),
                      (Abilitato, MoltiplicatoreDirittoChips, MaxPartite, MoltiplicatoreGemmeRientro, StartTime,
                       StopTime, Days, PrizeItemsSettimana, PrizeItemsMese, PrizeItemsStagione))

struct TorneoModel {
    bool Abilitato = false;
    QString StagioneName;
    int Chiamante_Vince = 5;
    int Chiamante_Perde = -7;
    int Compagno_Vince = 3;
    int Compagno_Perde = -3;
    int Avversario_Vince = 3;
    int Avversario_Perde = 0;
    int Abbandono = -14;
    /// Hours added to the server time before the opening hours are tested.
    int FusoOrario = 2;
    QString RientraMessage = "HAI COMPLETATO LA SESSIONE.\nPER UNA NUOVA SESSIONE PREMI RIENTRA, I PUNTEGGI VERRANNO "
                             "SOSTITUITI CON IL PUNTEGGIO DELL' ULTIMA SESSIONE";
    VarianteTorneo GiroMorto;
    VarianteTorneo Monte;
    VarianteTorneo Classica;
    VarianteTorneo ChiamaDue;

    /// Null for a variant that has no tournament.
    const VarianteTorneo* Find(VarianteGioco variante) const
    {
        const std::array varianti{&GiroMorto, &Monte, &Classica, &ChiamaDue};
        return IsFivePlayer(variante) ? varianti[std::size_t(variante)] : nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(TorneoModel, (),
                      (Abilitato, StagioneName, Chiamante_Vince, Chiamante_Perde, Compagno_Vince, Compagno_Perde,
                       Avversario_Vince, Avversario_Perde, Abbandono, FusoOrario, RientraMessage, GiroMorto, Monte,
                       Classica, ChiamaDue))

/// A player's tournament points of the current day, week, month and quarter.
struct PuntiTorneoModel {
    int Giorno = 0;
    int Settimana = 0;
    int Mese = 0;
    int Stagione = 0;
};
BOOST_DESCRIBE_STRUCT(PuntiTorneoModel, (), (Giorno, Settimana, Mese, Stagione))

/// A player's current session of the individual tournament.
struct ObbiettivoTorneoDataModel {
    int Giorno = 0;
    int Giocate = 0;
    int Vinte = 0;
    int Punti = 0;
};
BOOST_DESCRIBE_STRUCT(ObbiettivoTorneoDataModel, (), (Giorno, Giocate, Vinte, Punti))

/// The team tournament of one variant.
struct VarianteTorneoTeamDataModel {
    bool Abilitato = true;
    QString Variante;
    int MaxPartite = 10;
    int GemmeManche = 1500;
    int PenaleAbbandono = 1000;
    int MontepremiGemme = 50000;
};
BOOST_DESCRIBE_STRUCT(VarianteTorneoTeamDataModel, (),
                      (Abilitato, Variante, MaxPartite, GemmeManche, PenaleAbbandono, MontepremiGemme))

struct TorneoTeamDataModel {
    bool Abilitato = true;
    bool AbilitaRicaricaGemme = false;
    bool AbilitaEliminaGiocatore = true;
    /// The longest random wait, in seconds, before the matchmaking joins a table.
    int JoinDelay = 10;
    std::vector<VarianteTorneoTeamDataModel> ListaVarianti;

    const VarianteTorneoTeamDataModel* Find(VarianteGioco variante) const
    {
        const auto found = std::ranges::find(ListaVarianti, NameOf(variante), &VarianteTorneoTeamDataModel::Variante);
        return found == ListaVarianti.end() ? nullptr : &*found;
    }
};
BOOST_DESCRIBE_STRUCT(TorneoTeamDataModel, (),
                      (Abilitato, AbilitaRicaricaGemme, AbilitaEliminaGiocatore, JoinDelay, ListaVarianti))

/// A player's current manche of the team tournament in one variant. It is kept only on the device.
struct StatisticaTorneoDataModel {
    bool DirittoVersato = false;
    int Iniziate = 0;
    int Completate = 0;
    int Punti = 0;

    /// Every game that was started and not completed costs the penalty.
    int GetPunti(const VarianteTorneoTeamDataModel& variante) const
    {
        return Saturated(Punti + variante.PenaleAbbandono * qint64(Saturated(qint64(Completate) - Iniziate)));
    }
};
BOOST_DESCRIBE_STRUCT(StatisticaTorneoDataModel, (), (DirittoVersato, Iniziate, Completate, Punti))

} // namespace zarn
