#pragma once

#include "platform/base/scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace zarn {

/// The real clock, on Qt's event loop. It sleeps until something is due.
class EventLoopScheduler final : public Scheduler {
public:
    EventLoopScheduler();

    Duration Now() const override;
    QDateTime WallClock() const override { return QDateTime::currentDateTimeUtc(); }

private:
    void WakeAt(Duration due) override;
    void RunDue();

    QElapsedTimer sinceStart_;
    QTimer alarm_;
};

} // namespace zarn
