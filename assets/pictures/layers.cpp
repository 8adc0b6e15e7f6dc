/*
 * Renders an element tree by splitting it into stretches of plain SVG and elements that need a
 * layer. Plain stretches are wrapped in the opening tags of all their ancestors and drawn as small
 * documents of their own. A layered element is painted on an empty canvas, cropped, put through
 * its effects and laid over its target. The recursion runs in document order, so later elements
 * cover earlier ones, and it carries the scale that turns radii into pixels.
 */
#include "pictures/layers.h"

#include "pictures/effects.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace zarn::assets {
namespace {

/// The document around an element, which gives it its transform and its inherited style.
struct Surroundings {
    QString opening;
    QString closing;
    qreal pixelsPerUnit = 1;

    // The closing tag is fixed, so a group that is entered must be a `g`. Only its `size` changes
    // the scale: at 2 pixels per unit, a part of size 0.5 gives 1, while a scale written in a
    // transform alone is not counted.
    Surroundings Entering(const Element& group) const
    {
        return {opening + group.OpeningTag(), "</g>" + closing,
                pixelsPerUnit * group.attributes.value("size", "1").toDouble()};
    }
};

bool IsInside(const Element& element)
{
    return element.attributes.contains("inside");
}

bool NeedsLayer(const Element& element)
{
    static constexpr std::array effects{"blur", "bevel", "shadow", "grain"};
    // A group with an `inside` child needs a layer as well, or the child would show on things
    // painted before the group.
    return std::ranges::any_of(effects, [&](const char* effect) { return element.attributes.contains(effect); }) ||
           IsInside(element) || std::ranges::any_of(element.children, IsInside);
}

bool IsPlain(const Element& element)
{
    return !NeedsLayer(element) && std::ranges::all_of(element.children, IsPlain);
}

void PaintMarkup(QImage& target, const QString& markup, const Surroundings& around)
{
    if (markup.isEmpty())
        return;
    QPainter painter(&target);
    DrawSvg(painter, around.opening + markup + around.closing, target.rect());
}

void PaintLayer(QImage& target, const Element& element, const Surroundings& around);

void PaintChildren(QImage& target, const Element& parent, const Surroundings& around)
{
    QString plainRun;
    // Plain neighbours are gathered and drawn as one document. The run has to be painted before
    // any child that is not plain, to keep the order, and once more after the loop for what is
    // left.
    for (const Element& child : parent.children) {
        if (IsPlain(child)) {
            plainRun += child.Markup();
            continue;
        }
        PaintMarkup(target, std::exchange(plainRun, {}), around);
        if (NeedsLayer(child))
            PaintLayer(target, child, around);
        else
            PaintChildren(target, child, around.Entering(child));
    }
    PaintMarkup(target, plainRun, around);
}

void PaintLayer(QImage& target, const Element& element, const Surroundings& around)
{
    QImage layer = Canvas(target.size());
    if (element.children.empty())
        PaintMarkup(layer, element.Markup(), around);
    else
        PaintChildren(layer, element, around.Entering(element));

    const qreal blur = element.Number("blur") * around.pixelsPerUnit;
    const qreal bevel = element.Number("bevel") * around.pixelsPerUnit;
    const qreal shadow = element.Number("shadow") * around.pixelsPerUnit;
    // Leaves room for the effects to spread beyond the painted pixels. A blur of 3, a bevel of -2
    // and a shadow of 5 give 2 + 4 * (3 + 5) = 34 pixels on each side.
    const int reach = 2 + qRound(4 * (blur + std::max(std::abs(bevel), shadow)));
    const QRect area = PaintedArea(layer).adjusted(-reach, -reach, reach, reach) & layer.rect();
    layer = layer.copy(area);
    // The order matters: the bevel follows the blurred outline, and the shadow comes last so that
    // neither blur nor grain touches it.
    if (blur > 0)
        Blur(layer, blur);
    if (bevel != 0)
        Bevel(layer, bevel);
    if (const qreal grain = element.Number("grain"); grain > 0)
        Grain(layer, grain);
    if (shadow > 0)
        DropShadow(layer, shadow);

    QPainter painter(&target);
    // SourceAtop paints only where the target already has cover, and the target here is what the
    // parent has painted so far.
    if (IsInside(element))
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(area.topLeft(), layer);
}

} // namespace

QImage RenderLayers(const Element& drawing, const Element& palette)
{
    QImage image = Canvas({int(drawing.Number("width")), int(drawing.Number("height"))});
    // The third field of the view box: "0 0 200 100" gives 200. Single spaces must separate the
    // fields.
    const qreal viewWidth = drawing.attributes["viewBox"].section(' ', 2, 2).toDouble();
    const Element rounded{"g", {{"stroke-linecap", "round"}, {"stroke-linejoin", "round"}}};
    // The palette goes into the opening text, so that each fragment drawn on its own can still
    // refer to the gradients.
    const Surroundings page{drawing.OpeningTag() + palette.Markup(), "</svg>", image.width() / viewWidth};
    PaintChildren(image, drawing, page.Entering(rounded));
    return image;
}

} // namespace zarn::assets
