#include "app/app_window.h"

#include "app/app.h"

#include <QCoreApplication>
#include <QQmlComponent>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zarn {
namespace {

/// A window's images are blocks of megabytes. Each one freed would raise the allocator's threshold for mapping blocks
/// of their own, and the next ones would stay in the heap after they are freed: a fixed threshold gives them back.
/// The pictures are resampled on pool threads, and a heap of each such thread's own kept what it freed, growing game
/// after game: one heap for all keeps it in one place.
void ReturnFreedImages()
{
#ifdef __GLIBC__
    static const bool fixed = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1 && mallopt(M_ARENA_MAX, 1) == 1;
    Q_UNUSED(fixed)
#endif
}

} // namespace

AppWindow::AppWindow(App& app, QSize size)
{
    ReturnFreedImages();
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
