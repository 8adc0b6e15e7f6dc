/*
 * Reads XML drawings into a tree of elements and rewrites the custom tags in it as plain SVG.
 * Expansion walks the tree with a set of placeholder values; on reaching a part it parses that
 * part's file and expands it with values of its own, so parts can be nested. The finished tree can
 * be written out again as markup, whole or by opening tag alone.
 */
#include "pictures/drawing.h"

#include "renderer/job.h"
#include "renderer/lettering.h"

#include <QXmlStreamReader>

namespace zarn::assets {
namespace {

// Expects the reader on a start tag and leaves it on the matching end tag, which is what lets the
// loop below go on with the next sibling. Text between tags is not kept.
Element ReadElement(QXmlStreamReader& xml)
{
    Element element{xml.name().toString()};
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        element.attributes[attribute.name().toString()] = attribute.value().toString();
    while (xml.readNextStartElement())
        element.children.push_back(ReadElement(xml));
    return element;
}

Element Parse(const Job& job, const QString& path)
{
    QXmlStreamReader xml(job.Read(path));
    xml.readNextStartElement();
    Element root = ReadElement(xml);
    // A syntax error makes each pending readNextStartElement return false, so the recursion
    // unwinds and one check here is enough.
    if (xml.hasError())
        throw RenderError(QString("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()));
    return root;
}

Element Repeated(const std::vector<Element>& content, int count, const QString& step)
{
    Element copies{"g"};
    // Copy i carries the step i times: three copies of "rotate(30)" stand at 0, 30 and 60 degrees.
    // The first is never transformed, and a count of 0 or one that is not a number gives an empty
    // group.
    for (int i = 0; i < count; ++i)
        copies.children.push_back({"g", {{"transform", (step + ' ').repeated(i)}}, content});
    return copies;
}

Element Expand(const Job& job, Element element, const Placeholders& values);

Element Placed(const Job& job, Placeholders given)
{
    Element part = Parse(job, "parts/" + given.take("name") + ".svg");
    Placeholders values = std::move(part.attributes);
    // Inserted over the root's attributes, so that what the caller gives replaces the defaults.
    values.insert(given);
    const QString size = given.value("size", "1");
    part.tag = "g";
    // SVG has no use for `size` on a group; it stays because the layer code multiplies it into its
    // pixels per unit.
    part.attributes = {
        {"size", size},
        {"transform",
         QString("translate(%1) rotate(%2) scale(%3)").arg(given.value("at", "0 0"), given.value("turn", "0"), size)}};
    return Expand(job, std::move(part), values);
}

Element Expand(const Job& job, Element element, const Placeholders& values)
{
    // Filled before the tag is looked at, so that a part's name or a repeat's count can itself be
    // a placeholder.
    for (QString& value : element.attributes)
        value = Fill(value, values);
    for (Element& child : element.children)
        child = Expand(job, std::move(child), values);

    if (element.tag == "part")
        return Placed(job, element.attributes);
    if (element.tag == "repeat")
        return Repeated(element.children, element.attributes["count"].toInt(), element.attributes["step"]);
    if (element.tag == "mirror")
        return Repeated(element.children, 2, "scale(-1 1)");
    if (element.tag == "lettering") {
        // Both are taken out, and what remains, such as the fill, passes to the path.
        const QString text = element.attributes.take("text");
        const qreal size = element.attributes.take("size").toDouble();
        element.tag = "path";
        element.attributes["d"] = SvgPathData(Lettering(job, Typeface::Serif, text, size));
    }
    return element;
}

} // namespace

QString Element::OpeningTag() const
{
    QString text = '<' + tag;
    for (const auto& [name, value] : attributes.asKeyValueRange())
        text += QString(" %1=\"%2\"").arg(name, value);
    return text + '>';
}

QString Element::Markup() const
{
    QString text = OpeningTag();
    for (const Element& child : children)
        text += child.Markup();
    return text + "</" + tag + '>';
}

Element LoadDrawing(const Job& job, const QString& path)
{
    return Expand(job, Parse(job, path), {});
}

} // namespace zarn::assets
