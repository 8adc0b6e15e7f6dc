/*
 * Translates between the loosely typed properties of rooms and players and the game's records.
 * Reading falls back to defaults, so callers get a usable record even from missing or malformed
 * input. Writing goes through TableOptions, which stores each value in the form that SettingsOf
 * later decodes.
 */
#include "core/records/room_model.h"

namespace zarn {
namespace {

template <Record T>
T PlayerRecord(const RoomPlayer& player, json::string_view key)
{
    // An absent key and a text that fails to parse end alike, in a default record, so the caller
    // can't tell them apart.
    return DecodeText<T>(player.properties, key).value_or(T{});
}

} // namespace

std::string KeyOf(EnumRoomPropery key)
{
    return NameOf(key).toStdString();
}

ZarnRoomProperty SettingsOf(const json::object& properties)
{
    ZarnRoomProperty settings;
    const auto read = [&properties]<class T>(EnumRoomPropery key, T& field) {
        // Each field is read on its own: an unreadable one keeps the default it already has and
        // doesn't disturb the others.
        field = RoomProperty<T>(properties, key).value_or(field);
    };
    read(EnumRoomPropery::TipoTavolo, settings.TipoTavolo);
    read(EnumRoomPropery::Variante, settings.Variante);
    read(EnumRoomPropery::Modalita, settings.Modalita);
    read(EnumRoomPropery::Impostazioni, settings.Impostazioni);
    return settings;
}

RoomOptions TableOptions(const ZarnRoomProperty& settings, const QString& nomeTavolo, int playerTtl)
{
    // Any variant other than Briscola, Null included, gets five seats.
    RoomOptions options{.maxPlayers = settings.Variante == VarianteGioco::Briscola ? 2 : 5, .playerTtl = playerTtl};
    // Filling both lists in one place keeps every property visible in the lobby; one set only in
    // the first would be missing from listed rooms.
    const auto add = [&options](EnumRoomPropery key, const auto& value) {
        options.properties[KeyOf(key)] = PropertyValue(value);
        options.lobbyKeys.push_back(NameOf(key));
    };
    add(EnumRoomPropery::TipoTavolo, settings.TipoTavolo);
    add(EnumRoomPropery::NomeTavolo, nomeTavolo);
    add(EnumRoomPropery::Variante, settings.Variante);
    add(EnumRoomPropery::Modalita, settings.Modalita);
    add(EnumRoomPropery::Impostazioni, settings.Impostazioni);
    add(EnumRoomPropery::ManoView, -1);
    add(EnumRoomPropery::PlayersInRoom, ListaGiocariInRoom{});
    add(EnumRoomPropery::IdMatch, 0);
    return options;
}

ListaGiocariInRoom PlayersInRoomOf(const Room& room)
{
    ListaGiocariInRoom list;
    auto player = room.players.begin();
    // Relies on the fields being visited in their described order, P1 to P5. With three players,
    // P4 and P5 become empty strings, replacing the NessunGiocatore default; a sixth player is
    // ignored. The iterator advances only while it is short of the end.
    ForEachField(list,
                 [&](const char*, QString& id) { id = player == room.players.end() ? QString() : player++->userId; });
    return list;
}

PoteriPlayer PowersOf(const RoomPlayer& player)
{
    // Read under a key of the service, not one from PlayerKey, where the keys of the other records
    // are.
    return PlayerRecord<PoteriPlayer>(player, ServiceKey::Powers);
}

AvatarImageUrl AvatarOf(const RoomPlayer& player)
{
    return PlayerRecord<AvatarImageUrl>(player, PlayerKey::Avatar);
}

PlayerCustomPropertyProfilo ProfiloOf(const RoomPlayer& player)
{
    return PlayerRecord<PlayerCustomPropertyProfilo>(player, PlayerKey::Profilo);
}

PlayerCustomPropertyStatistiche StatisticheOf(const RoomPlayer& player)
{
    return PlayerRecord<PlayerCustomPropertyStatistiche>(player, PlayerKey::Statistiche);
}

} // namespace zarn
