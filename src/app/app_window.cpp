#include "app/app_window.h"

#include "app/app.h"

#include <QCoreApplication>
#include <QQmlComponent>

namespace zarn {

AppWindow::AppWindow(App& app, QSize size)
{
    engine_.addImportPath(":/");
    app.ExposeTo(engine_);

    QQmlComponent root(&engine_, QUrl("qrc:/Zarn/App/Main.qml"));
    const QVariantMap geometry{{"width", size.width()}, {"height", size.height()}};
    window_.reset(qobject_cast<QQuickWindow*>(root.createWithInitialProperties(geometry)));
    if (window_) {
        // Objects made in the background, such as the faces of cards not yet shown, are made between frames.
        engine_.setIncubationController(window_->incubationController());
        window_->show();
    } else {
        qWarning().noquote() << root.errorString();
    }
}

AppWindow::~AppWindow()
{
    window_.reset();
    // Delegates are deleted later, and their animations would otherwise run on without an engine.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace zarn
