#pragma once

#include "platform/base/record.h"
#include "rules/duel/briscola_deal.h"

namespace zarn {

/// A match is a single deal, or two legs whose points are added up.
enum class TipoManche { Veloce, Andata, Ritorno };
BOOST_DESCRIBE_ENUM(TipoManche, Veloce, Andata, Ritorno)

/// How a match stands for one player. It is open after a first leg.
enum class EsitoBriscola { Aperto, Vittoria, Sconfitta, Pareggio };
BOOST_DESCRIBE_ENUM(EsitoBriscola, Aperto, Vittoria, Sconfitta, Pareggio)

/// A player's line on the score sheet. What has not been played is empty.
struct PuntiBriscola {
    std::optional<int> Andata;
    std::optional<int> Ritorno;
    std::optional<int> Totali;

    bool operator==(const PuntiBriscola&) const = default;
};
BOOST_DESCRIBE_STRUCT(PuntiBriscola, (), (Andata, Ritorno, Totali))

/// The score of the current match at one table.
class BriscolaScore {
public:
    explicit BriscolaScore(bool veloce) : manche_(veloce ? TipoManche::Veloce : TipoManche::Ritorno) {}

    TipoManche Manche() const { return manche_; }
    const PuntiBriscola& Of(Seat seat) const { return punti_[seat]; }
    EsitoBriscola EsitoOf(Seat seat) const;

    /// Moves on to the return leg, or else to a new match. Answers the points that the piles start with.
    BySeat<int> NextManche();
    /// `piles` include the points that they started with.
    void EndManche(const BySeat<int>& piles);
    /// The seat loses every leg 0 to 120, whatever it had scored.
    void Forfait(Seat seat);

private:
    TipoManche manche_;
    BySeat<PuntiBriscola> punti_;
};

} // namespace zarn
