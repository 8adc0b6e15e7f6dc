#include "platform/ui/picture.h"

#include "platform/ui/canvas.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace zarn {

Picture::Picture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Picture::changed, this, &QQuickItem::update);
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    const qreal density = CanvasScale(window()->size()) * window()->effectiveDevicePixelRatio();
    const QSizeF shown = crop_ ? size() : QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatio);
    const QSize pixels = (shown * density).toSize();
    if (image_.isNull() || pixels.isEmpty() || (!node && !isVisible())) {
        delete node;
        return nullptr;
    }

    // An item whose size is being animated keeps its texture until the size is well off.
    const auto near = [](int kept, int wanted) { return kept >= wanted && kept * 3 < wanted * 4; };
    const bool resized = !near(rendition_.pixels.width(), pixels.width()) ||
                         !near(rendition_.pixels.height(), pixels.height()) || (crop_ && rendition_.pixels != pixels);
    const Rendition wanted{image_.cacheKey(), resized ? pixels : rendition_.pixels, radius_};

    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (!imageNode || wanted != rendition_) {
        delete imageNode;
        imageNode = window()->createImageNode();
        imageNode->setTexture(window()->createTextureFromImage(Resampled(wanted.pixels, density)));
        imageNode->setOwnsTexture(true);
        imageNode->setFiltering(QSGTexture::Linear);
        imageNode->setSourceRect(QRectF(QPointF(), wanted.pixels));
        rendition_ = wanted;
    }
    imageNode->setRect(QRectF(QPointF(width() - shown.width(), height() - shown.height()) / 2, shown));
    return imageNode;
}

void Picture::geometryChange(const QRectF& next, const QRectF& previous)
{
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size())
        update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A hidden picture is not resampled until it first shows.
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
    if (change == ItemSceneChange && value.window) {
        connect(value.window, &QWindow::widthChanged, this, &QQuickItem::update, Qt::UniqueConnection);
        connect(value.window, &QWindow::heightChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    }
}

QImage Picture::Resampled(QSize pixels, qreal density) const
{
    QImage scaled =
        image_.scaled(pixels, crop_ ? Qt::KeepAspectRatioByExpanding : Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.size() != pixels)
        scaled = scaled.copy(QRect(scaled.rect().center() - QRect({}, pixels).center(), pixels));
    if (radius_ <= 0)
        return scaled;

    QImage rounded(pixels, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled);
    painter.drawRoundedRect(rounded.rect(), radius_ * density, radius_ * density);
    return rounded;
}

} // namespace zarn
