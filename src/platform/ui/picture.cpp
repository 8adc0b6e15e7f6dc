#include "platform/ui/picture.h"

#include "platform/ui/canvas.h"

#include <QCache>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

#include <mutex>
#include <unordered_map>

namespace zarn {

size_t qHash(const Picture::Rendition& rendition, size_t seed = 0)
{
    return qHashMulti(seed, rendition.image, rendition.pixels.width(), rendition.pixels.height(), rendition.radius,
                      rendition.crop);
}

namespace {

struct RenditionHash {
    size_t operator()(const Picture::Rendition& rendition) const { return qHash(rendition); }
};

/// Enough for a window-sized backdrop and the pictures of a few scenes.
constexpr qsizetype KeptBytes = 12 << 20;

QImage Resample(const QImage& image, const Picture::Rendition& rendition)
{
    const QSize pixels = rendition.pixels;
    QImage scaled = image.scaled(pixels, rendition.crop ? Qt::KeepAspectRatioByExpanding : Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    if (scaled.size() != pixels)
        scaled = scaled.copy(QRect(scaled.rect().center() - QRect({}, pixels).center(), pixels));
    if (rendition.radius <= 0)
        return scaled;

    QImage rounded(pixels, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled);
    painter.drawRoundedRect(rounded.rect(), rendition.radius, rendition.radius);
    return rounded;
}

/// The pictures of one window as they were last resampled, so that the next scene that shows one at the same size,
/// such as the backdrop of every scene, need not resample it again. A picture may be drawn on the render thread.
class Renditions : public QObject {
public:
    static Renditions& Of(QQuickWindow& window)
    {
        static const QString name = "zarn::Renditions";
        auto* renditions = window.findChild<Renditions*>(name, Qt::FindDirectChildrenOnly);
        if (!renditions) {
            renditions = new Renditions(&window);
            renditions->setObjectName(name);
            // On the thread that draws, after the items were polished and before any is synchronized: the pictures
            // are resampled side by side while the other items are synchronized.
            connect(&window, &QQuickWindow::beforeSynchronizing, renditions, &Renditions::ResampleAhead,
                    Qt::DirectConnection);
        }
        return *renditions;
    }

    /// Resamples on the thread pool unless it is kept.
    std::shared_future<QImage> Prepare(const QImage& image, const Picture::Rendition& rendition)
    {
        if (std::optional<QImage> kept = Kept(rendition)) {
            std::promise<QImage> ready;
            ready.set_value(*std::move(kept));
            return ready.get_future().share();
        }
        // The same picture shown at the same size in several places.
        if (const auto making = making_.find(rendition); making != making_.end())
            return making->second;
        Count(true);

        auto task =
            std::make_shared<std::packaged_task<QImage()>>([image, rendition] { return Resample(image, rendition); });
        std::shared_future<QImage> prepared = task->get_future().share();
        QThreadPool::globalInstance()->start([task] { (*task)(); });
        making_.emplace(rendition, prepared);
        return prepared;
    }

    /// Until the window next synchronizes, by when every item has its size.
    void AwaitSize(Picture& picture)
    {
        if (std::ranges::none_of(waiting_, [&](const QPointer<Picture>& waiting) { return waiting == &picture; }))
            waiting_.emplace_back(&picture);
    }

    QImage Take(const QImage& image, const Picture::Rendition& rendition)
    {
        if (std::optional<QImage> kept = Kept(rendition))
            return *std::move(kept);
        Count(false);
        QImage made = Resample(image, rendition);
        Keep(rendition, made);
        return made;
    }

    void Keep(const Picture::Rendition& rendition, const QImage& image)
    {
        const std::scoped_lock lock(mutex_);
        kept_.insert(rendition, new QImage(image), image.sizeInBytes());
    }

    Picture::Resamplings Counted()
    {
        const std::scoped_lock lock(mutex_);
        return resamplings_;
    }

private:
    using QObject::QObject;

    void ResampleAhead()
    {
        // The pictures that wait for one keep it; a picture that went before it was drawn drops it.
        making_.clear();
        for (const QPointer<Picture>& picture : std::exchange(waiting_, {})) {
            if (picture)
                picture->ResampleAhead();
        }
    }

    void Count(bool ahead)
    {
        const std::scoped_lock lock(mutex_);
        ++resamplings_.made;
        resamplings_.ahead += ahead ? 1 : 0;
    }

    std::optional<QImage> Kept(const Picture::Rendition& rendition)
    {
        const std::scoped_lock lock(mutex_);
        if (const QImage* kept = kept_.object(rendition))
            return *kept;
        return std::nullopt;
    }

    std::mutex mutex_;
    Picture::Resamplings resamplings_;
    QCache<Picture::Rendition, QImage> kept_{KeptBytes};
    std::vector<QPointer<Picture>> waiting_;
    /// Only on the thread that draws.
    std::unordered_map<Picture::Rendition, std::shared_future<QImage>, RenditionHash> making_;
};

} // namespace

Picture::Resamplings Picture::ResamplingsOf(QQuickWindow& window)
{
    return Renditions::Of(window).Counted();
}

Picture::Picture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Picture::changed, this, &Picture::Refresh);
}

