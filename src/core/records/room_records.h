#pragma once

// What a table and its players keep in the room service's properties.

#include "core/records/game_enums.h"
#include "platform/base/record.h"

namespace zarn {

/// The keys of a room's properties; each travels as its name.
enum class EnumRoomPropery {
    TipoTavolo,
    NomeTavolo,
    Variante,
    Modalita,
    Impostazioni,
    ManoView,
    PlayersInRoom,
    IdMatch
};
BOOST_DESCRIBE_ENUM(EnumRoomPropery, TipoTavolo, NomeTavolo, Variante, Modalita, Impostazioni, ManoView, PlayersInRoom,
                    IdMatch)

/// A table's options, kept as JSON in the room property Impostazioni.
struct OpzioniTavoloModel {
    /// The lowest opening bid.
    int StartAsta = 0;
    bool AstaDiretta = false;
    /// Tricks in one game.
    int Mani = 8;
    int CarteInGioco = 40;
    int CarteDaDividere = 40;
    bool Privato = false;
    /// Empty at an open table; never the password itself.
    QString Password;
    bool MostraPunti = true;
    int IngressoGemme = 0;
    int IngressoChips = 0;
    int PostaChips = 0;
    int CauzioneGemme = 0;
    int CashBackGemme = 0;
    /// Only friends of PlayFabIdAmico, the master client, may join.
    bool SoloAmici = false;
    bool Salvagente = true;
    QString PlayFabIdAmico;
    int PremioGemme = 50;
    int PremioPartite = 100;
    bool GiocaChiamante = false;
    bool Veloce = true;
    bool IsScoperta = false;
    bool Nascosto = false;
    bool ConsentiEspulsione = false;
    bool BlackList = false;
};
BOOST_DESCRIBE_STRUCT(OpzioniTavoloModel, (),
                      (StartAsta, AstaDiretta, Mani, CarteInGioco, CarteDaDividere, Privato, Password, MostraPunti,
                       IngressoGemme, IngressoChips, PostaChips, CauzioneGemme, CashBackGemme, SoloAmici, Salvagente,
                       PlayFabIdAmico, PremioGemme, PremioPartite, GiocaChiamante, Veloce, IsScoperta, Nascosto,
                       ConsentiEspulsione, BlackList))

inline constexpr char NessunGiocatore[] = "NESSUN GIOCATORE NOW";

/// The player ids of a table's seats, kept as JSON in the room property PlayersInRoom.
struct ListaGiocariInRoom {
    QString P1 = NessunGiocatore;
    QString P2 = NessunGiocatore;
    QString P3 = NessunGiocatore;
    QString P4 = NessunGiocatore;
    QString P5 = NessunGiocatore;
};
BOOST_DESCRIBE_STRUCT(ListaGiocariInRoom, (), (P1, P2, P3, P4, P5))

/// A client's decoded copy of a room's settings.
struct ZarnRoomProperty {
    EnumSessione TipoTavolo = EnumSessione::Null;
    VarianteGioco Variante = VarianteGioco::Null;
    ModalitaGioco Modalita = ModalitaGioco::Null;
    OpzioniTavoloModel Impostazioni;
};
BOOST_DESCRIBE_STRUCT(ZarnRoomProperty, (), (TipoTavolo, Variante, Modalita, Impostazioni))

struct PlayerCustomPropertyProfilo {
    QString PlayfabId;
    /// The JSON of an AvatarImageUrl.
    QString Avatar;
    QString Ruolo;
    QString Staff;
    QString IPAddress;
    bool premium = false;
};
BOOST_DESCRIBE_STRUCT(PlayerCustomPropertyProfilo, (), (PlayfabId, Avatar, Ruolo, Staff, IPAddress, premium))

struct PlayerCustomPropertyStatistiche {
    int PatiteIniziate = 0;
    int PartiteVinte = 0;
    int Ori = 0;
    int Argenti = 0;
    int Bronzi = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerCustomPropertyStatistiche, (), (PatiteIniziate, PartiteVinte, Ori, Argenti, Bronzi))

struct PlayerCustomPropertyStato {
    bool Ready = false;
    bool InGame = false;
    bool Continua = false;
    bool DirittoVersato = false;
    bool Uscito = false;
};
BOOST_DESCRIBE_STRUCT(PlayerCustomPropertyStato, (), (Ready, InGame, Continua, DirittoVersato, Uscito))

/// A player's team at a table. PlayFabId is the founder's.
struct InfoTeamInRoom {
    QString PlayFabId;
    QString Name;
    QString Motto;
};
BOOST_DESCRIBE_STRUCT(InfoTeamInRoom, (), (PlayFabId, Name, Motto))

/// The keys of a player's properties.
namespace PlayerKey {
// JSON texts of the records above.
inline constexpr char Profilo[] = "Profilo";
inline constexpr char Statistiche[] = "Statistiche";
inline constexpr char Stato[] = "Stato";
inline constexpr char Team[] = "Team";

inline constexpr char PlayerId[] = "PFID";
inline constexpr char Avatar[] = "AV";
inline constexpr char Ruolo[] = "RUOLO";
inline constexpr char Staff[] = "STAFF";
inline constexpr char Ip[] = "IP";
inline constexpr char Ready[] = "READY";
inline constexpr char InGame[] = "IN_GAME";
inline constexpr char Continua[] = "CONTINUA";
inline constexpr char IsUscito[] = "IS_USCITO";
/// The player has paid the table's entry.
inline constexpr char Cauzione[] = "CAUZIONE";
} // namespace PlayerKey

} // namespace zarn
