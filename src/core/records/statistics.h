/*
 * Counters of games started and won, in two shapes. The nested one goes from variant to mode to a
 * pair of counters; the flat one is a row that names its variant and mode by text.
 */
#pragma once

#include "platform/base/record.h"

namespace zarn {

struct StatisticaPartite {
    int Iniziate = 0;
    int Vittorie = 0;

    // Equal only when both counters match; nothing here keeps Vittorie within Iniziate.
    bool operator==(const StatisticaPartite&) const = default;
};
BOOST_DESCRIBE_STRUCT(StatisticaPartite, (), (Iniziate, Vittorie))

struct StatisticaModalita {
    StatisticaPartite Starter;
    StatisticaPartite Hard;
    StatisticaPartite Battle;
    /// A mode that no longer exists; its games count as Battle.
    StatisticaPartite Extreme;
    StatisticaPartite Torneo;
};
BOOST_DESCRIBE_STRUCT(StatisticaModalita, (), (Starter, Hard, Battle, Extreme, Torneo))

struct StatisticaVariante {
    // Each variant holds the full set of modes, so six variants of five modes make 30 pairs, all
    // starting at zero.
    StatisticaModalita GiroMorto;
    StatisticaModalita Monte;
    StatisticaModalita Classica;
    StatisticaModalita ChiamaDue;
    StatisticaModalita Briscola;
    StatisticaModalita BriscolaScoperta;
};
BOOST_DESCRIBE_STRUCT(StatisticaVariante, (), (GiroMorto, Monte, Classica, ChiamaDue, Briscola, BriscolaScoperta))

/// One row of the web API's statistics.
struct StatisticaDataModel {
    QString Variante;
    QString Modalita;
    int Iniziate = 0;
    int Vittorie = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticaDataModel, (), (Variante, Modalita, Iniziate, Vittorie))

} // namespace zarn
