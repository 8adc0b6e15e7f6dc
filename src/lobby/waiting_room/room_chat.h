#pragma once

#include "core/core.h"
#include "platform/rooms/room.h"

namespace zarn {

/// What a scene tells the chat panel that it embeds.
struct ChatSetup {
    static constexpr char Slot[] = "Chat";

    /// At a table: an actor's seat, or -1. Unset in the waiting room.
    std::function<int(int actor)> seatOf;
    /// A line was written, and may be shown over that player's seat.
    std::function<void(int actor, const QString& line)> onLine;
};

/// The lines shown over the seats, each for five seconds.
class ChatBalloons : public Owner {
    Q_OBJECT

public:
    using Owner::Owner;

    void Show(int actor, const QString& line);
    /// Empty when there is none.
    QString Of(int actor) const { return lines_.value(actor); }

signals:
    void changed();

private:
    Step Keep(int actor);

    QHash<int, QString> lines_;
    QHash<int, Step> timers_;
};

/// Whether the player may report anybody now; when reports are switched off for all, he is told.
bool MayReport(Core& core);
/// Asks before a report. The question has two spellings of its verb, "si" and "sia", and each screen keeps its own.
void AskReport(Core& core, const Owner* asker, const PlayerRef& reported, const char* verb,
               std::function<void(const PlayerRef&)> onConferma);
/// One player's lines, joined by ";": the evidence of a report.
QString LinesOf(const AbusoChatList& chat, const QString& playFabId);

} // namespace zarn
