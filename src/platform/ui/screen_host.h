#pragma once

#include "platform/ui/navigator.h"

#include <QPauseAnimation>
#include <QQuickItem>

namespace zarn {

/// Shows the view of one controller, at its own size. The view goes before the controller does.
class ScreenHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zarn::Screen* screen READ Shown WRITE Show NOTIFY screenChanged)

public:
    explicit ScreenHost(QQuickItem* parent = nullptr);

    Screen* Shown() const { return screen_; }
    void Show(Screen* screen);

signals:
    void screenChanged();

protected:
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void TakeImplicitSize();
    /// Starts the pause with the first frame that shows the view, however long the view took to build.
    void AwaitFirstFrame();

    QPointer<Screen> screen_;
    QPointer<QQuickItem> view_;
    /// Runs from the first frame that shows the view; until it ends a press belongs to the screen that was there
    /// before.
    QPauseAnimation arriving_;
    bool awaitingFrame_ = false;
    QMetaObject::Connection firstFrame_;
};

/// Shows the navigator's scene with its popups above it.
class Stage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;

private:
    void Add(Screen* screen);
    void Restack();

    Navigator* navigator_ = nullptr;
};

} // namespace zarn
