/*
 * Turns a sign-in reply into the state of the core objects, in two stages. The first reads the
 * title data, checks the balances and fills a local record, and returns the key at fault if
 * something fails. The second has no failing return: it moves the record into the shared player,
 * sets the currencies and starts the loads. Team statistics, re-entries and the login list are
 * looked up by the player's id, so they must follow that move.
 */
#include "core/player/player_loader.h"

#include "core/core.h"
#include "core/records/dates.h"

namespace zarn {
namespace {

using UserData = std::map<QString, QString>;

// The unnamed second parameter only picks the overload by the type of the field to fill.
template <Record T>
std::optional<T> Parse(const QString& text, const T&)
{
    return FromJson<T>(text);
}

std::optional<QDate> Parse(const QString& text, QDate)
{
    return ParseAnyDate(text);
}

std::optional<bool> Parse(const QString& text, bool)
{
    const QString word = text.trimmed().toLower();
    // Case and outer spaces do not matter, so " True " is true, while "1" is unreadable and makes
    // the sign-in data fail.
    return word == u"true" || word == u"false" ? std::optional(word == u"true") : std::nullopt;
}

/// Returns the first key whose value is unreadable. An absent key leaves its field as it is.
std::optional<QString> ReadUserData(const UserData& data, PlayerRecord& player)
{
    std::optional<QString> failedKey;
    const auto read = [&](const char* key, auto& field) {
        const auto text = data.find(key);
        // After a failure the remaining reads do nothing, so the key returned is the first bad one
        // in the order of the calls below.
        if (failedKey || text == data.end())
            return;
        if (const auto value = Parse(text->second, field))
            field = *value;
        else
            failedKey = key;
    };
    read(UserDataKey::Account, player.Account);
    read(UserDataKey::Chat, player.Chat);
    read(UserDataKey::BlackList, player.BlackList);
    read(UserDataKey::BonusSettimana, player.BonusSettimana);
    read(UserDataKey::Poteri, player.Poteri);
    read(UserDataKey::Impostazioni, player.Impostazioni);
    read(UserDataKey::PremioGiornaliero, player.DataPremioGiornaliero);
    read(UserDataKey::LimitaTavolo, player.Profilo.LimitaTavolo);
    return failedKey;
}

void ReadProfile(const LoginReply& reply, PlayerRecord& player)
{
    player.EntityId = reply.EntityId;
    player.EntityType = reply.EntityType;
    player.Profilo.PlayFabId = reply.Profile.PlayFabId;
    player.Profilo.UserName = reply.Account.Username;
    player.Profilo.email = reply.Account.Email;
    player.Profilo.TitleAccount = reply.Account.TitleAccountId;
    player.Profilo.DataCreazioneAccount = reply.Account.Created;
    player.Profilo.ContactEmailAddress = reply.Account.ContactEmailAddresses;
    player.DisplayName = reply.Profile.DisplayName;

    // Used only when the profile's avatar does not parse: a new account then gets the default
    // picture, an older one an empty name.
    const AvatarImageUrl fallback{.Player = reply.NewlyCreated ? DefaultAvatar : ""};
    player.avatarImageUrl = FromJson<AvatarImageUrl>(reply.Profile.AvatarUrl).value_or(fallback);

    // Needs the block list that ReadUserData has already filled. If an id comes twice, emplace
    // keeps the first name.
    for (const GiocatoreBloccato& blocked : player.BlackList.Items)
        player.BlackLista.emplace(blocked.PlayFabId, blocked.DisplayName);
    for (const StatisticValue& statistic : reply.Statistics)
        player.Leaderboards[statistic.StatisticName] = statistic.Value;
}

void ApplyAppVersion(const UserData& data, AppTitle& title)
{
    const auto version = data.find(UserDataKey::AppVersion);
    // Without this key the servers keep the version they have; with it, all four take the same
    // one.
    if (version == data.end())
        return;
    for (PhotonServer* server :
         {&title.ServerGiroMorto, &title.ServerMonte, &title.ServerClassica, &title.ServerChiamaDue})
        server->AppVersion = version->second;
}

/// A player whom the web API has no statistics of may have an older copy in his user data, which is then moved there.
void LoadStatistics(Core& core, const UserData& data)
{
    const auto text = data.find(UserDataKey::StatistichePartite);
    // Parsed before the request because the callback may run after `data` is gone; it holds its
    // own copy. Unlike in ReadUserData, an unreadable text here just counts as no copy.
    const auto olderCopy = text == data.end() ? std::nullopt : FromJson<StatisticaVariante>(text->second);
    core.web.GetStatistiche().Then(&core.web, [&core, olderCopy](LoadOutcome outcome) {
        // Any other outcome leaves the copy unused, so a failed request cannot put old counts over
        // those that the web API may hold.
        if (outcome != LoadOutcome::NoRecord || !olderCopy)
            return;
        core.statistics.PlayerStatics = *olderCopy;
        core.web.CreaStatistiche();
    });
}

/// Reports every account that has signed in on this device, this one included.
void AddLogin(Core& core)
{
    const QString key = "User_Login";
    auto logins = core.preferences.Read<LoginList>(key);
    // One entry per account, found by id. An entry already stored keeps the name it was saved
    // with, even if the player has changed his since.
    if (std::ranges::find(logins.Items, core.player.Id(), &Login::PlayfabId) == logins.Items.end()) {
        logins.Items.push_back({core.player.Id(), core.GetUUID(), core.player.DisplayName});
        core.preferences.Set(key, ToJson(logins));
    }
    for (const Login& login : logins.Items)
        core.web.SaveLogin(login);
}

} // namespace

std::optional<QString> LoadDataPlayer(Core& core, const LoginReply& reply)
{
    // The title may already be filled when a later check fails; a new call reads it again.
    if (auto failedKey = core.title.GetTitleData(reply.TitleData))
        return failedKey;
    // Checked before anything is applied, because at() further down throws on a missing code.
    for (const char* code : {GemmeCode, ChipsCode, GettoniCode}) {
        if (!reply.VirtualCurrency.contains(code))
            return code;
    }
    // Filled apart from the shared player, so a failure leaves him untouched, and absent keys give
    // defaults rather than a previous account's values.
    PlayerRecord player;
    if (auto failedKey = ReadUserData(reply.UserData, player))
        return failedKey;
    ReadProfile(reply, player);
    player.Obbiettivi = core.title.ListaObbiettivi.Items;

    // Assigns only the record part: the QObject with its connections stays, and so does
    // Preferenze, which belongs to the device.
    static_cast<PlayerRecord&>(core.player) = std::move(player);
    core.player.FillStatisticheTeam();
    core.player.FillRientriPagati();
    // Sent after the stored data is filled in, so listeners see the whole record.
    emit core.player.changed();
    const auto& balances = reply.VirtualCurrency;
    core.currencies.Inizializza(balances.at(GemmeCode), balances.at(ChipsCode), balances.at(GettoniCode));
    ApplyAppVersion(reply.UserData, core.title);

    core.dictionary.LoadDizionario(core.title.impostazioniDizionario);
    LoadStatistics(core, reply.UserData);
    AddLogin(core);
    if (core.player.Impostazioni.NewFriendsMetod)
        core.web.LoadAmici();
    else
        core.cloud.LoadFriends();
    return std::nullopt;
}

} // namespace zarn
