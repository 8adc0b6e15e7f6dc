/*
 * Works a client's views with simulated mouse and keys, on an animation clock that stands still
 * until RunAnimations moves it. A click by name settles the window, finds the item, scrolls it
 * into view, presses its centre and then lets the world run, so that replies can come in before
 * the next step. Queries settle first too, with or without time passing, and so see a window that
 * is laid out. They share one walk of the item tree, which leaves out whatever is hidden.
 */
#include "support/window/window.h"

#include "platform/ui/canvas.h"
#include "platform/ui/screen_host.h"

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include <set>

namespace zarn::test {
namespace {

constexpr double SecondsPerAction = 0.25;
constexpr int TickMilliseconds = 100;

void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& items)
{
    // Opacity is an item's own and not its parent's, so stopping here is what leaves out the
    // children of a transparent item.
    if (!item.isVisible() || item.opacity() == 0)
        return;
    items.push_back(&item);
    for (QQuickItem* child : item.childItems())
        CollectVisible(*child, items);
}

std::vector<QQuickItem*> VisibleItems(QQuickItem& root)
{
    std::vector<QQuickItem*> items;
    CollectVisible(root, items);
    return items;
}

QPoint CentreOf(const QQuickItem& item)
{
    return item.mapToScene(item.boundingRect().center()).toPoint();
}

bool IsInViewOf(const QQuickItem* item, const Screen* screen)
{
    for (; item; item = item->parentItem()) {
        if (const auto* host = qobject_cast<const ScreenHost*>(item); host && host->Shown() == screen)
            return true;
    }
    return false;
}

void ProcessEvents()
{
    // The second call is needed because, outside an event loop, objects given to deleteLater stay
    // until DeferredDelete is asked for by name.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

/// Drives every animation of the process. All windows share one.
class Window::AnimationClock : public QAnimationDriver {
public:
    static std::shared_ptr<AnimationClock> Shared()
    {
        // Held weakly, so the clock lives as long as some window does, and the first window after
        // that starts a new one from 0.
        static std::weak_ptr<AnimationClock> current;
        auto clock = current.lock();
        if (!clock)
            current = clock = std::make_shared<AnimationClock>();
        return clock;
    }

    AnimationClock()
    {
        install();
        // Qt goes back to the real clock whenever no animation is running, so one always is.
        endless_.setStartValue(0);
        endless_.setEndValue(1);
        endless_.setLoopCount(-1);
        endless_.start();
        ProcessEvents();
    }

    qint64 elapsed() const override { return elapsed_; }

    void Advance(int milliseconds)
    {
        // Moved first, because advance() makes the running animations read elapsed().
        elapsed_ += milliseconds;
        advance();
    }

private:
    QVariantAnimation endless_;
    qint64 elapsed_ = 0;
};

Window::Window(World& world, Client& client) : Window(client)
{
    world_ = &world;
}

// Throws because a constructor cannot use ASSERT. `animations_` is declared before `window_`, so
// the clock is installed before the window's first animation and outlives the window.
Window::Window(Client& client)
    : client_(client), animations_(AnimationClock::Shared()),
      window_(std::make_unique<AppWindow>(client.GetApp(), DesignSize))
{
    if (!window_->Get() || !QTest::qWaitForWindowExposed(window_->Get()))
        throw std::runtime_error("the window did not open");
}

Window::~Window() = default;

void Window::Click(const QString& name, int index)
{
    Settle();
    QQuickItem* item = Find(name, index);
    ASSERT_TRUE(item) << "Nothing named " << name.toStdString() << " in " << client_.SceneName().toStdString();
    Click(item);
}

void Window::Click(QQuickItem* item)
{
    ASSERT_TRUE(item);
    // Copied now, since the click may delete the item before the message is written.
    const std::string name = item->objectName().toStdString();
    ASSERT_TRUE(item->isEnabled()) << name << " is disabled";
    ScrollIntoView(*item);

    // Only a button has the signal to listen for. A click on any other item counts as having taken
    // effect.
    std::optional<QSignalSpy> clicked;
    if (item->inherits("QQuickAbstractButton"))
        clicked.emplace(item, SIGNAL(clicked()));
    const QPointer<QQuickItem> pressed = item;
    QTest::mouseClick(&Get(), Qt::LeftButton, {}, CentreOf(*item));
    // A press that disables or removes its own control may keep the signal from this spy.
    const bool tookEffect = !clicked || !clicked->isEmpty() || !pressed || !pressed->isEnabled();
    EXPECT_TRUE(tookEffect) << name << " is covered, or off the screen";
    AfterAction();
}

void Window::Type(const QString& name, const QString& text)
{
    Get().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Get()));
    Click(name);
    // Looked up again, because the click has let the world run and the view may have changed.
    const QQuickItem* field = Find(name);
    ASSERT_TRUE(field && field->hasActiveFocus()) << name.toStdString() << " does not take the keys";
    QTest::keyClick(&Get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Get(), Qt::Key_Backspace);
    // Sent as text with no key code, so a character that no key stands for can be typed too.
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
        QCoreApplication::sendEvent(&Get(), &key);
    }
}

