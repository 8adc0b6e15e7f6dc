#pragma once

#include "core/records/objectives.h"
#include "core/records/social_records.h"
#include "core/records/tournaments.h"

#include <QObject>

namespace zarn {

class Preferences;

struct ProfiloPlayer {
    /// The player's identity everywhere.
    QString PlayFabId;
    QString UserName;
    QString email;
    QString TitleAccount;
    QDateTime DataCreazioneAccount;
    std::vector<QString> ContactEmailAddress;
    /// A moderator has banned the player from a table.
    bool Bannato = false;
    /// The table lists offer no way in.
    bool LimitaTavolo = false;
};

/// What the game backend and the web API know of the signed-in player.
struct PlayerRecord {
    QString DisplayName;
    ProfiloPlayer Profilo;
    QString EntityId;
    QString EntityType;
    AvatarImageUrl avatarImageUrl;
    ZarnAccount Account;
    PoteriPlayer Poteri;
    ImpostazioniPlayer Impostazioni;
    ImpostazioniChatPlayer Chat;

    PlayerBlackList BlackList;
    /// Id to name, as the block list stood at sign-in; later changes of the list do not reach it.
    std::map<QString, QString> BlackLista;
    std::vector<AmicoDataModel> Amici;
    TeamDataModel Team;
    /// Invitations to a team that wait for an answer.
    int CountRichiesteTeam = 0;
    std::vector<SegnalazioniDataModel> Segnalazioni;
    int CountSegnalazioniAttive = 0;

    /// Statistic name to value, as they stood at sign-in.
    std::map<QString, int> Leaderboards;
    std::map<VarianteGioco, ObbiettivoTorneoDataModel> StatisticaTorneo;
    /// Re-entries paid for whose new session has not been opened yet: the next press opens it with no new payment.
    std::set<VarianteGioco> RientriPagati;
    /// The current manche of the team tournament in each variant.
    std::map<VarianteGioco, StatisticaTorneoDataModel> StatisticaTeam;

    /// The configured daily objectives with today's counts.
    std::vector<ObbiettivoDataModel> Obbiettivi;
    BonusSettimanaClass BonusSettimana;
    QDate DataPremioGiornaliero{1, 1, 1};
};

/// The signed-in player. Whoever changes something that is on screen emits `changed`.
class PlayerData : public QObject, public PlayerRecord {
    Q_OBJECT

public:
    explicit PlayerData(Preferences& preferences);

    const QString& Id() const { return Profilo.PlayFabId; }
    PlayerRef Ref() const { return {Id(), DisplayName}; }

    bool IsMyFriend(const QString& playFabId) const;
    bool IsInMyBlackList(const QString& playFabId) const { return BlackLista.contains(playFabId); }

    /// 0 for a statistic that the player does not have.
    int Statistic(const QString& name) const;
    Medaglie GetMedaglie(VarianteGioco variante, ModalitaGioco modalita) const;

    void SavePreferenze();
    void FillStatisticheTeam();
    void SaveStatisticaTeam(VarianteGioco variante);
    /// The server keeps a re-entry's credit until its session is opened, across runs, and so does the device.
    void FillRientriPagati();
    void SaveRientriPagati();

    PlayerPreferenze Preferenze;

signals:
    void changed();

private:
    Preferences& preferences_;
};

} // namespace zarn
