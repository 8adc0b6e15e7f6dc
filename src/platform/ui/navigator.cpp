/*
 * Makes screens from registered templates and takes them through their life: Make builds and
 * parents one, Present starts and announces it, and Dismiss ends it and deletes it after a delay.
 * Scenes and popups share this path, while Embed starts widgets inside a host without announcing
 * them. Templates are added before their names are used; an unknown scene or popup gives a warning
 * and changes nothing.
 */
#include "platform/ui/navigator.h"

#include <QDebug>

namespace zarn {

void Navigator::AddScene(const QString& name, Template scene)
{
    sceneTemplates_.insert(name, std::move(scene));
}

void Navigator::AddPopup(const QString& path, Template popup)
{
    popupTemplates_.insert(path, std::move(popup));
}

void Navigator::AddWidget(const QString& slot, int order, Template widget)
{
    widgetTemplates_[slot].emplace(order, std::move(widget));
}

void Navigator::LoadScene(const QString& name)
{
    const auto source = sceneTemplates_.constFind(name);
    if (source == sceneTemplates_.cend()) {
        qWarning() << "There is no scene" << name;
        return;
    }
    CloseScene();
    sceneName_ = name;
    scene_ = Make(*source, {}, this);
    Present(*scene_);
}

QList<QUrl> Navigator::ViewsOf(const QString& scene) const
{
    QList<QUrl> views;
    if (const auto source = sceneTemplates_.constFind(scene); source != sceneTemplates_.cend())
        views.append(source->view);
    for (const auto& [slot, widgets] : widgetTemplates_.asKeyValueRange()) {
        // For the scene "Main", the slots "Main" and "Main/Top" match, but "MainMenu" does not.
        if (slot == scene || slot.startsWith(scene + u'/')) {
            for (const auto& [order, widget] : widgets)
                views.append(widget.view);
        }
    }
    return views;
}

Screen* Navigator::OpenPopup(const QString& path, const std::any& arguments)
{
    const auto source = popupTemplates_.constFind(path);
    if (source == popupTemplates_.cend()) {
        qWarning() << "There is no popup" << path;
        return nullptr;
    }
    if (!scene_)
        return nullptr;
    Screen* popup = Make(*source, arguments, this);
    popups_.push_back(popup);
    Present(*popup);
    return popup;
}

Screen* Navigator::Front() const
{
    const auto modal = std::find_if(popups_.rbegin(), popups_.rend(), std::mem_fn(&Screen::IsModal));
    return modal == popups_.rend() ? scene_ : *modal;
}

void Navigator::Back()
{
    if (Screen* front = Front())
        front->Back();
}

void Navigator::Clear()
{
    CloseScene();
    // Dismissed screens that still await deletion are children too, so they go here as well.
    // Widgets go with their hosts.
    for (Screen* screen : findChildren<Screen*>(Qt::FindDirectChildrenOnly))
        Delete(screen);
}

Screen* Navigator::Make(const Template& source, const std::any& arguments, QObject* parent)
{
    Screen* screen = source.make(arguments);
    screen->setParent(parent);
    screen->view_ = source.view;
    return screen;
}

void Navigator::Present(Screen& screen)
{
    screen.Start();
    // Start may itself have ended the screen, for instance by loading another scene; it then gets
    // no view.
    if (!screen.HasEnded())
        emit opened(&screen);
}

void Navigator::Embed(Screen& host, const QString& slot, const std::any& arguments)
{
    for (const auto& [order, source] : widgetTemplates_.value(slot)) {
        // A widget's Start may end the host, and the remaining widgets are then not made.
        if (host.HasEnded())
            return;
        Screen* widget = Make(source, arguments, &host);
        host.widgets_[slot].append(widget);
        widget->Start();
    }
}

void Navigator::ClosePopup(Screen& popup, double lingerSeconds)
{
    // A popup no longer in the list was dismissed before, and is not dismissed twice.
    if (std::erase(popups_, &popup) > 0)
        Dismiss(popup, lingerSeconds);
}

void Navigator::CloseScene()
{
    // Both fields are emptied before a screen is dismissed, so code that runs on closing finds no
    // scene and cannot open a popup on the old one.
    Screen* scene = std::exchange(scene_, nullptr);
    for (Screen* popup : std::exchange(popups_, {}))
        Dismiss(*popup, 0);
    if (scene)
        Dismiss(*scene, 0);
}

void Navigator::Dismiss(Screen& screen, double lingerSeconds)
{
    for (Screen* widget : screen.findChildren<Screen*>())
        widget->Leave();
    screen.Leave();
    screen.End();
    emit screen.closing(lingerSeconds);
    // Clear may delete the screen during the delay; the QPointer is then null and Delete does
    // nothing.
    After(lingerSeconds, [screen = QPointer(&screen)] { Delete(screen); });
}

void Navigator::Delete(Screen* screen)
{
    if (!screen)
        return;
    emit screen->aboutToBeDeleted();
    delete screen;
}

} // namespace zarn
