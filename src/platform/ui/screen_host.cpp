#include "platform/ui/screen_host.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>

namespace zarn {
namespace {

/// Kept for the engine's life, so that a screen is loaded only the first time that it opens.
QQmlComponent& ComponentOf(QQmlEngine& engine, const QUrl& view)
{
    auto* component = engine.findChild<QQmlComponent*>(view.toString(), Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(&engine, view, &engine);
        component->setObjectName(view.toString());
    }
    return *component;
}

/// Longer than the pause between the two taps of a quick double tap.
constexpr int ArrivalMilliseconds = 350;

} // namespace

ScreenHost::ScreenHost(QQuickItem* parent) : QQuickItem(parent), arriving_(ArrivalMilliseconds)
{
    setFlag(ItemIsFocusScope);
    setFiltersChildMouseEvents(true);
}

void ScreenHost::Show(Screen* screen)
{
    if (screen == screen_)
        return;
    delete view_;
    screen_ = screen;
    emit screenChanged();
    if (!screen)
        return;
    // A screen that has just come up ignores presses for a moment: the second tap of a double tap on the screen
    // before would act on whatever stands under the finger here.
    arriving_.stop();
    awaitingFrame_ = true;

    QQmlEngine& engine = *qmlEngine(this);
    QQmlComponent& component = ComponentOf(engine, screen->View());
    view_ = qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext()));
    if (!view_) {
        qWarning().noquote() << component.errorString();
        return;
    }
    component.setInitialProperties(view_, {{"controller", QVariant::fromValue(screen)}});
    view_->setParent(this);
    view_->setParentItem(this);
    view_->setSize(size());
    component.completeCreate();
    if (component.isError())
        qWarning().noquote() << component.errorString();

    TakeImplicitSize();
    connect(view_, &QQuickItem::implicitWidthChanged, this, &ScreenHost::TakeImplicitSize);
    connect(view_, &QQuickItem::implicitHeightChanged, this, &ScreenHost::TakeImplicitSize);
    AwaitFirstFrame();
}

void ScreenHost::geometryChange(const QRectF& next, const QRectF& previous)
{
    QQuickItem::geometryChange(next, previous);
    if (view_)
        view_->setSize(size());
}

void ScreenHost::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        AwaitFirstFrame();
}

void ScreenHost::AwaitFirstFrame()
{
    disconnect(firstFrame_);
    if (!awaitingFrame_ || !window())
        return;
    // Queued, so that the pause starts outside the drawing of the frame, on whichever thread that was.
    firstFrame_ = connect(
        window(), &QQuickWindow::frameSwapped, this,
        [this, view = view_] {
            // A frame of a view shown before this one may still be on its way.
            if (view != view_)
                return;
            disconnect(firstFrame_);
            awaitingFrame_ = false;
            arriving_.start();
        },
        Qt::QueuedConnection);
}

bool ScreenHost::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
    if (press && (awaitingFrame_ || arriving_.state() == QAbstractAnimation::Running))
        return true;
    return QQuickItem::childMouseEventFilter(item, event);
}

void ScreenHost::TakeImplicitSize()
{
    if (view_)
        setImplicitSize(view_->implicitWidth(), view_->implicitHeight());
}

void Stage::componentComplete()
{
    QQuickItem::componentComplete();
    navigator_ = Exposed<Navigator>(qmlEngine(this));
    connect(navigator_, &Navigator::opened, this, &Stage::Add);
    if (Screen* scene = navigator_->Scene())
        Add(scene);
    for (Screen* popup : navigator_->Popups())
        Add(popup);
}

void Stage::geometryChange(const QRectF& next, const QRectF& previous)
{
    QQuickItem::geometryChange(next, previous);
    for (QQuickItem* host : childItems())
        host->setSize(size());
}

void Stage::Add(Screen* screen)
{
    auto* host = new ScreenHost(this);
    QQmlEngine::setContextForObject(host, qmlContext(this));
    host->setSize(size());
    host->Show(screen);
    connect(screen, &Screen::closing, host, [this, host](double seconds) {
        host->setEnabled(false);
        host->setVisible(seconds > 0);
        Restack();
    });
    connect(screen, &Screen::aboutToBeDeleted, this, [host] { delete host; });
    Restack();
}

void Stage::Restack()
{
    const std::vector<Screen*>& popups = navigator_->Popups();
    for (auto* host : findChildren<ScreenHost*>(Qt::FindDirectChildrenOnly)) {
        const auto place = std::ranges::find(popups, host->Shown());
        if (place != popups.end())
            host->setZ(1 + (place - popups.begin()) + ((*place)->IsModal() ? 0 : popups.size()));
        // Keys must not reach a text field that a popup has covered.
        if (host->Shown() == navigator_->Front())
            host->forceActiveFocus();
    }
}

} // namespace zarn
