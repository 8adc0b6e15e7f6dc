#pragma once

#include "core/core.h"
#include "platform/voice/voice_client.h"

namespace zarn {

/// Shows a player whose account has voice whether the voice service is connected. Closing folds the panel down to its
/// microphone button, which opens it again.
class VoiceManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool joined READ Joined NOTIFY changed)
    Q_PROPERTY(bool open READ Open NOTIFY changed)

public:
    static constexpr char Slot[] = "Table/Voice";

    VoiceManager(Core& core, VoiceClient& voice) : Screen(core.navigator), voice_(voice)
    {
        SetVisible(core.player.Account.Voice);
        Listen(voice, &VoiceClient::StateChanged, [this] { emit changed(); });
    }

    bool Joined() const { return voice_.Joined(); }
    bool Open() const { return open_; }

    /// The stand-in carries no sound, so there is nothing to mute: the button only brings the panel back.
    Q_INVOKABLE void OnClickMicrofono() { SetOpen(true); }
    Q_INVOKABLE void OnClickClose() { SetOpen(false); }

private:
    void SetOpen(bool open)
    {
        open_ = open;
        emit changed();
    }

    VoiceClient& voice_;
    bool open_ = true;
};

} // namespace zarn