void Picture::Refresh()
{
    // Polished before the frame that draws it, when it asks to be resampled on another thread.
    polish();
    update();
}

QSizeF Picture::Shown() const
{
    return crop_ ? size() : QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatio);
}

std::optional<Picture::Rendition> Picture::Wanted() const
{
    if (!window())
        return std::nullopt;
    const qreal density = CanvasScale(window()->size()) * window()->effectiveDevicePixelRatio();
    const QSize pixels = (Shown() * density).toSize();
    if (image_.isNull() || pixels.isEmpty())
        return std::nullopt;

    // An item whose size is being animated keeps its texture until the size is well off.
    const auto near = [](int kept, int wanted) { return kept >= wanted && kept * 3 < wanted * 4; };
    const bool resized = !near(rendition_.pixels.width(), pixels.width()) ||
                         !near(rendition_.pixels.height(), pixels.height()) || (crop_ && rendition_.pixels != pixels);
    return Rendition{image_.cacheKey(), resized ? pixels : rendition_.pixels, radius_ * density, crop_};
}

void Picture::updatePolish()
{
    // A hidden picture is not resampled until it first shows.
    if (window() && isVisible())
        Renditions::Of(*window()).AwaitSize(*this);
}

void Picture::ResampleAhead()
{
    const std::optional<Rendition> wanted = Wanted();
    if (wanted && *wanted != rendition_ && *wanted != preparing_) {
        preparing_ = *wanted;
        prepared_ = Renditions::Of(*window()).Prepare(image_, *wanted);
    }
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    const std::optional<Rendition> wanted = Wanted();
    if (!wanted || (!node && !isVisible())) {
        delete node;
        return nullptr;
    }

    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (!imageNode || *wanted != rendition_) {
        Renditions& renditions = Renditions::Of(*window());
        QImage resampled;
        if (prepared_.valid() && preparing_ == *wanted) {
            resampled = prepared_.get();
            renditions.Keep(*wanted, resampled);
        } else {
            resampled = renditions.Take(image_, *wanted);
        }
        prepared_ = {};
        preparing_ = {};

        delete imageNode;
        imageNode = window()->createImageNode();
        imageNode->setTexture(window()->createTextureFromImage(resampled));
        imageNode->setOwnsTexture(true);
        imageNode->setFiltering(QSGTexture::Linear);
        imageNode->setSourceRect(QRectF(QPointF(), wanted->pixels));
        rendition_ = *wanted;
    }
    const QSizeF shown = Shown();
    imageNode->setRect(QRectF(QPointF(width() - shown.width(), height() - shown.height()) / 2, shown));
    return imageNode;
}

void Picture::geometryChange(const QRectF& next, const QRectF& previous)
{
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size())
        Refresh();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue)
        Refresh();
    if (change == ItemSceneChange && value.window) {
        connect(value.window, &QWindow::widthChanged, this, &Picture::Refresh, Qt::UniqueConnection);
        connect(value.window, &QWindow::heightChanged, this, &Picture::Refresh, Qt::UniqueConnection);
    }
}

} // namespace zarn
