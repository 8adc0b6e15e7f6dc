#pragma once

#include "renderer/svg.h"

#include <vector>

namespace zarn::assets {

class Job;

/// An element of an SVG document.
struct Element {
    QString tag;
    QMap<QString, QString> attributes;
    std::vector<Element> children;

    qreal Number(const QString& attribute) const { return attributes.value(attribute).toDouble(); }
    QString OpeningTag() const;
    QString Markup() const;
};

/// Reads a drawing and turns these elements of ours into plain SVG:
///
/// - `<part name at turn size ...>`: the drawing `parts/<name>.svg`, moved, rotated and scaled. Any other attribute
///   fills the part's placeholder of that name; the defaults are the attributes of the part's root.
/// - `<repeat count step>`: its content `count` times, each copy transformed by one more `step`.
/// - `<mirror>`: its content, and the reflection about x = 0.
/// - `<lettering text size ...>`: the outline of a centred line of serif text.
Element LoadDrawing(const Job& job, const QString& path);

} // namespace zarn::assets
