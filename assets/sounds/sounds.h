#pragma once

namespace zarn::assets {

class Job;

/// Synthesises the effects, the soundtrack and the spoken bids.
void RenderSounds(const Job& job);

} // namespace zarn::assets