void Window::PressEscape()
{
    Get().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Get()));
    QTest::keyClick(&Get(), Qt::Key_Escape);
    AfterAction();
}

std::vector<QQuickItem*> Window::FindAll(const QString& name)
{
    // No time passes here: what is posted is delivered and the layout brought up to date, but
    // animations stay where they are.
    Settle(0);
    std::vector<QQuickItem*> items = VisibleItems(*Get().contentItem());
    std::erase_if(items, [&](const QQuickItem* item) { return item->objectName() != name; });

    const auto behind = [front = client_->navigator.Front()](const QQuickItem* item) {
        return !IsInViewOf(item, front);
    };
    // Those behind are dropped only if the front screen has one of its own. With one in front and
    // one behind, the first remains; with two behind, both do.
    if (!std::ranges::all_of(items, behind))
        std::erase_if(items, behind);
    // Height counts before the horizontal place: a centre at (300, 40) comes before one at (100,
    // 41).
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) {
        const QPoint centre = CentreOf(*item);
        return std::pair(centre.y(), centre.x());
    });
    return items;
}

QQuickItem* Window::Find(const QString& name, int index)
{
    const auto items = FindAll(name);
    // A negative index turns into a huge unsigned number, and so finds nothing.
    return std::size_t(index) < items.size() ? items[index] : nullptr;
}

bool Window::IsEnabled(const QString& name)
{
    const QQuickItem* item = Find(name);
    return item && item->isEnabled();
}

QString Window::Text(const QString& name, int index)
{
    const QQuickItem* item = Find(name, index);
    // A missing item gives a text that names it, so a failed comparison says what was not there.
    return item ? item->property("text").toString() : "(nothing named " + name + ")";
}

bool Window::Shows(const QString& text)
{
    Settle();
    return std::ranges::any_of(VisibleItems(*Get().contentItem()), [&](const QQuickItem* item) {
        return item->inherits("QQuickText") && item->property("text").toString().contains(text);
    });
}

bool Window::ShowsWhole(const QString& text)
{
    Settle();
    bool shown = false;
    for (const QQuickItem* item : VisibleItems(*Get().contentItem())) {
        if (item->inherits("QQuickText") && item->property("text").toString().contains(text)) {
            // One shortened match is enough to answer no, even if another shows the text whole.
            if (item->property("truncated").toBool())
                return false;
            shown = true;
        }
    }
    return shown;
}

void Window::Settle(double seconds)
{
    ProcessEvents();
    // What has changed is drawn before time moves on, as the screen would show it.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Get(), &frame);
    RunAnimations(seconds);
    // Twice, because a layout's new size changes the layouts inside it.
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<QQuickItem*> visible = VisibleItems(*Get().contentItem());
        // Guarded pointers, because polishing one item may delete another that is still in the
        // list.
        for (const auto& item : QList<QPointer<QQuickItem>>(visible.begin(), visible.end())) {
            if (item)
                item->ensurePolished();
        }
    }
}

