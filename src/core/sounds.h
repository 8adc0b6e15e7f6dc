#pragma once

#include "core/records/player_records.h"
#include "platform/device/audio.h"

namespace zarn {

/// The soundtrack.
class ColonnaSonora {
public:
    ColonnaSonora(Audio& audio, const PlayerPreferenze& preferenze) : audio_(audio), preferenze_(preferenze) {}

    /// Starts it when the player wants music and it is not already playing.
    void Play();
    void Stop();
    void Pause(bool value) { audio_.PauseMusic(value); }

private:
    Audio& audio_;
    const PlayerPreferenze& preferenze_;
    bool playing_ = false;
};

/// The sound effects, which play only while the player wants them.
class Sounds {
public:
    Sounds(Audio& audio, const PlayerPreferenze& preferenze)
        : colonnaSonora(audio, preferenze), audio_(audio), preferenze_(preferenze)
    {}

    void Play(const QString& effect) const;
    void PlayIn() const { Play("button_in"); }
    void PlayOut() const { Play("button_out"); }
    /// A trump played over a trump.
    void PlayAmmazzata() const { Play("kill"); }

    ColonnaSonora colonnaSonora;

private:
    Audio& audio_;
    const PlayerPreferenze& preferenze_;
};

} // namespace zarn
