/*
 * Translates messages to and from JSON text. One pair of templates serves both directions, and the
 * variant passed to them lists the types that can be written or accepted. A client's text must
 * pass checks of its size, nesting and numbers before it is decoded, while the service's text only
 * has to parse and match a type.
 */
#include "platform/rooms/protocol.h"

#include <cmath>

namespace zarn::room_protocol {
namespace {

// The envelope is depth 0, its fields object 1 and each field's value 2. What lies directly in a
// Raise payload is therefore at 3, and a value at 9 makes the whole message fail.
constexpr int MaxClientMessageDepth = 8;

/// What a client sends is wrapped deeper and written out again for the others, who must still be able to read it.
bool CanBePassedOn(const json::value& value, int depth = 0)
{
    if (depth > MaxClientMessageDepth)
        return false;
    if (const json::array* array = value.if_array())
        return std::ranges::all_of(*array, [depth](const auto& item) { return CanBePassedOn(item, depth + 1); });
    if (const json::object* object = value.if_object())
        return std::ranges::all_of(*object,
                                   [depth](const auto& item) { return CanBePassedOn(item.value(), depth + 1); });
    // JSON has no notation for infinity or NaN, so such a number could not be written out again.
    return !value.is_double() || std::isfinite(value.get_double());
}

template <class Variant>
QByteArray EncodeMessage(const Variant& message)
{
    json::array envelope;
    std::visit(
        [&envelope](const auto& body) {
            envelope.emplace_back(body.Type);
            envelope.push_back(WriteJson(body));
        },
        message);
    return SerializeJson(json::value(std::move(envelope)));
}

template <class Variant>
std::optional<Variant> DecodeMessage(const json::value& value)
{
    namespace mp = boost::mp11;
    const json::array* envelope = value.if_array();
    if (!envelope || envelope->size() != 2 || !envelope->front().is_string())
        return std::nullopt;

    const json::string_view type = envelope->front().get_string();
    std::optional<Variant> message;
    // mp_identity passes each type as an empty tag, so no message is constructed just to compare
    // names. The names within a variant differ, so at most one body is decoded; an unknown name
    // leaves the result empty.
    mp::mp_for_each<mp::mp_transform<mp::mp_identity, Variant>>([&]<class Body>(mp::mp_identity<Body>) {
        if (type != Body::Type)
            return;
        if (auto body = DecodeWhole<Body>(envelope->back()))
            message.emplace(std::move(*body));
    });
    return message;
}

} // namespace

// The first three fields overwrite the room's, so a sender must fill in their current values even
// to change one property: left at their defaults, they would close and hide the room. The
// properties are merged instead.
void ChangeRoom::ApplyTo(Room& room) const
{
    room.open = open;
    room.visible = visible;
    room.playerTtl = playerTtl;
    MergeProperties(room.properties, properties);
}

QByteArray EncodeClientMessage(const ClientMessage& message)
{
    return EncodeMessage(message);
}

QByteArray EncodeServiceMessage(const ServiceMessage& message)
{
    return EncodeMessage(message);
}

std::optional<ClientMessage> DecodeClientMessage(const QByteArray& text)
{
    // Checked before parsing, so that an oversized text costs no more than this comparison.
    // Exactly 32768 bytes still pass.
    if (text.size() > MaxClientMessageBytes)
        return std::nullopt;
    const auto value = ParseJson(text);
    return value && CanBePassedOn(*value) ? DecodeMessage<ClientMessage>(*value) : std::nullopt;
}

std::optional<ServiceMessage> DecodeServiceMessage(const QByteArray& text)
{
    const auto value = ParseJson(text);
    return value ? DecodeMessage<ServiceMessage>(*value) : std::nullopt;
}

} // namespace zarn::room_protocol
