/*
 * Data records for what a player can buy or win: shop offers, the daily wheel, prize calendars and
 * leaderboard prizes. They hold values and defaults only; drawing, claiming and paying out happen
 * in the code that uses them. Lists wrap a vector in a struct so that the list itself is a
 * described record. Leaderboard prizes nest in three levels: a variant holds modes, and a mode
 * holds one entry for each position.
 */
#pragma once

#include "core/records/game_enums.h"
#include "platform/base/record.h"

namespace zarn {

struct ProdottoModel {
    QString Id;
    QString Titolo;
    int Quantita = 0;
    double Prezzo = 0;
    bool Promo = false;
    int MinimoGemme = 20;
};
// The empty parentheses are the list of base classes. A field missing from the last list still
// compiles but stays invisible to code that walks the described members.
BOOST_DESCRIBE_STRUCT(ProdottoModel, (), (Id, Titolo, Quantita, Prezzo, Promo, MinimoGemme))

struct ProdottiModel {
    int Count = 6;
    std::vector<ProdottoModel> Items;
};
BOOST_DESCRIBE_STRUCT(ProdottiModel, (), (Count, Items))

/// An offer of chips for gems.
struct JsonChipShopButton {
    int Chips = 0;
    int Gemme = 0;
    int IndexIcon = 0;
};
BOOST_DESCRIBE_STRUCT(JsonChipShopButton, (), (Chips, Gemme, IndexIcon))

struct ListChipShopButton {
    std::vector<JsonChipShopButton> Items;
};
BOOST_DESCRIBE_STRUCT(ListChipShopButton, (), (Items))

struct GradientTextDataModel {
    // Eight hex digits without a leading "#", which QColor would need to read them as a number.
    // With all four corners equal, the default shows no gradient.
    QString TopLeft = "FFFFFFFF";
    QString TopRight = "FFFFFFFF";
    QString BottomLeft = "FFFFFFFF";
    QString BottomRight = "FFFFFFFF";
};
BOOST_DESCRIBE_STRUCT(GradientTextDataModel, (), (TopLeft, TopRight, BottomLeft, BottomRight))

struct SlotPremioDataModel {
    /// 0 gems, 1 chips.
    int IdPremio = 0;
    int Quantita = 1;
    /// The slot's weight in the draw.
    int Frequenza = 1;
    GradientTextDataModel Colore;
};
BOOST_DESCRIBE_STRUCT(SlotPremioDataModel, (), (IdPremio, Quantita, Frequenza, Colore))

/// The daily prize wheel.
struct PremioGiornalieroDataModel {
    bool Abilitato = true;
    int Spin = 3;
    double MoltiplicatoreSpin = 1;
    std::vector<SlotPremioDataModel> Items;
};
BOOST_DESCRIBE_STRUCT(PremioGiornalieroDataModel, (), (Abilitato, Spin, MoltiplicatoreSpin, Items))

/// One day of a prize calendar.
struct RicompesaModel {
    QString NomeGiorno;
    int IdGiorno = 0;
    // Typed as an enumeration here, whereas a wheel slot keeps its kind of prize as a plain number
    // in IdPremio.
    EnumTipoPremio TipoPremio = EnumTipoPremio::Gemme;
    int Quantita = 0;
    int QuantitaConVideo = 0;
};
BOOST_DESCRIBE_STRUCT(RicompesaModel, (), (NomeGiorno, IdGiorno, TipoPremio, Quantita, QuantitaConVideo))

struct ListRicompensaModel {
    bool Abilitato = true;
    std::vector<RicompesaModel> Premi;
};
BOOST_DESCRIBE_STRUCT(ListRicompensaModel, (), (Abilitato, Premi))

struct BonusSettimanaClass {
    // Starts at -1, which no calendar week has as its number. As an example of the mask below, a
    // Ricompensa of 5 is 1 + 4, bits 0 and 2, so Sunday and Tuesday are claimed. Qt numbers Sunday
    // 7, so a QDate weekday has to be taken modulo 7 before it selects a bit.
    int Settimana = -1;
    /// Bit n is set when the prize of weekday n was claimed; Sunday is 0.
    int Ricompensa = 0;
};
BOOST_DESCRIBE_STRUCT(BonusSettimanaClass, (), (Settimana, Ricompensa))

/// The prize of one leaderboard position.
struct PrizeTable {
    int Posizione = 0;
    int Gemme = 0;
    int Chips = 0;
    QString Regalo;
    // The medal and pass flags are independent of one another, so one position can carry several.
    bool MedagliaOro = false;
    bool MedagliaArgento = false;
    bool MedagliaBronzo = false;
    bool GoldenPass = false;
    bool SilverPass = false;
};
BOOST_DESCRIBE_STRUCT(PrizeTable, (),
                      (Posizione, Gemme, Chips, Regalo, MedagliaOro, MedagliaArgento, MedagliaBronzo, GoldenPass,
                       SilverPass))

struct ListPrizeTableModalita {
    /// A mode's name; "Null" for the monthly board.
    QString Modalita;
    std::vector<PrizeTable> PrizeItems;
};
BOOST_DESCRIBE_STRUCT(ListPrizeTableModalita, (), (Modalita, PrizeItems))

struct PrizeTableVariante {
    std::vector<ListPrizeTableModalita> ModalitaItems;
};
BOOST_DESCRIBE_STRUCT(PrizeTableVariante, (), (ModalitaItems))

} // namespace zarn
