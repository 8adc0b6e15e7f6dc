#pragma once

#include "platform/base/owner.h"

namespace zarn {

class RoomClient;

/// The client of the voice service, of which the game knows only the connection.
class VoiceClient : public Owner {
    Q_OBJECT

public:
    using Owner::Owner;

    /// It is in its room.
    virtual bool Joined() const = 0;

signals:
    void StateChanged();
};

/// Stands in for the voice service: it carries no sound, and is in its room while the player is at a table.
class TrialVoice final : public VoiceClient {
public:
    TrialVoice(Scheduler& scheduler, const RoomClient& rooms);

    bool Joined() const override;

private:
    const RoomClient& rooms_;
};

} // namespace zarn
