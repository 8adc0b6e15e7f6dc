#pragma once

#include "platform/base/scheduler.h"

namespace boost::asio {
class io_context;
}

namespace zarn::server {

/// The real clock, and the one thread on which the sockets and all of the server's logic run.
class EventLoop final : public Scheduler {
public:
    EventLoop();
    ~EventLoop() override;

    Duration Now() const override;
    QDateTime WallClock() const override;

    boost::asio::io_context& Context();
    /// Runs `work` on the worker thread, then `done` on the loop.
    void InBackground(std::function<void()> work, std::function<void()> done);
    /// Returns when the process is told to end, by SIGINT or SIGTERM.
    void Run();

private:
    void WakeAt(Duration due) override;

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace zarn::server
