/*
 * Picks out the events that belong to a game and passes them on to the recorder in order. An event
 * that Accept takes yields a seat, under which Keep either records it at once or holds it until
 * Open starts the next record and drains what was held. Seats are indexes into seats_, so
 * reordering that list would change whom a number means.
 */
#include "server/rooms/referee_stream.h"

#include "core/records/room_model.h"
#include "server/rooms/game_referee.h"

namespace zarn::server {

std::optional<Seat> RefereeStream::Accept(const RoomEvent& event, bool cached)
{
    if (!cached || event.code < int(MatchEvent::StartChackeEvent))
        return std::nullopt;
    const auto count = Decode<int>(event.payload, EventCountKey);
    if (!count)
        return std::nullopt;
    const auto last = counts_.find(event.sender);
    // A sender starts at 0 and goes up by one: after 4 only 5 passes, while a second 4 or an early
    // 6 is dropped and leaves the count at 4.
    if (*count != (last == counts_.end() ? 0 : last->second + 1))
        return std::nullopt;
    counts_[event.sender] = *count;
    return SeatOf(event.sender);
}

std::optional<Seat> RefereeStream::SeatOf(int actor) const
{
    const auto player = std::ranges::find(seats_, actor, &RoomPlayer::actor);
    return player == seats_.end() ? std::nullopt : std::optional(Seat(player - seats_.begin()));
}

void RefereeStream::Restart()
{
    counts_.clear();
    early_.clear();
}

void RefereeStream::Keep(Seat seat, const RoomEvent& event, bool intoRecord)
{
    if (intoRecord)
        recorder_.Relayed(record_, relayed_++, int(seat), event);
    else
        early_.emplace_back(seat, event);
}

void RefereeStream::Open(VarianteGioco variante, ModalitaGioco modalita, const OpzioniTavoloModel& options)
{
    record_ = {.table = room_.name,
               .game = ++games_,
               .idMatch = RoomProperty<int>(room_.properties, EnumRoomPropery::IdMatch).value_or(0),
               .variante = variante,
               .modalita = modalita,
               .options = options};
    QStringList accounts;
    for (const RoomPlayer& player : seats_) {
        record_.seats.push_back({.player = player.userId});
        accounts.append(player.userId);
    }
    accounts.removeDuplicates();
    // One account in two seats shortens the list, and an empty id counts as nobody; either clears
    // the flag.
    record_.everySeatTaken = accounts.size() == qsizetype(seats_.size()) && !accounts.contains(QString());
    running_ = true;
    relayed_ = 0;
    recorder_.Dealt(record_);
    // Held events take the first numbers: two of them become 0 and 1, and the next one recorded is
    // 2.
    for (const auto& [seat, event] : std::exchange(early_, {}))
        recorder_.Relayed(record_, relayed_++, int(seat), event);
}

} // namespace zarn::server
