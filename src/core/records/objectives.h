/*
 * Plain records for the daily objectives: a list of goals, each with a target, a prize and today's
 * count, beside one day's raw counters. A goal names its counter by text, and the counters in
 * ObbiettiviDB are spelled like the enumeration's members, so the two can be matched by name. Each
 * type is described right after its definition, which lets generic code walk its members.
 */
#pragma once

#include "platform/base/record.h"

namespace zarn {

// The spelling of a member is data, because objectives refer to it by name; a rename has to reach
// the describe list and ObbiettiviDB too.
enum class EnumObbiettiviGiornalieri {
    GiocaChiamante,
    GiocaCompagno,
    GiocaAvversario,
    VinciChiamante,
    VinciCompagno,
    VinciAvversario,
    VinciSoffioChiamante,
    VinciSoffioCompagno,
    VinciSoffioAvversario,
    CappottoChiamante,
    CappottoCompagno,
    CappottoAvversario,
};
BOOST_DESCRIBE_ENUM(EnumObbiettiviGiornalieri, GiocaChiamante, GiocaCompagno, GiocaAvversario, VinciChiamante,
                    VinciCompagno, VinciAvversario, VinciSoffioChiamante, VinciSoffioCompagno, VinciSoffioAvversario,
                    CappottoChiamante, CappottoCompagno, CappottoAvversario)

struct RicompensaObbiettivo {
    int TipoRicompensa = 0;
    int QuantitaRicompensa = 0;
};
BOOST_DESCRIBE_STRUCT(RicompensaObbiettivo, (), (TipoRicompensa, QuantitaRicompensa))

struct ObbiettivoDataModel {
    /// The name of a member of EnumObbiettiviGiornalieri.
    QString Obbiettivo;
    QString Descrizione;
    int Quantita = 0;
    RicompensaObbiettivo Ricompensa;
    /// Today's count.
    int Value = 0;
    // Stored on its own and not updated by Raggiunto(), so the two can differ.
    bool GiaRaggiunto = false;

    // Meeting the target exactly is enough: with Quantita 3, a Value of 2 gives false, 3 gives
    // true. A default record compares 0 with 0 and so counts as reached.
    bool Raggiunto() const { return Value >= Quantita; }
};
BOOST_DESCRIBE_STRUCT(ObbiettivoDataModel, (), (Obbiettivo, Descrizione, Quantita, Ricompensa, Value, GiaRaggiunto))

struct ObbiettiviGiornalieriList {
    std::vector<ObbiettivoDataModel> Items;
};
BOOST_DESCRIBE_STRUCT(ObbiettiviGiornalieriList, (), (Items))

/// One day's counts as the web API keeps them.
struct ObbiettiviDB {
    QString DATA;
    int GiocaChiamante = 0;
    int GiocaCompagno = 0;
    int GiocaAvversario = 0;
    int VinciChiamante = 0;
    int VinciCompagno = 0;
    int VinciAvversario = 0;
    int VinciSoffioChiamante = 0;
    int VinciSoffioCompagno = 0;
    int VinciSoffioAvversario = 0;
    int CappottoChiamante = 0;
    int CappottoCompagno = 0;
    int CappottoAvversario = 0;
};
BOOST_DESCRIBE_STRUCT(ObbiettiviDB, (),
                      (DATA, GiocaChiamante, GiocaCompagno, GiocaAvversario, VinciChiamante, VinciCompagno,
                       VinciAvversario, VinciSoffioChiamante, VinciSoffioCompagno, VinciSoffioAvversario,
                       CappottoChiamante, CappottoCompagno, CappottoAvversario))

} // namespace zarn
