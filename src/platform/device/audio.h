#pragma once

#include <QString>

namespace zarn {

/// Sounds are named by their path below the sounds folder, without the extension.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void Play(const QString& sound) = 0;

    /// The one sound that loops.
    virtual void StartMusic(const QString& sound, double volume) = 0;
    virtual void PauseMusic(bool paused) = 0;
    virtual void StopMusic() = 0;
};

} // namespace zarn
