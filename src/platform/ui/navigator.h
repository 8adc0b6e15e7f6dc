#pragma once

#include "platform/ui/screen.h"

#include <QPointer>

namespace zarn {

/// Holds the current scene and its popups. Scenes are loaded by name and popups opened by resource path, so a folder
/// reaches the screens of the folders below it without knowing them.
class Navigator : public Owner {
    Q_OBJECT
    ZARN_QML_SINGLETON(Navigator)

public:
    struct Template {
        QUrl view;
        std::function<Screen*(const std::any& arguments)> make;
    };

    explicit Navigator(Scheduler& scheduler) : Owner(scheduler) {}

    void AddScene(const QString& name, Template scene);
    void AddPopup(const QString& path, Template popup);
    void AddWidget(const QString& slot, int order, Template widget);

    /// Takes effect at once: the old scene and its popups end, without running their callbacks, and the new one starts.
    /// The old ones are deleted later, so the calling function may go on.
    void LoadScene(const QString& name);

    /// Null when there is no scene to hold it.
    Screen* OpenPopup(const QString& path, const std::any& arguments = {});

    template <class T>
    T* Open()
    {
        return static_cast<T*>(OpenPopup(T::Path));
    }

    template <class T>
    T* Open(typename T::Arguments arguments)
    {
        return static_cast<T*>(OpenPopup(T::Path, std::move(arguments)));
    }

    const QString& SceneName() const { return sceneName_; }
    /// The views that a scene shows on opening: its own and those of the widgets in the slots named after it. For the
    /// name of a slot that several scenes have, such as the chat, the views of its widgets.
    Q_INVOKABLE QList<QUrl> ViewsOf(const QString& scene) const;

    /// The current scene, if it is a T.
    template <class T = Screen>
    T* Scene() const
    {
        return qobject_cast<T*>(scene_);
    }

    /// The topmost open popup that is a T.
    template <class T>
    T* Popup() const
    {
        for (auto popup = popups_.rbegin(); popup != popups_.rend(); ++popup) {
            if (auto* found = qobject_cast<T*>(*popup))
                return found;
        }
        return nullptr;
    }

    /// Bottom first.
    const std::vector<Screen*>& Popups() const { return popups_; }
    /// The screen that takes the input: the topmost modal popup, or else the scene.
    Screen* Front() const;

    Q_INVOKABLE void Back();

    /// Ends and deletes every screen. The screens refer to the app's objects, so this comes before those go.
    void Clear();

signals:
    /// The screen has started and wants its view.
    void opened(zarn::Screen* screen);

private:
    friend class Screen;

    Screen* Make(const Template& source, const std::any& arguments, QObject* parent);
    void Present(Screen& screen);
    void Embed(Screen& host, const QString& slot, const std::any& arguments);
    void ClosePopup(Screen& popup, double lingerSeconds);
    void CloseScene();
    void Dismiss(Screen& screen, double lingerSeconds);
    static void Delete(Screen* screen);

    QHash<QString, Template> sceneTemplates_;
    QHash<QString, Template> popupTemplates_;
    QHash<QString, std::multimap<int, Template>> widgetTemplates_;

    QString sceneName_;
    Screen* scene_ = nullptr;
    std::vector<Screen*> popups_;
};

/// Registers the screens of one folder. A controller is constructed from the dependencies given here, followed by its
/// `Arguments` if it declares that type. A view is named by its QML type.
class ScreenCatalog {
public:
    ScreenCatalog(Navigator& navigator, QString module) : navigator_(navigator), module_(std::move(module)) {}

    template <class T, class... Dependencies>
    void AddScene(const QString& name, const char* view, Dependencies&... dependencies)
    {
        navigator_.AddScene(name, TemplateOf<T>(view, dependencies...));
    }

    /// Under the resource path `T::Path`.
    template <class T, class... Dependencies>
    void AddPopup(const char* view, Dependencies&... dependencies)
    {
        navigator_.AddPopup(T::Path, TemplateOf<T>(view, dependencies...));
    }

    template <class T, class... Dependencies>
    void AddWidget(const QString& slot, int order, const char* view, Dependencies&... dependencies)
    {
        navigator_.AddWidget(slot, order, TemplateOf<T>(view, dependencies...));
    }

private:
    template <class T, class... Dependencies>
    Navigator::Template TemplateOf(const char* view, Dependencies&... dependencies) const
    {
        return {QUrl(QString("qrc:/Zarn/%1/%2.qml").arg(module_, view)),
                [&dependencies...]([[maybe_unused]] const std::any& arguments) -> Screen* {
                    if constexpr (requires { typename T::Arguments; })
                        return new T(dependencies..., std::any_cast<const typename T::Arguments&>(arguments));
                    else
                        return new T(dependencies...);
                }};
    }

    Navigator& navigator_;
    QString module_;
};

} // namespace zarn
