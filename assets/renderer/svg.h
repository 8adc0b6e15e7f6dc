#pragma once

#include <QImage>
#include <QMap>
#include <QString>

class QPainter;

namespace zarn::assets {

using Placeholders = QMap<QString, QString>;

/// Replaces every `{{name}}` in a template, and in the values put in. An unknown name is an error.
QString Fill(QString text, const Placeholders& values);

/// Draws an SVG Tiny 1.2 document, or only its element with the given id, stretched over `target`.
void DrawSvg(QPainter& painter, const QString& svg, const QRectF& target, const QString& elementId = {});

/// A transparent image.
QImage Canvas(QSize size);

} // namespace zarn::assets
