/*
 * Plays music and effects through one audio device, reading the player's preferences at each call,
 * so a changed setting counts from the next one.
 */
#include "core/sounds.h"

namespace zarn {
namespace {

constexpr double MusicVolume = 0.2;

} // namespace

void ColonnaSonora::Play()
{
    if (!preferenze_.Musica)
        return;
    // A repeated call only lifts a pause. Stop clears the flag, so the call after it starts the
    // track anew.
    if (std::exchange(playing_, true))
        Pause(false);
    else
        audio_.StartMusic("soundtrack", MusicVolume);
}

void ColonnaSonora::Stop()
{
    playing_ = false;
    audio_.StopMusic();
}

void Sounds::Play(const QString& effect) const
{
    if (preferenze_.Effetti)
        audio_.Play(effect);
}

} // namespace zarn
