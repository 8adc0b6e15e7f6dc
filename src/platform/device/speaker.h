#pragma once

#include "platform/device/audio.h"

#include <QObject>

#include <map>
#include <optional>

class QSoundEffect;

namespace zarn {

/// Plays through the default output, and is silent when there is none. The sound system is first touched by the first
/// sound, which keeps it out of the time to the first frame.
class Speaker final : public Audio {
public:
    void Play(const QString& sound) override;
    void StartMusic(const QString& sound, double volume) override;
    void PauseMusic(bool paused) override;
    void StopMusic() override;

private:
    QSoundEffect* Effect(const QString& sound);

    QObject effectsOwner_;
    std::map<QString, QSoundEffect*> effects_;
    QSoundEffect* music_ = nullptr;
    std::optional<bool> hasOutput_;
};

} // namespace zarn
