#pragma once

// The names of the leaderboards and their prizes, on which the client and the server agree.

#include "core/records/app_title.h"

namespace zarn {

/// The periods of the individual tournament's boards.
enum class EnumNomeClassifica { Daily, Weekly, Monthly, Season };
BOOST_DESCRIBE_ENUM(EnumNomeClassifica, Daily, Weekly, Monthly, Season)

/// The modes that have a weekly and a monthly board of the chips won.
inline constexpr std::array ChipsBoardModes{ModalitaGioco::Starter, ModalitaGioco::Hard, ModalitaGioco::Battle};

namespace BoardName {

inline constexpr char Wins[] = "Vittorie";
inline constexpr char WeeklyWins[] = "VittorieSettimana";
inline constexpr char LastWeeksWins[] = "SettimanaPrecedente";

QString WeeklyChips(VarianteGioco variante, ModalitaGioco modalita);
QString MonthlyChips(VarianteGioco variante, ModalitaGioco modalita);
QString Tokens(VarianteGioco variante, ModalitaGioco modalita);
// With the mode Null, these two name the variant's total.
QString Points(VarianteGioco variante, ModalitaGioco modalita);
QString Medals(VarianteGioco variante, ModalitaGioco modalita);

QString Tournament(VarianteGioco variante, EnumNomeClassifica period);

// The team tournament: each player's manche of the day, and the week's sums by player and by team.
QString DailyManche(VarianteGioco variante);
QString WeeklyManches(VarianteGioco variante);
/// A team is listed under its founder's id.
QString WeeklyTeams(VarianteGioco variante);

} // namespace BoardName

// Element i of a prize list belongs to position i.
/// The mode Null has the monthly prizes of every mode.
std::vector<PrizeTable> ChipsPrizes(const AppTitle& title, VarianteGioco variante, ModalitaGioco modalita);
std::vector<PrizeTable> TournamentPrizes(const AppTitle& title, VarianteGioco variante, EnumNomeClassifica period);
/// The week's three best teams have a medal and a half, three tenths and a fifth of the pool.
std::vector<PrizeTable> TeamPrizes(const AppTitle& title, VarianteGioco variante);

/// The prize pools of one variant's tournament, in chips.
struct MontepriTorneoDataModel {
    int Settimana = 0;
    int Mese = 0;
    int Stagione = 0;
};
BOOST_DESCRIBE_STRUCT(MontepriTorneoDataModel, (), (Settimana, Mese, Stagione))

/// A row of the roll of honour.
struct MedagliereDB {
    int Id = 0;
    int Anno = 0;
    QString PlayFabId;
    QString DisplayName;
    QString Variante;
    /// The packed medals.
    int Punti = 0;
};
BOOST_DESCRIBE_STRUCT(MedagliereDB, (), (Id, Anno, PlayFabId, DisplayName, Variante, Punti))

} // namespace zarn
