#pragma once

#include "platform/base/scheduler.h"

#include <QDir>

namespace zarn::server {

struct Message {
    enum class Channel { Mail, Sms };

    Channel channel = Channel::Mail;
    /// An e-mail address or a phone number.
    QString to;
    QString subject;
    QString text;
};

/// Sends mail and SMS. A message cannot be taken back, so a handler sends it last. Failures throw.
class Outbox {
public:
    virtual ~Outbox() = default;
    virtual void Send(const Message& message) = 0;
};

/// Leaves each message in a folder, as a text file named after the time.
class FolderOutbox final : public Outbox {
public:
    FolderOutbox(const QDir& folder, const Scheduler& clock) : folder_(folder), clock_(clock) {}
    void Send(const Message& message) override;

private:
    QDir folder_;
    const Scheduler& clock_;
};

} // namespace zarn::server
