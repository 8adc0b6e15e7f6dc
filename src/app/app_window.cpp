#include "app/app_window.h"

#include "app/app.h"

#include <QQmlComponent>

namespace zarn {

AppWindow::AppWindow(App& app, QSize size)
{
    engine_.addImportPath(":/");
    app.ExposeTo(engine_);

    QQmlComponent root(&engine_, QUrl("qrc:/Zarn/App/Main.qml"));
    const QVariantMap geometry{{"width", size.width()}, {"height", size.height()}};
    window_.reset(qobject_cast<QQuickWindow*>(root.createWithInitialProperties(geometry)));
    if (window_)
        window_->show();
    else
        qWarning().noquote() << root.errorString();
}

} // namespace zarn
