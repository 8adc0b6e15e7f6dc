#pragma once

#include "core/core.h"
#include "platform/voice/voice_client.h"

namespace zarn {

/// Shows a player whose account has voice whether the voice service is connected.
class VoiceManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool joined READ Joined NOTIFY changed)

public:
    static constexpr char Slot[] = "Table/Voice";

    VoiceManager(Core& core, VoiceClient& voice) : Screen(core.navigator), voice_(voice)
    {
        SetVisible(core.player.Account.Voice);
        Listen(voice, &VoiceClient::StateChanged, [this] { emit changed(); });
    }

    bool Joined() const { return voice_.Joined(); }

    Q_INVOKABLE void OnClickClose() { SetVisible(false); }

private:
    VoiceClient& voice_;
};

} // namespace zarn
