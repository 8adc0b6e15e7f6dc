#pragma once

#include "pictures/drawing.h"

namespace zarn::assets {

/// Renders a drawing at the size that it declares, with the gradients of `palette` at its disposal.
///
/// An element with one of the attributes `blur`, `bevel`, `shadow` (radii in its own units) or `grain` is painted on a
/// layer of its own, which gets that effect. One marked `inside` shows only on what its group has painted before it.
QImage RenderLayers(const Element& drawing, const Element& palette);

} // namespace zarn::assets
