/*
 * Keeps the chat lines shown over the seats and holds the steps of a chat report: whether one may
 * be made, the question, and the lines that go with it.
 */
#include "lobby/waiting_room/room_chat.h"

namespace zarn {

void ChatBalloons::Show(int actor, const QString& line)
{
    lines_[actor] = line;
    // The old timer must stop, or it would take the new line away too early. A line at 0 seconds
    // and another at 3 keep the balloon up until 8.
    timers_[actor].Stop();
    timers_[actor] = Keep(actor);
    emit changed();
}

Step ChatBalloons::Keep(int actor)
{
    co_await Seconds(5);
    lines_.remove(actor);
    emit changed();
}

bool MayReport(Core& core)
{
    // A player who may not report gets no message.
    if (!core.player.Chat.SegnalazioneAbilitata)
        return false;
    if (!core.title.Impostazioni.AbilitaSegnalazioni)
        core.dialogs.Toast("AL MOMENTO NON è POSSIBILE FARE SEGNALAZIONI", 2);
    return core.title.Impostazioni.AbilitaSegnalazioni;
}

void AskReport(Core& core, const Owner* asker, const PlayerRef& reported, const char* verb,
               std::function<void(const PlayerRef&)> onConferma)
{
    const QString question = "Stai segnalando il giocatore\n" + reported.DisplayName +
                             "\nSaranno prese in considerazione sole le chat che riteniamo " + verb +
                             " un abuso\nSei sicuro di voler segnalare?";
    // The reported player is bound by value, since the answer comes later.
    core.dialogs.Confirm("SEGNALA ABUSO CHAT", question, asker, std::bind_front(std::move(onConferma), reported));
}

QString LinesOf(const AbusoChatList& chat, const QString& playFabId)
{
    QStringList lines;
    for (const AbusoChat& line : chat.Chat) {
        if (line.PlayFabId == playFabId)
            lines.append(line.Message);
    }
    return lines.join(u';');
}

} // namespace zarn
