#pragma once

#include "core/records/app_settings.h"
#include "core/records/modes.h"
#include "core/records/objectives.h"
#include "core/records/prizes.h"
#include "core/records/texts.h"
#include "core/records/tournaments.h"

namespace zarn {

/// The remote configuration: what operators can change without a new build. It holds its built-in defaults until
/// sign-in fills it from the game backend's title data, one JSON document per key.
struct AppTitle {
    ImpostazioniApplicazione Impostazioni;
    PlayStreamEventClass GeneratePlayStreamEvent;
    ImpostazioniAd Ad;

    std::map<VarianteGioco, ListaModalita> ListaVarianti;
    /// The record in use: a copy of one of the next six, made when a variant is chosen.
    PhotonServer DefaultServer;
    PhotonServer ServerGiroMorto;
    PhotonServer ServerMonte;
    PhotonServer ServerClassica;
    PhotonServer ServerChiamaDue;
    PhotonServer ServerBriscola;
    PhotonServer ServerBriscolaScoperta;

    ProdottiModel Prodotti;
    ListChipShopButton ShopButtons;
    PremioGiornalieroDataModel PremioGiornaliero;
    ListRicompensaModel PremiSettimana;
    ListRicompensaModel PremiDelMese;
    ObbiettiviGiornalieriList ListaObbiettivi;

    TorneoModel Torneo;
    TorneoTeamDataModel TorneoTeam;
    std::map<VarianteGioco, PrizeTableVariante> PrizeTables;

    ImpostazioniDizionario impostazioniDizionario;
    ChatList ChatWords;
    BadWordList BadWords;
    BadNickListClass BadNickList;
    JsonListButtonPlayer PlayerButtons;
    FAQSessionList Faq;

    /// Reads every key, in a fixed order. It stops at the first that is missing or unreadable and returns that key.
    [[nodiscard]] std::optional<QString> GetTitleData(const std::map<QString, QString>& titleData);

    /// A variant's modes; none for a variant that the configuration lacks.
    const std::vector<ModalitaModel>& Modes(VarianteGioco variante) const;
    const ModalitaModel* FindMode(VarianteGioco variante, ModalitaGioco modalita) const;

    /// Makes the variant's server record the one in use. For Null nothing changes.
    void UseServerOf(VarianteGioco variante);
};

} // namespace zarn
