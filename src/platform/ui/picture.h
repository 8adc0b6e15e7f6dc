#pragma once

#include <QImage>
#include <QQuickItem>

#include <future>
#include <optional>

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

    /// One way of resampling one picture: the picture, the pixels that it covers, its corners and whether it is cut.
    struct Rendition {
        qint64 image = 0;
        QSize pixels;
        qreal radius = 0;
        bool crop = false;
        bool operator==(const Rendition&) const = default;
    };

    /// How often the pictures of a window have been resampled, and how often of those on another thread before the
    /// frame that drew them.
    struct Resamplings {
        int made = 0;
        int ahead = 0;
    };
    static Resamplings ResamplingsOf(QQuickWindow& window);

    /// Starts resampling on another thread what the next frame will draw. The window calls it once every item has its
    /// size, before it synchronizes them.
    void ResampleAhead();

signals:
    void changed();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Refresh();
    QSizeF Shown() const;
    /// Null when there is nothing to draw.
    std::optional<Rendition> Wanted() const;

    QImage image_;
    qreal radius_ = 0;
    bool crop_ = false;

    Rendition rendition_;
    /// Resampled on another thread once the size was known, before the frame that draws it.
    Rendition preparing_;
    std::shared_future<QImage> prepared_;
};

} // namespace zarn
