#include "server/net/password_helper.h"

#include "server/common/secrets.h"

#include <csignal>
#include <cstdint>
#include <iostream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarn::server {
namespace {

/// Far more than a job or an answer needs.
constexpr std::uint32_t LongestFrame = 64 * 1024;

bool WriteAll(int socket, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = send(socket, bytes, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

bool ReadAll(int socket, char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t read = recv(socket, bytes, size, 0);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        bytes += read;
        size -= std::size_t(read);
    }
    return true;
}

/// A length, then the bytes.
bool WriteFrame(int socket, const QByteArray& frame)
{
    const auto size = std::uint32_t(frame.size());
    return WriteAll(socket, reinterpret_cast<const char*>(&size), sizeof size) &&
           WriteAll(socket, frame.constData(), frame.size());
}

std::optional<QByteArray> ReadFrame(int socket)
{
    std::uint32_t size = 0;
    if (!ReadAll(socket, reinterpret_cast<char*>(&size), sizeof size) || size > LongestFrame)
        return std::nullopt;
    QByteArray frame(qsizetype(size), '\0');
    if (!ReadAll(socket, frame.data(), size))
        return std::nullopt;
    return frame;
}

/// The helper's whole life: it ends when the server closes its end, or dies.
[[noreturn]] void Serve(int socket)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A Ctrl-C at the terminal is for the server, which ends the helper by closing the socket.
    signal(SIGINT, SIG_IGN);
    signal(SIGTERM, SIG_IGN);
    close_range(0, socket - 1, 0);
    close_range(socket + 1, ~0U, 0);
    while (const auto job = ReadFrame(socket)) {
        QByteArray answer;
        try {
            answer = "+" + DoPasswordWork(*job);
        } catch (const std::exception&) {
            answer = "-";
        }
        if (!WriteFrame(socket, answer))
            break;
    }
    _exit(0);
}

} // namespace

PasswordHelper::PasswordHelper()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("cannot start the password helper");
    child_ = fork();
    if (child_ < 0)
        throw std::runtime_error("cannot start the password helper");
    if (child_ == 0) {
        close(ends[0]);
        Serve(ends[1]);
    }
    close(ends[1]);
    socket_ = ends[0];
}

PasswordHelper::~PasswordHelper()
{
    close(socket_);
    waitpid(child_, nullptr, 0);
}

QByteArray PasswordHelper::Work(const QByteArray& job)
{
    if (socket_ >= 0 && WriteFrame(socket_, job)) {
        const auto answer = ReadFrame(socket_);
        if (answer && answer->startsWith('+'))
            return answer->sliced(1);
        // A job that the helper could not do fails here in the same way.
        if (answer)
            return DoPasswordWork(job);
    }
    if (socket_ >= 0) {
        std::cerr << "zarn-server: the password helper has stopped; hashing goes on in the server\n";
        close(socket_);
        socket_ = -1;
    }
    return DoPasswordWork(job);
}

} // namespace zarn::server
