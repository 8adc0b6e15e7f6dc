#pragma once

// Typed access to the properties of tables and of their players, and the codes of their events. Other players write
// these properties: whatever is missing or unreadable reads as its default.

#include "core/records/player_records.h"
#include "core/records/room_records.h"
#include "platform/rooms/room.h"

namespace zarn {

/// The room events of the waiting room and of both card games. They travel by number.
enum class MatchEvent {
    Niente,
    Espelli,
    LoadMatch,
    ChatMessage,
    ChatSalotto,
    CountDownSalotto,
    StartChackeEvent,
    ConfermaSalvagente,
    IncNoChat,
    RichiediSalvagente,
    AnnullaSalvagente,
    GiocatorePronto,
    NuovaPartita,
    EndDividiCarte,
    StartVariante,
    Chiamo,
    ConfermaPaloChiamaDue,
    Passo,
    Pezzente,
    ScalaChiamata,
    HannoPassatoTutti,
    TiraCarta,
    ConfermaCompagno,
    ConfermaCompagnoMonte,
    RaccogliCarte,
    NextPlayer,
    BloccaChat,
    AnnullaPartita,
    MessaggioPrivato,
    BannaGiocatore,
    ShowCalamano,
    EndMano,
    Forfait
};
BOOST_DESCRIBE_ENUM(MatchEvent, Niente, Espelli, LoadMatch, ChatMessage, ChatSalotto, CountDownSalotto,
                    StartChackeEvent, ConfermaSalvagente, IncNoChat, RichiediSalvagente, AnnullaSalvagente,
                    GiocatorePronto, NuovaPartita, EndDividiCarte, StartVariante, Chiamo, ConfermaPaloChiamaDue, Passo,
                    Pezzente, ScalaChiamata, HannoPassatoTutti, TiraCarta, ConfermaCompagno, ConfermaCompagnoMonte,
                    RaccogliCarte, NextPlayer, BloccaChat, AnnullaPartita, MessaggioPrivato, BannaGiocatore,
                    ShowCalamano, EndMano, Forfait)

std::string KeyOf(EnumRoomPropery key);

/// A record that is kept as a JSON text under `key`.
template <Record T>
std::optional<T> DecodeText(const json::object& properties, json::string_view key)
{
    const auto text = Decode<QString>(properties, key);
    return text ? FromJson<T>(*text) : std::nullopt;
}

/// A property of the current room or of a listed one.
template <class T>
std::optional<T> RoomProperty(const json::object& properties, EnumRoomPropery key)
{
    if constexpr (Record<T>)
        return DecodeText<T>(properties, KeyOf(key));
    else
        return Decode<T>(properties, KeyOf(key));
}

/// A value as a property holds it: a record as its JSON text, an enumeration as its number.
template <class T>
json::value PropertyValue(const T& value)
{
    if constexpr (Record<T>)
        return WriteJson(ToJson(value));
    else
        return WriteJson(value);
}

/// One change for RoomClient::SetRoomProperties.
template <class T>
json::object RoomChange(EnumRoomPropery key, const T& value)
{
    json::object change;
    change[KeyOf(key)] = PropertyValue(value);
    return change;
}

/// The settings of the current room or of a listed one.
ZarnRoomProperty SettingsOf(const json::object& properties);

/// The options of a new table: five seats, or two for Briscola, and every property listed in the lobby.
RoomOptions TableOptions(const ZarnRoomProperty& settings, const QString& nomeTavolo, int playerTtl);

/// The player ids of the first five seats.
ListaGiocariInRoom PlayersInRoomOf(const Room& room);

/// Published by the room service, so they can be trusted.
PoteriPlayer PowersOf(const RoomPlayer& player);
AvatarImageUrl AvatarOf(const RoomPlayer& player);
PlayerCustomPropertyProfilo ProfiloOf(const RoomPlayer& player);
PlayerCustomPropertyStatistiche StatisticheOf(const RoomPlayer& player);

} // namespace zarn
