#pragma once

#include "app/app_window.h"
#include "support/client/world.h"
#include "support/printers.h"

#include <QQuickItem>

#include <functional>
#include <string_view>

namespace zarn::test {

/// Every item under `root`, itself included, shown or not, that `wanted` accepts.
std::vector<QQuickItem*> ItemsUnder(QQuickItem& root, const std::function<bool(const QQuickItem&)>& wanted);
/// Every item under `root` whose view or class is `type`, shown or not.
std::vector<QQuickItem*> ItemsOfType(QQuickItem& root, std::string_view type);

/// A client's real views in an offscreen window, worked as a player would work them. Controls are found by their
/// objectName, in the front screen first. A control that is missing, disabled or covered fails the test, as does any
/// warning from QML.
///
/// Animations run on a clock of their own, which moves only when the window is asked to settle.
class Window {
public:
    /// After each action the world runs for a quarter of a second, in which the usual replies arrive.
    Window(World& world, Client& client);
    /// For a client on the real clock.
    explicit Window(Client& client);
    ~Window();

    /// `index` chooses among controls of the same name, counted from the top left.
    void Click(const QString& name, int index = 0);
    void Click(QQuickItem* item);
    /// Replaces a field's text, key by key.
    void Type(const QString& name, const QString& text);
    void PressEscape();

    /// The visible items of this name, from the top left; those of the front screen if it has any.
    std::vector<QQuickItem*> FindAll(const QString& name);
    QQuickItem* Find(const QString& name, int index = 0);
    bool IsVisible(const QString& name) { return Find(name) != nullptr; }
    bool IsEnabled(const QString& name);
    QString Text(const QString& name, int index = 0);
    /// Whether any visible text contains `text`.
    bool Shows(const QString& text);
    /// Whether a visible text contains `text` and none of those that do is cut short.
    bool ShowsWhole(const QString& text);

    /// Draws a frame, lets animations run for `seconds`, and lays everything out.
    void Settle(double seconds = 1);
    /// Lets animations run for `seconds` with no frame drawn, as while a scene is slow to come up.
    void RunAnimations(double seconds);
    QImage Grab();
    /// Draws the window, and when ZARN_SCREENSHOTS names a folder saves it there in the three screen shapes.
    void Screenshot(const QString& name);

    QQuickWindow& Get() { return *window_->Get(); }
    /// Whether the engine has compiled every one of these views within 10 s of the real clock, on its own thread,
    /// which the world's clock does not drive.
    bool AwaitCompiled(const QList<QUrl>& views);

private:
    class AnimationClock;

    void AfterAction();
    void ScrollIntoView(QQuickItem& item);

    World* world_ = nullptr;
    Client& client_;
    std::shared_ptr<AnimationClock> animations_;
    std::unique_ptr<AppWindow> window_;
};

} // namespace zarn::test

namespace zarn {

inline void PrintTo(const Amounts& amounts, std::ostream* out)
{
    *out << amounts.Gemme << " gems, " << amounts.Chips << " chips, " << amounts.Gettoni << " tokens";
}

} // namespace zarn
