/*
 * Writes each effect under its map key, then the soundtrack and the spoken bids, as WAV files
 * below client/sounds.
 */
#include "sounds/sounds.h"

#include "renderer/job.h"
#include "sounds/effects.h"
#include "sounds/soundtrack.h"
#include "sounds/voices.h"

namespace zarn::assets {

void RenderSounds(const Job& job)
{
    for (const auto& [name, effect] : SoundEffects())
        job.Write(QString("client/sounds/%1.wav").arg(name.c_str()), effect.Wav());
    job.Write("client/sounds/soundtrack.wav", Soundtrack().Wav());
    RenderSpokenBids(job);
}

} // namespace zarn::assets
