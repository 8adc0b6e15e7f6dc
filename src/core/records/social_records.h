#pragma once

#include "core/records/player_records.h"

namespace zarn {

/// Who a report, a block or a request is about.
struct PlayerRef {
    QString PlayFabId;
    QString DisplayName;
};
BOOST_DESCRIBE_STRUCT(PlayerRef, (), (PlayFabId, DisplayName))

/// What the web API tells any player of another.
struct UserInfoDB {
    QString PLAYFABID;
    QString DISPLAYNAME;
    QString AVATAR_URL;
};
BOOST_DESCRIBE_STRUCT(UserInfoDB, (), (PLAYFABID, DISPLAYNAME, AVATAR_URL))

struct AmicoDataModel {
    QString PlayFabId;
    QString DisplayName;
    QString AvatarUrl;
    /// The player lets this friend see him online.
    bool Visibile = false;
    /// This friend lets the player see him online.
    bool Friend_Visibile = false;
};
BOOST_DESCRIBE_STRUCT(AmicoDataModel, (), (PlayFabId, DisplayName, AvatarUrl, Visibile, Friend_Visibile))

struct PlayerAmicoDataModel {
    QString PlayfabId;
    QString DisplayName;
    AvatarImageUrl avatarUrl;
};
BOOST_DESCRIBE_STRUCT(PlayerAmicoDataModel, (), (PlayfabId, DisplayName, avatarUrl))

/// A friend request. Mittente and Destinatario hold the JSON of a PlayerAmicoDataModel.
struct RichiestaDataModel {
    int Id = 0;
    QString Data;
    QString Mittente;
    QString Destinatario;
    QString Mittente_PlayfabId;
    QString Destinatario_PlayfabId;
    bool Rifiutata = false;
};
BOOST_DESCRIBE_STRUCT(RichiestaDataModel, (),
                      (Id, Data, Mittente, Destinatario, Mittente_PlayfabId, Destinatario_PlayfabId, Rifiutata))

/// A team is identified by its founder's player id.
struct TeamDataModel {
    int IdTeam = 0;
    QString TeamName;
    QString Motto;
    QString Fondatore_PlayFabId;
    QString Fondatore_DisplayName;
    bool Approvato = false;
    bool Respinto = false;
    bool Bloccato = false;
    bool IsFondatore = false;
};
BOOST_DESCRIBE_STRUCT(TeamDataModel, (),
                      (IdTeam, TeamName, Motto, Fondatore_PlayFabId, Fondatore_DisplayName, Approvato, Respinto,
                       Bloccato, IsFondatore))

/// An abuse report against the player.
struct SegnalazioniDataModel {
    int Id = 0;
    QString Data;
    QString Chat;
    int Stato = 0;
    /// When the report stops counting.
    QString DataSblocco;
};
BOOST_DESCRIBE_STRUCT(SegnalazioniDataModel, (), (Id, Data, Chat, Stato, DataSblocco))

struct AbusoChat {
    QString PlayFabId;
    QString DisplayName;
    QString Message;
};
BOOST_DESCRIBE_STRUCT(AbusoChat, (), (PlayFabId, DisplayName, Message))

struct AbusoChatList {
    std::vector<AbusoChat> Chat;
};
BOOST_DESCRIBE_STRUCT(AbusoChatList, (), (Chat))

} // namespace zarn
