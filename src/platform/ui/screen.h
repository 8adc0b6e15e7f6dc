#pragma once

#include "platform/base/step.h"
#include "platform/ui/singleton.h"

#include <any>

namespace zarn {

class Navigator;

/// The controller of a scene, of a popup, or of a widget embedded in one. It holds the state and runs the steps; it
/// works with no view at all. Its view receives it as `controller`.
class Screen : public Owner {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenController)
    QML_UNCREATABLE("Controllers are made in C++")
    Q_PROPERTY(bool open READ IsOpen NOTIFY closing)
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)
    Q_PROPERTY(bool visible READ Visible NOTIFY visibleChanged)

public:
    explicit Screen(Navigator& navigator);
    ~Screen() override;

    /// Escape, the phone's back key and the frame's back or close button. A popup closes unless it says otherwise.
    Q_INVOKABLE virtual void Back() { Close(); }

    /// Closes a popup. It ends at once and is deleted later, so the calling function may go on.
    void Close();
    /// Like Close, but the view stays for its closing animation.
    void CloseAnimated();

    bool IsOpen() const { return !HasEnded(); }

    /// False for a popup that only informs: it takes no input and the back key passes it by.
    virtual bool IsModal() const { return true; }

    /// The spinner that covers the screen while the player waits.
    bool Busy() const { return busy_; }
    void SetBusy(bool busy);

    /// A widget that has nothing to offer hides itself and gives up its place.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    /// The widgets embedded in a slot, in their registered order.
    Q_INVOKABLE QList<QObject*> Widgets(const QString& slot) const { return widgets_.value(slot); }

    /// The first embedded widget of this type.
    template <class T>
    T* Widget() const
    {
        return findChild<T*>();
    }

    const QUrl& View() const { return view_; }

signals:
    /// The one notification for a controller's own properties: emit it after changing any.
    void changed();
    void busyChanged();
    void visibleChanged();
    /// The view has this long to leave.
    void closing(double seconds);
    void aboutToBeDeleted();

protected:
    /// Runs once, right after construction and before the view is made. A scene is already the current one.
    virtual void Start() {}
    /// Runs once when the screen is closed or its scene replaced, just before it ends.
    virtual void Leave() {}

    /// Makes the widgets that any folder registered for the slot. The view places them with a WidgetSlot.
    void Embed(const QString& slot, const std::any& arguments = {});

    Navigator& navigator;

private:
    friend class Navigator;

    QUrl view_;
    QHash<QString, QList<QObject*>> widgets_;
    bool busy_ = false;
    bool visible_ = true;
};

} // namespace zarn
