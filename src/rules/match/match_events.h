#pragma once

// The events of a game as they travel. IDPLAYER and its like are seats; nothing in them has been checked yet.

#include "core/records/room_model.h"

namespace zarn::eventi {

/// Ready for the deal to be repeated.
struct GiocatorePronto {
    static constexpr auto Code = MatchEvent::GiocatorePronto;
};
BOOST_DESCRIBE_STRUCT(GiocatorePronto, (), ())

struct NuovaPartita {
    static constexpr auto Code = MatchEvent::NuovaPartita;
    int DEALER = 0;
    QString MAZZO;
};
BOOST_DESCRIBE_STRUCT(NuovaPartita, (), (DEALER, MAZZO))

/// The sender has seen the whole deal.
struct EndDividiCarte {
    static constexpr auto Code = MatchEvent::EndDividiCarte;
};
BOOST_DESCRIBE_STRUCT(EndDividiCarte, (), ())

/// The entry is taken and the auction opens.
struct StartVariante {
    static constexpr auto Code = MatchEvent::StartVariante;
};
BOOST_DESCRIBE_STRUCT(StartVariante, (), ())

/// A bid. INDICECARTA is the rank in Chiama Due; NEXTPLAYER is -1 when the bid ends the auction.
struct Chiamo {
    static constexpr auto Code = MatchEvent::Chiamo;
    int IDPLAYER = 0;
    int PUNTI = 0;
    int INDICECARTA = 0;
    int NEXTPLAYER = 0;
};
BOOST_DESCRIBE_STRUCT(Chiamo, (), (IDPLAYER, PUNTI, INDICECARTA, NEXTPLAYER))

struct Passo {
    static constexpr auto Code = MatchEvent::Passo;
    int IDPLAYER = 0;
    int NEXTPLAYER = 0;
    bool TERMINATA = false;
};
BOOST_DESCRIBE_STRUCT(Passo, (), (IDPLAYER, NEXTPLAYER, TERMINATA))

/// A hand without points is thrown in.
struct Pezzente {
    static constexpr auto Code = MatchEvent::Pezzente;
    int IDPLAYER = 0;
};
BOOST_DESCRIBE_STRUCT(Pezzente, (), (IDPLAYER))

/// The fifth pass with no bid.
struct HannoPassatoTutti {
    static constexpr auto Code = MatchEvent::HannoPassatoTutti;
    int IDPLAYER = 0;
};
BOOST_DESCRIBE_STRUCT(HannoPassatoTutti, (), (IDPLAYER))

/// The called card, by its id.
struct ConfermaCompagno {
    static constexpr auto Code = MatchEvent::ConfermaCompagno;
    int IDPLAYER = 0;
    int INDICECARTA = 0;
};
BOOST_DESCRIBE_STRUCT(ConfermaCompagno, (), (IDPLAYER, INDICECARTA))

/// The called card, by its id.
struct ConfermaPaloChiamaDue {
    static constexpr auto Code = MatchEvent::ConfermaPaloChiamaDue;
    int IDPLAYER = 0;
    int INDICECARTACHIAMADUE = 0;
};
BOOST_DESCRIBE_STRUCT(ConfermaPaloChiamaDue, (), (IDPLAYER, INDICECARTACHIAMADUE))

/// Both lists are pairs of a deck slot and a card id; the called card is its id less one.
struct ConfermaCompagnoMonte {
    static constexpr auto Code = MatchEvent::ConfermaCompagnoMonte;
    int IDCHIAMANTE = 0;
    QString CARTEDELMONTE;
    QString CARTECHIAMANTE;
    int INDICECARTA = 0;
};
BOOST_DESCRIBE_STRUCT(ConfermaCompagnoMonte, (), (IDCHIAMANTE, CARTEDELMONTE, CARTECHIAMANTE, INDICECARTA))

struct ScalaChiamata {
    static constexpr auto Code = MatchEvent::ScalaChiamata;
    int NUOVACHIAMATA = 0;
};
BOOST_DESCRIBE_STRUCT(ScalaChiamata, (), (NUOVACHIAMATA))

struct TiraCarta {
    static constexpr auto Code = MatchEvent::TiraCarta;
    int NUMEROMANO = 0;
    int IDPLAYER = 0;
    int INDICEPOSIZIONEMAZZO = 0;
};
BOOST_DESCRIBE_STRUCT(TiraCarta, (), (NUMEROMANO, IDPLAYER, INDICEPOSIZIONEMAZZO))

struct RaccogliCarte {
    static constexpr auto Code = MatchEvent::RaccogliCarte;
    int IDPRENDE = 0;
    int MANO = 0;
    int PUNTI = 0;
};
BOOST_DESCRIBE_STRUCT(RaccogliCarte, (), (IDPRENDE, MANO, PUNTI))

struct ShowCalamano {
    static constexpr auto Code = MatchEvent::ShowCalamano;
    int IDPLAYER = 0;
};
BOOST_DESCRIBE_STRUCT(ShowCalamano, (), (IDPLAYER))

struct ConfermaSalvagente {
    static constexpr auto Code = MatchEvent::ConfermaSalvagente;
    int IDPLAYER = 0;
};
BOOST_DESCRIBE_STRUCT(ConfermaSalvagente, (), (IDPLAYER))

struct AnnullaSalvagente {
    static constexpr auto Code = MatchEvent::AnnullaSalvagente;
    int IDPLAYER = 0;
};
BOOST_DESCRIBE_STRUCT(AnnullaSalvagente, (), (IDPLAYER))

/// A moderator calls the game off.
struct AnnullaPartita {
    static constexpr auto Code = MatchEvent::AnnullaPartita;
};
BOOST_DESCRIBE_STRUCT(AnnullaPartita, (), ())

/// IDPLAYER is the seat that it is meant for.
struct MessaggioPrivato {
    static constexpr auto Code = MatchEvent::MessaggioPrivato;
    int IDPLAYER = 0;
    QString MESSAGE;
    QString MITTENTE;
};
BOOST_DESCRIBE_STRUCT(MessaggioPrivato, (), (IDPLAYER, MESSAGE, MITTENTE))

/// IDPLAYER is the seat that is banned.
struct BannaGiocatore {
    static constexpr auto Code = MatchEvent::BannaGiocatore;
    int IDPLAYER = 0;
};
BOOST_DESCRIBE_STRUCT(BannaGiocatore, (), (IDPLAYER))

struct IncNoChat {
    static constexpr auto Code = MatchEvent::IncNoChat;
};
BOOST_DESCRIBE_STRUCT(IncNoChat, (), ())

} // namespace zarn::eventi
