#pragma once

namespace zarn::assets {

class Job;

/// Writes, for every deck of decks.json, the sheet that the server hands out and the preview that the settings show.
void RenderDecks(const Job& job);

} // namespace zarn::assets
