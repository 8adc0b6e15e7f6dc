#pragma once

namespace zarn::assets {

class Job;

/// Writes the words that the chat filter accepts: upper case, separated by single spaces.
void RenderDictionary(const Job& job);

} // namespace zarn::assets
