#pragma once

#include "platform/base/record.h"

namespace zarn {

/// The keys of the player's user data at the game backend.
namespace UserDataKey {
// Written by the client.
inline constexpr char Account[] = "ZARN_ACCOUNT";
inline constexpr char Chat[] = "CHAT";
inline constexpr char BlackList[] = "PlayerBlackList";
inline constexpr char Impostazioni[] = "Impostazioni";
inline constexpr char Team[] = "TEAM";
// Only read by the client.
inline constexpr char BonusSettimana[] = "BonusSettimana";
inline constexpr char Poteri[] = "PLAYER_POWERS";
inline constexpr char PremioGiornaliero[] = "PREMIO_GIORNALIERO";
inline constexpr char LimitaTavolo[] = "LimitaTavolo";
inline constexpr char AppVersion[] = "APP_VERSION";
inline constexpr char StatistichePartite[] = "STATISTICHE_PARTITE";
} // namespace UserDataKey

/// Which picture stands for a player. Its JSON is the avatar address of the player's profile.
struct AvatarImageUrl {
    bool Custom = false;
    /// The file name of a stock avatar.
    QString Player;
    /// The name of the team's picture, without its extension.
    QString Team;
};
BOOST_DESCRIBE_STRUCT(AvatarImageUrl, (), (Custom, Player, Team))

inline constexpr char DefaultAvatar[] = "A-Avatar";

struct ZarnAccount {
    QString TipoAccount = "BASIC";
    QString email;
    QString Username;
    QString EmailVerificationCode;
    bool EmailVerificata = false;
    bool TelefonoVerificato = false;
    bool Voice = false;

    bool Premium() const { return TipoAccount == u"PREMIUM"; }
};
BOOST_DESCRIBE_STRUCT(ZarnAccount, (),
                      (TipoAccount, email, Username, EmailVerificationCode, EmailVerificata, TelefonoVerificato, Voice))

/// Moderator and staff powers.
struct PoteriPlayer {
    bool Espulsione = false;
    bool Menu_Moderatore = false;
    bool Disabilita_Chat = false;
    bool Banna_Giocatore = false;
    bool Messaggio_Privato = false;
    bool Attiva_Chat = false;
    bool Annulla_Partita = false;
    bool Amici = false;
    bool Password = false;
    bool DISABILITA_CONSENSO_CHAT = false;
    bool ChangeNickname = false;
    bool Spia = false;
    bool SpiaMonte = false;
    bool NickSempreValido = false;
    bool ConsentiBadWords = false;
};
BOOST_DESCRIBE_STRUCT(PoteriPlayer, (),
                      (Espulsione, Menu_Moderatore, Disabilita_Chat, Banna_Giocatore, Messaggio_Privato, Attiva_Chat,
                       Annulla_Partita, Amici, Password, DISABILITA_CONSENSO_CHAT, ChangeNickname, Spia, SpiaMonte,
                       NickSempreValido, ConsentiBadWords))

struct ImpostazioniPlayer {
    bool CambioNick = true;
    bool CreaTavolo8190 = true;
    bool EntraTavolo8190 = true;
    bool ApprovaSempreAvatar = false;
    bool AbilitaCarimentoAvatar = true;
    /// The player's friends have been moved from the game backend to the web API.
    bool NewFriendsMetod = false;
    bool PremioGiornaliero = true;
};
BOOST_DESCRIBE_STRUCT(ImpostazioniPlayer, (),
                      (CambioNick, CreaTavolo8190, EntraTavolo8190, ApprovaSempreAvatar, AbilitaCarimentoAvatar,
                       NewFriendsMetod, PremioGiornaliero))

/// Choices kept on the device.
struct PlayerPreferenze {
    QString NomeMazzo = "Siciliane";
    bool Musica = true;
    bool Effetti = true;
    bool AstaParlante = true;
};
BOOST_DESCRIBE_STRUCT(PlayerPreferenze, (), (NomeMazzo, Musica, Effetti, AstaParlante))

struct ImpostazioniChatPlayer {
    bool Abilitata = true;
    bool SegnalazioneAbilitata = true;
    bool LimitaParole = false;
    bool Sospesa = false;
};
BOOST_DESCRIBE_STRUCT(ImpostazioniChatPlayer, (), (Abilitata, SegnalazioneAbilitata, LimitaParole, Sospesa))

struct GiocatoreBloccato {
    QString PlayFabId;
    QString DisplayName;
    QString DataBlocco;
};
BOOST_DESCRIBE_STRUCT(GiocatoreBloccato, (), (PlayFabId, DisplayName, DataBlocco))

struct PlayerBlackList {
    bool EspulsioneAutomatica = true;
    std::vector<GiocatoreBloccato> Items;
};
BOOST_DESCRIBE_STRUCT(PlayerBlackList, (), (EspulsioneAutomatica, Items))

struct Login {
    QString PlayfabId;
    QString CustomId;
    QString NickName;
};
BOOST_DESCRIBE_STRUCT(Login, (), (PlayfabId, CustomId, NickName))

/// Every account that has signed in on this device.
struct LoginList {
    std::vector<Login> Items;
};
BOOST_DESCRIBE_STRUCT(LoginList, (), (Items))

/// Medals are stored in one statistic, two decimal digits each for silver and bronze.
struct Medaglie {
    int Ori = 0;
    int Argenti = 0;
    int Bronzi = 0;

    static constexpr Medaglie Unpack(int packed) { return {packed / 10000, packed / 100 % 100, packed % 100}; }
    bool operator==(const Medaglie&) const = default;
};
BOOST_DESCRIBE_STRUCT(Medaglie, (), (Ori, Argenti, Bronzi))

} // namespace zarn
