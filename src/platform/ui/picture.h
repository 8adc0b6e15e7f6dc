#pragma once

#include <QImage>
#include <QQuickItem>

namespace zarn {

/// Draws a picture that is held in memory. It is resampled to the pixels that it covers and its corners are cut on the
/// processor, so it looks the same under the software renderer, which has neither mipmaps nor shaders.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image MEMBER image_ NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
    /// Fills the item and loses what sticks out, instead of fitting inside it.
    Q_PROPERTY(bool crop MEMBER crop_ NOTIFY changed)
    Q_PROPERTY(bool empty READ Empty NOTIFY changed)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    bool Empty() const { return image_.isNull(); }

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QImage Resampled(QSize pixels, qreal density) const;

    QImage image_;
    qreal radius_ = 0;
    bool crop_ = false;

    struct Rendition {
        qint64 image = 0;
        QSize pixels;
        qreal radius = 0;
        bool operator==(const Rendition&) const = default;
    } rendition_;
};

} // namespace zarn
