/*
 * Writes each message to its own text file, named after the clock's time and the channel.
 */
#include "server/common/outbox.h"

#include "platform/base/files.h"

namespace zarn::server {

void FolderOutbox::Send(const Message& message)
{
    const QString stem =
        clock_.WallClock().toString("yyyyMMdd-HHmmss-") + (message.channel == Message::Channel::Mail ? "mail" : "sms");
    QString name = stem + ".txt";
    // Two mails in the same second must not overwrite each other: the second gets "-2" before
    // ".txt", the third "-3".
    for (int copy = 2; folder_.exists(name); ++copy)
        name = QString("%1-%2.txt").arg(stem).arg(copy);

    const QString content = QString("To: %1\nSubject: %2\n\n%3\n").arg(message.to, message.subject, message.text);
    if (!DiskFiles(folder_).Write(name, content.toUtf8()))
        throw std::runtime_error("cannot write to " + folder_.path().toStdString());
}

} // namespace zarn::server
