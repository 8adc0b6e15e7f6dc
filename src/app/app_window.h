#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace zarn {

struct App;

/// The window of one client. It must go before the client does.
class AppWindow {
public:
    AppWindow(App& app, QSize size);
    ~AppWindow();

    /// Null when the views could not be loaded, which has then been reported as a warning.
    QQuickWindow* Get() const { return window_.get(); }

private:
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
};

} // namespace zarn
