/*
 * Runs sockets, timers and completions on the thread that calls Run, and long work on a second
 * thread that posts its completion back. One timer serves the scheduler: WakeAt sets it, and when
 * it fires, the due work runs and the timer is set for what comes next.
 */
#include "server/net/event_loop.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

namespace zarn::server {

namespace asio = boost::asio;
using std::chrono::steady_clock;

// The order of members matters. The timer and the signals need the context made first, and the
// worker, declared last, is joined before the context goes, so a job can still post to it.
struct EventLoop::Parts {
    asio::io_context context{1};
    asio::steady_timer timer{context};
    asio::signal_set endRequests{context, SIGINT, SIGTERM};
    // One thread, because a password hash takes 64 MiB while it runs.
    asio::thread_pool worker{1};
};

EventLoop::EventLoop() : parts_(std::make_unique<Parts>()) {}

EventLoop::~EventLoop() = default;

Duration EventLoop::Now() const
{
    // The steady clock keeps due times in place when the system's time is changed.
    return std::chrono::floor<Duration>(steady_clock::now().time_since_epoch());
}

QDateTime EventLoop::WallClock() const
{
    return QDateTime::currentDateTimeUtc();
}

asio::io_context& EventLoop::Context()
{
    return parts_->context;
}

void EventLoop::InBackground(std::function<void()> work, std::function<void()> done)
{
    asio::post(parts_->worker, [&context = Context(), work = std::move(work), done = std::move(done)]() mutable {
        work();
        asio::post(context, std::move(done));
    });
}

void EventLoop::Run()
{
    parts_->endRequests.async_wait([this](boost::system::error_code, int) { Context().stop(); });
    Context().run();
}

void EventLoop::WakeAt(Duration due)
{
    // Setting a new time cancels the wait in progress, whose handler then gets an error and
    // returns.
    parts_->timer.expires_at(steady_clock::time_point(due));
    parts_->timer.async_wait([this](boost::system::error_code replaced) {
        if (replaced)
            return;
        // Work posted from here on waits for the next round, so that the sockets get their turn.
        const Duration now = Now();
        while (RunNextDueBy(now)) {
        }
        if (const auto next = NextDue())
            WakeAt(*next);
    });
}

} // namespace zarn::server