void Window::RunAnimations(double seconds)
{
    ProcessEvents();
    // In short steps, so that what one step posts or deletes is dealt with before the next. For
    // 0.25 s the clock moves by 100, 100 and 50 ms; for 0 it does not move.
    for (int left = int(seconds * 1000); left > 0; left -= TickMilliseconds) {
        animations_->Advance(std::min(left, TickMilliseconds));
        ProcessEvents();
    }
}

QImage Window::Grab()
{
    Settle();
    return Get().grabWindow();
}

void Window::Screenshot(const QString& name)
{
    // Pictures are asked for when their views appear.
    Settle();
    // Gives the world time to answer those requests; the Settle after it lays out what came
    // without moving the animations on.
    AfterAction();
    Settle(0);
    EXPECT_FALSE(Get().grabWindow().isNull());

    const QString folder = qEnvironmentVariable("ZARN_SCREENSHOTS");
    // Without a folder the test has still proved that the window can be drawn.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // All three within two seconds, so that a banner which shows for that long is in each of them.
    for (const QSize size : {QSize(1600, 720), QSize(1024, 768), DesignSize}) {
        Get().resize(size);
        QCoreApplication::processEvents();
        Settle(0.3);
        const QString file = QString("%1/%2-%3x%4.png").arg(folder, name).arg(size.width()).arg(size.height());
        EXPECT_TRUE(Get().grabWindow().save(file, nullptr, 80)) << file.toStdString();
    }
}

// Without a world there is no virtual time to run, so the real event loop gets one pass.
void Window::AfterAction()
{
    if (world_)
        world_->Run(SecondsPerAction);
    else
        QCoreApplication::processEvents();
}

void Window::ScrollIntoView(QQuickItem& item)
{
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        // Worked out anew for each list, since scrolling an inner one has moved the item within
        // the outer ones.
        const QPointF centre = list->mapFromScene(CentreOf(item));
        if (!list->inherits("QQuickFlickable") || list->contains(centre))
            continue;
        // Brings the item to the middle of the list. In a list 400 high, an item centred at 550 is
        // 350 below the middle, so `contentY` grows by 350.
        const QPointF shift = centre - list->boundingRect().center();
        if (centre.x() < 0 || centre.x() > list->width())
            list->setProperty("contentX", list->property("contentX").toReal() + shift.x());
        else
            list->setProperty("contentY", list->property("contentY").toReal() + shift.y());
    }
}

// Walks with a stack of its own, taking the last child first, so callers should not read a screen
// order into the result.
std::vector<QQuickItem*> ItemsUnder(QQuickItem& root, const std::function<bool(const QQuickItem&)>& wanted)
{
    std::vector<QQuickItem*> found;
    std::vector<QQuickItem*> items{&root};
    while (!items.empty()) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (wanted(*item))
            found.push_back(item);
        std::ranges::copy(item->childItems(), std::back_inserter(items));
    }
    return found;
}

std::vector<QQuickItem*> ItemsOfType(QQuickItem& root, std::string_view type)
{
    return ItemsUnder(root, [type](const QQuickItem& item) {
        const std::string_view name = item.metaObject()->className();
        // The engine adds a suffix to the class name of a QML type: for "Card", "Card_QMLTYPE_7"
        // matches and "CardRow" does not. A class derived from `type` is not matched.
        return name == type || (name.starts_with(type) && name.substr(type.size()).starts_with("_QML"));
    });
}

bool Window::AwaitCompiled(const QList<QUrl>& views)
{
    const QQmlEngine& engine = *qmlEngine(&Get());
    const auto ready = [&] {
        // Gathered anew on each poll, as components become ready in between. An empty list of
        // views is ready at once.
        std::set<QUrl> found;
        for (const QQmlComponent* component : engine.findChildren<QQmlComponent*>(Qt::FindDirectChildrenOnly)) {
            if (component->isReady())
                found.insert(component->url());
        }
        return std::ranges::all_of(views, [&](const QUrl& view) { return found.contains(view); });
    };
    // Events must be processed while waiting, since the engine reports a finished compilation to
    // this thread through them.
    for (QDeadlineTimer deadline(10'000); !ready() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return ready();
}

} // namespace zarn::test
