#pragma once

// Names and values are both fixed: they travel by name in keys and form fields, and by number inside JSON.

#include "platform/base/enums.h"

namespace zarn {

enum class VarianteGioco { GiroMorto, Monte, Classica, ChiamaDue, Briscola, Null };
BOOST_DESCRIBE_ENUM(VarianteGioco, GiroMorto, Monte, Classica, ChiamaDue, Briscola, Null)

enum class ModalitaGioco { Ospite, Starter, Hard, Battle, Torneo, TorneoTeam, Null };
BOOST_DESCRIBE_ENUM(ModalitaGioco, Ospite, Starter, Hard, Battle, Torneo, TorneoTeam, Null)

/// The kind of a table.
enum class EnumSessione { Null, Casino, Torneo, Chips };
BOOST_DESCRIBE_ENUM(EnumSessione, Null, Casino, Torneo, Chips)

/// A seat's role. SuperChimante is a caller who plays alone against the other four.
enum class TipoGiocatore { None, Avversario, Chiamante, Compagno, SuperChimante };
BOOST_DESCRIBE_ENUM(TipoGiocatore, None, Avversario, Chiamante, Compagno, SuperChimante)

enum class GameTurnState { Chiamata, PlayGame, GiroMorto };
BOOST_DESCRIBE_ENUM(GameTurnState, Chiamata, PlayGame, GiroMorto)

/// The ranks, strongest first.
enum class CardChiamaDue { ASSO, TRE, DIECI, NOVE, OTTO, SETTE, SEI, CINQUE, QUATTRO, DUE };
BOOST_DESCRIBE_ENUM(CardChiamaDue, ASSO, TRE, DIECI, NOVE, OTTO, SETTE, SEI, CINQUE, QUATTRO, DUE)

enum class EnumTipoPremio { Gemme, Chips, Gettoni };
BOOST_DESCRIBE_ENUM(EnumTipoPremio, Gemme, Chips, Gettoni)

inline constexpr std::array FivePlayerVariants{VarianteGioco::GiroMorto, VarianteGioco::Monte, VarianteGioco::Classica,
                                               VarianteGioco::ChiamaDue};

inline constexpr std::array AllVariants{VarianteGioco::GiroMorto, VarianteGioco::Monte, VarianteGioco::Classica,
                                        VarianteGioco::ChiamaDue, VarianteGioco::Briscola};

inline constexpr std::array AllModes{ModalitaGioco::Ospite, ModalitaGioco::Starter, ModalitaGioco::Hard,
                                     ModalitaGioco::Battle, ModalitaGioco::Torneo,  ModalitaGioco::TorneoTeam};

constexpr bool IsFivePlayer(VarianteGioco variante)
{
    return variante < VarianteGioco::Briscola;
}

// The virtual currencies.
inline constexpr char GemmeCode[] = "GM";
inline constexpr char ChipsCode[] = "CP";
inline constexpr char GettoniCode[] = "GT";

} // namespace zarn
