/*
 * Plays .wav files through one effect per sound name, made on first use and kept. Music is no
 * separate channel: music_ points to one of these same effects, and pausing and stopping act on
 * it.
 */
#include "platform/device/speaker.h"

#include "platform/base/files.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace zarn {

void Speaker::Play(const QString& sound)
{
    if (QSoundEffect* effect = Effect(sound))
        effect->play();
}

void Speaker::StartMusic(const QString& sound, double volume)
{
    // The former loop has to stop before music_ is replaced, or no later StopMusic would reach it.
    StopMusic();
    music_ = Effect(sound);
    if (!music_)
        return;
    music_->setLoopCount(QSoundEffect::Infinite);
    music_->setVolume(float(volume));
    // The effect may come from the cache still muted by an earlier PauseMusic(true).
    music_->setMuted(false);
    music_->play();
}

void Speaker::PauseMusic(bool paused)
{
    // A sound effect cannot be paused; for an endless loop, silence is as good.
    if (music_)
        music_->setMuted(paused);
}

void Speaker::StopMusic()
{
    if (music_)
        std::exchange(music_, nullptr)->stop();
}

QSoundEffect* Speaker::Effect(const QString& sound)
{
    if (!hasOutput_)
        hasOutput_ = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*hasOutput_)
        return nullptr;

    // A new name gets a null entry, and the reference lets the new effect be stored in that same
    // place. The map holds plain pointers; effectsOwner_, the parent, deletes the effects.
    QSoundEffect*& effect = effects_[sound];
    if (!effect) {
        effect = new QSoundEffect(&effectsOwner_);
        effect->setSource(QUrl::fromLocalFile(ShareFolder().filePath("client/sounds/" + sound + ".wav")));
    }
    return effect;
}

} // namespace zarn
