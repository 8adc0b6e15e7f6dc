#pragma once

namespace zarn::assets {

class Job;

/// Writes every bid and "passo" in ten voices: a man's and a woman's for each seat.
void RenderSpokenBids(const Job& job);

} // namespace zarn::assets
