#pragma once

namespace zarn::assets {

class Job;

/// Renders the app's pictures, and the avatars, backgrounds and table cloths that the server offers.
void RenderPictures(const Job& job);

} // namespace zarn::assets
