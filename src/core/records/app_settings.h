/*
 * Holds the plain records of the remote configuration, with the values that apply until a document
 * has been read. AppTitle::GetTitleData parses ImpostazioniApplicazione, PhotonServer,
 * PlayStreamEventClass and ImpostazioniAd from JSON documents of their own; the other records are
 * parts nested inside ImpostazioniApplicazione. No record here checks its values, so a relation
 * between two fields is up to whoever edits the document. Each document is parsed into a fresh
 * record that replaces the old one whole, so nothing of an earlier load survives in it.
 */
#pragma once

#include "platform/base/record.h"

namespace zarn {

struct InterstialFrequenza {
    int Classifica = 1;
    int Medagliere = 1;
    int Game = 1;
    int Solitario = 1;
    int Segnalazioni = 1;
    int Team = 1;
    int Salotto = 3;
};
// Boost.Describe cannot discover members by itself: a field added to the struct stays invisible to
// code that walks the description until it is named here as well. The empty parentheses say that
// there are no base classes.
BOOST_DESCRIBE_STRUCT(InterstialFrequenza, (), (Classifica, Medagliere, Game, Solitario, Segnalazioni, Team, Salotto))

struct AggiornamentoStore {
    bool Obbligatorio = false;
    /// The newest published build.
    int Versione = 4000;
    /// The build that connects to the room service with the test settings.
    int Test = 3000;
    QString UpdateUrl;
    QString Descrizione;
};
BOOST_DESCRIBE_STRUCT(AggiornamentoStore, (), (Obbligatorio, Versione, Test, UpdateUrl, Descrizione))

struct Aggiornamento {
    // Once the PRODOTTI document has been read, AppTitle::GetTitleData copies this entry over
    // Default, so a Default that came in the settings document does not last.
    AggiornamentoStore Google;
    AggiornamentoStore IOS;
    AggiornamentoStore Huavei;
    AggiornamentoStore Windows;
    /// The entry that this build uses.
    AggiornamentoStore Default;
};
BOOST_DESCRIBE_STRUCT(Aggiornamento, (), (Google, IOS, Huavei, Windows, Default))

/// Base addresses, each ending in "/". One that starts with "/" lies on the server of the deployment's settings.
struct ServerUrl {
    // The final slash is part of the value: appending "7.png" gives "/ZARN/Avatar/7.png", whereas
    // without it the result would be "/ZARN/Avatar7.png".
    QString AvatarImageUrl = "/ZARN/Avatar/";
    QString CustomAvatarImageUrl = "/ZARN/CustomAvatar/";
    QString TeamImageUrl = "/ZARN/Avatar/Team/";
    QString SfondiUrl = "/ZARN/Sfondi/";
    QString TavoliUrl = "/ZARN/Tavoli/";
    QString RuotaUrl = "/ZARN/Api/Ruota/";
    QString MazziUrl = "/ZARN/Mazzi/";
    QString SegnalazioniUrl = "/ZARN/Api/Segnalazioni/";
    QString Users = "/ZARN/Api/Users/";
    QString Acquisti = "/ZARN/Api/Acquisti/";
    QString Squadre = "/ZARN/Api/Squadre/";
    QString Match = "/ZARN/Api/Match/";
    QString Ricompense = "/ZARN/Api/Ricompense/";
    QString Torneo = "/ZARN/Api/Torneo/";
    QString Amici = "/ZARN/Api/Amici/";
    QString Albo = "/ZARN/Api/Albo/";
    QString Assistenza = "/ZARN/Api/Assistenza/";
    QString Solitario = "/ZARN/Api/Solitario/";
    QString Club = "/ZARN/Api/Club/";
    QString Account = "/ZARN/Api/Account/";
    // The segment is "api" in lower case here and "Api" in the neighbours. URL paths distinguish
    // case, so the two spellings are interchangeable only if the server treats them alike.
    QString VirtualCurrency = "/ZARN/api/";
    QString SMS = "/ZARN/Api/SMS/";
    QString Statistiche = "/ZARN/Api/Statistiche/";
    QString Team = "/ZARN/Api/Team/";
    QString VerificaEmail = "/ZARN/";
};
BOOST_DESCRIBE_STRUCT(ServerUrl, (),
                      (AvatarImageUrl, CustomAvatarImageUrl, TeamImageUrl, SfondiUrl, TavoliUrl, RuotaUrl, MazziUrl,
                       SegnalazioniUrl, Users, Acquisti, Squadre, Match, Ricompense, Torneo, Amici, Albo, Assistenza,
                       Solitario, Club, Account, VirtualCurrency, SMS, Statistiche, Team, VerificaEmail))

struct ImpostazioniAssistenza {
    bool Abilitata = false;
    std::vector<QString> Oggetto;
};
BOOST_DESCRIBE_STRUCT(ImpostazioniAssistenza, (), (Abilitata, Oggetto))

struct ImpostazioniSolitario {
    bool Abilitato = false;
    int Gemme = 100;
    int Frequenza = 10;
};
BOOST_DESCRIBE_STRUCT(ImpostazioniSolitario, (), (Abilitato, Gemme, Frequenza))

struct ImpostazioniRuota {
    bool Abilitato = false;
    // With the defaults, ten steps of 1000 reach the limit exactly. The record does not tie the
    // two values together: with a step of 3000, whole steps would end at 9000.
    int MaxBet = 10000;
    int BetStep = 1000;
};
BOOST_DESCRIBE_STRUCT(ImpostazioniRuota, (), (Abilitato, MaxBet, BetStep))

struct ImpostazioniGame {
    ImpostazioniSolitario Solitario;
    ImpostazioniRuota Ruota;
};
BOOST_DESCRIBE_STRUCT(ImpostazioniGame, (), (Solitario, Ruota))

struct ImpostazioniAvatarPensonalizzato {
    QString Avvertenze = "NON VIETATE, LE IMMAGINI CONTENTE:";
    // Adjacent literals join into one string, so only the two \n break the shown text, into three
    // lines; the line breaks of the source do not count.
    QString Attenzione = "LE IMMAGINI CHE NON RISPETTANO I REQUISITI,\n"
                         "O CHE A NOSTRO INSINDACABILE GIUDIZIO NON SONO RITENUTE IDONEE\n"
                         "SARANNO RIMOSSE E L'ACCOUNT BANNATO";
    int PartiteMinime = 5000;
    int Gemme = 1000;
    int GiorniCambio = 28;
};
BOOST_DESCRIBE_STRUCT(ImpostazioniAvatarPensonalizzato, (),
                      (Avvertenze, Attenzione, PartiteMinime, Gemme, GiorniCambio))

struct ChipsGemmeShop {
    // One billion fits a 32-bit int, whose largest value is 2147483647, but three such amounts do
    // not, so sums and products need qint64. The defaults pair 20000 Chips with each one of Gemme:
    // 1000000000 / 50000.
    int Chips = 1000000000;
    int Gemme = 50000;
};
BOOST_DESCRIBE_STRUCT(ChipsGemmeShop, (), (Chips, Gemme))

struct ImpostazioniFreeGemme {
    bool Abilitato = false;
    int Gemme = 0;
};
BOOST_DESCRIBE_STRUCT(ImpostazioniFreeGemme, (), (Abilitato, Gemme))

struct ChipsToGemmeButtonDataModel {
    int Chips = 0;
    int Gemme = 0;
};
BOOST_DESCRIBE_STRUCT(ChipsToGemmeButtonDataModel, (), (Chips, Gemme))

struct ChipsToGemmeButtonList {
    std::vector<ChipsToGemmeButtonDataModel> Items;
};
BOOST_DESCRIBE_STRUCT(ChipsToGemmeButtonList, (), (Items))

struct ImpostazioniVerificaSMS {
    QString Numero;
    QString Key = "ZARN";
};
BOOST_DESCRIBE_STRUCT(ImpostazioniVerificaSMS, (), (Numero, Key))

struct ImpostazioniApplicazione {
    QString TelefonoSMS;
    int GemmeCambioNick = 1000;
    int MoltiplicatoreMinimo = 5;
    int FusoOrario = 1;
    /// Days for which a reward waits in the inbox.
    int GiorniRicompensa = 7;
    bool AbilitaSegnalazioni = false;
    /// Gems per remaining day to lift a chat ban.
    int GemmeAbusoChat = 250;
    InterstialFrequenza FrequenzaInterstitial;
    // The member has the same name as its type. Without the namespace in front, the name would
    // change its meaning within the struct, which C++ does not allow; the same holds for ServerUrl
    // below.
    zarn::Aggiornamento Aggiornamento;
    zarn::ServerUrl ServerUrl;
    ImpostazioniAssistenza Assistenza;
    ImpostazioniGame MiniGame;
    ImpostazioniAvatarPensonalizzato AvatarPersonalizzato;
    ChipsGemmeShop ChipsToGemme;
    // The blank before the first closing quote keeps the two joined halves apart.
    QString InfoNewVersione = "Questa nuova versione presenta delle novità. Sono state introdotte le GEMME e LE CHIPS, "
                              "al termine di questa guida i Gettoni saranno convertiti.";
    ImpostazioniFreeGemme FreeGemme;
    ChipsToGemmeButtonList ChipsListButton;
    bool AbilitaSegnala91 = false;
    bool ConsentiCambioNickName = true;
    ImpostazioniVerificaSMS ImpostazioniVerifica;
};
BOOST_DESCRIBE_STRUCT(ImpostazioniApplicazione, (),
                      (TelefonoSMS, GemmeCambioNick, MoltiplicatoreMinimo, FusoOrario, GiorniRicompensa,
                       AbilitaSegnalazioni, GemmeAbusoChat, FrequenzaInterstitial, Aggiornamento, ServerUrl, Assistenza,
                       MiniGame, AvatarPersonalizzato, ChipsToGemme, InfoNewVersione, FreeGemme, ChipsListButton,
                       AbilitaSegnala91, ConsentiCambioNickName, ImpostazioniVerifica))

/// How one variant connects to the room service, and the timings of its tables.
struct PhotonServer {
    QString AppIdRealtime;
    QString AppIdChat;
    QString AppVersion;
    bool UseNameServer = false;
    QString FixedRegion;
    QString Server;
    QString Port;
    /// Seconds of a turn.
    double TurnTimer = 20;
    // Milliseconds for which a disconnected player keeps his seat.
    int PlayerTTLSalotto = 30000;
    // The record mixes units: the three PlayerTTL fields count milliseconds, TurnTimer and
    // AttesaSalotto seconds. So 10000 here is ten seconds, while 180 below is three minutes.
    int PlayerTTLGame = 10000;
    int PlayerTTLEndGame = 10000;
    int KeepAliveInBackground = 0;
    /// Seconds after which a player leaves a waiting room that has not started.
    int AttesaSalotto = 180;
};
// A new field must be named here to be described, but AppTitle::UseServerOf needs no change for
// it, since that assigns whole records.
BOOST_DESCRIBE_STRUCT(PhotonServer, (),
                      (AppIdRealtime, AppIdChat, AppVersion, UseNameServer, FixedRegion, Server, Port, TurnTimer,
                       PlayerTTLSalotto, PlayerTTLGame, PlayerTTLEndGame, KeepAliveInBackground, AttesaSalotto))

/// Which named server functions ask the game backend to record an event.
struct PlayStreamEventClass {
    bool Vittoria = false;
    bool Sconfitta = false;
    bool Abbandono = false;
    bool Rimborso = false;
    bool Diritto = false;
    bool GemmeToChips = false;
    bool ChipsToGemme = false;
    bool FreeGemme = false;
    bool PremioGiornaliero = false;
    bool SpinRuota = false;
    bool Avatar = false;
    bool WinRuota = false;
    bool WinSolitario = false;
    bool NickName = false;
    bool Acquisto = false;
    bool RientraTorneo = false;
    bool PubblicaPuntiTorneo = false;
    bool PubblicaPuntiTorneoTeam = false;
    bool LinkAccount = false;
    bool AzzeraSegnalazione = false;
};
BOOST_DESCRIBE_STRUCT(PlayStreamEventClass, (),
                      (Vittoria, Sconfitta, Abbandono, Rimborso, Diritto, GemmeToChips, ChipsToGemme, FreeGemme,
                       PremioGiornaliero, SpinRuota, Avatar, WinRuota, WinSolitario, NickName, Acquisto, RientraTorneo,
                       PubblicaPuntiTorneo, PubblicaPuntiTorneoTeam, LinkAccount, AzzeraSegnalazione))

struct ImpostazioniAd {
    /// The ad sources that take turns at the end of a match. A number that names no source skips its turn.
    std::vector<int> InterstialEndMatch;
};
// The list starts empty, so code that picks an entry by turn must allow for there being none.
BOOST_DESCRIBE_STRUCT(ImpostazioniAd, (), (InterstialEndMatch))

} // namespace zarn
