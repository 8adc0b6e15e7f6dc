/*
 * Holds the choices of the public table popup, where each depends on the ones before it: the
 * variant and the hands decide which start bids exist, so the bid is kept as a position in a list
 * built on demand, not as a number.
 */
#pragma once

#include "lobby/lobby.h"

namespace zarn {

/// Creates a public table. It has no stakes.
class CreaTavoloLiberoManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString variante READ Variante NOTIFY changed)
    Q_PROPERTY(int mani MEMBER mani_ NOTIFY changed)
    Q_PROPERTY(int chiamataSelezionata READ ChiamataSelezionata NOTIFY changed)
    Q_PROPERTY(bool offersMani READ OffersMani NOTIFY changed)
    Q_PROPERTY(bool offersChiamata READ OffersChiamata NOTIFY changed)
    /// Offered in place of the start bid.
    Q_PROPERTY(bool astaDiretta MEMBER astaDiretta_ NOTIFY changed)

public:
    static constexpr char Path[] = "CreaTavoloLibero";
    struct Arguments {
        VarianteGioco variante;
        Action onCreate;
    };

    CreaTavoloLiberoManager(Lobby& lobby, Arguments arguments);

    QString Variante() const { return NameOf(variante_); }
    // The index must fit the list of the present variant and hands, since at() throws beyond its
    // end. The click handlers keep it so by resetting or clamping it.
    int ChiamataSelezionata() const { return ListaChiamate().at(indiceChiamata_); }
    bool OffersMani() const { return variante_ == VarianteGioco::GiroMorto || variante_ == VarianteGioco::Classica; }
    bool OffersChiamata() const { return variante_ != VarianteGioco::ChiamaDue; }

    // Each arrow moves its choice by -1 or 1, and stops at the ends.
    Q_INVOKABLE void OnClickVariante(int step);
    Q_INVOKABLE void OnClickCarte(int step);
    Q_INVOKABLE void OnClickChiamata(int step);
    Q_INVOKABLE void OnClickCrea();

private:
    std::vector<int> ListaChiamate() const;

    Lobby& lobby_;
    Action onCreate_;
    VarianteGioco variante_;
    int mani_ = 7;
    int indiceChiamata_ = 0;
    // Kept when the variant changes, and applied on creation only for ChiamaDue.
    bool astaDiretta_ = false;
};

} // namespace zarn
