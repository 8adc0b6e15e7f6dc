/*
 * Joins the shared, suit and court drawings into one SVG text, fills its placeholders from the
 * suit's style and parses it once. Drawing then looks up elements of the loaded document by id.
 */
#include "decks/artwork.h"

#include "renderer/job.h"

namespace zarn::assets {
namespace {

/// What lies between the tags of a document's root element.
QString Content(const QString& svg)
{
    // The first '>' has to end the root's opening tag, so a drawing must not begin with an XML
    // declaration or a comment.
    const qsizetype start = svg.indexOf('>') + 1;
    return svg.mid(start, svg.lastIndexOf("</svg>") - start);
}

} // namespace

Artwork::Artwork(const Job& job, const SuitDesign& suit)
{
    const QStringList basics{"paints", "ornaments", "frames", "backs"};
    const QStringList court{"courts/parts", "courts/fante", "courts/cavallo", "courts/re"};

    Placeholders values = suit.style;
    for (const QString& drawing : basics + suit.drawings + court)
        values["drawings"] += Content(job.Read(drawing + ".svg"));
    if (!renderer.load(Fill(job.Read("artwork.svg"), values).toUtf8()))
        throw RenderError("malformed SVG in or beside " + suit.drawings.join(", "));
}

void Artwork::Draw(QPainter& painter, const QString& id)
{
    if (!renderer.elementExists(id))
        throw RenderError("no SVG element " + id);
    // Without the element's own bounds as target, it would be stretched over the whole viewport.
    renderer.render(&painter, id, renderer.boundsOnElement(id));
}

} // namespace zarn::assets
