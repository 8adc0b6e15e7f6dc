/*
 * Takes the voice state straight from the room client, keeping no copy and passing its change
 * signal on.
 */
#include "platform/voice/voice_client.h"

#include "platform/rooms/room_client.h"

namespace zarn {

TrialVoice::TrialVoice(Scheduler& scheduler, const RoomClient& rooms) : VoiceClient(scheduler), rooms_(rooms)
{
    Listen(rooms, &RoomClient::StateChanged, [this] { emit StateChanged(); });
}

bool TrialVoice::Joined() const
{
    return rooms_.InRoom();
}

} // namespace zarn
