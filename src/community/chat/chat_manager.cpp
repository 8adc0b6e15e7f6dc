/*
 * Sends, receives and stores chat lines; an empty setup_.seatOf marks the waiting room, anything
 * else a table. The constructor settles once whether the player may write and which quick words he
 * gets, and reads the current room for it. A typed or quick line goes through OnClickInvia to
 * Raise and AddMessage, while a line that arrives as a room event passes the checks of OnEvent
 * before the same AddMessage.
 */
#include "community/chat/chat_manager.h"

#include "community/chat/bad_words.h"

namespace zarn {
namespace {

constexpr std::size_t LinesShown = 100;
// Past this count new lines are still shown, but no longer stored for a report.
constexpr std::size_t LinesKept = 2000;

} // namespace

ChatManager::ChatManager(Lobby& lobby, ChatSetup setup)
    : Screen(lobby.core.navigator), core_(lobby.core), rooms_(lobby.rooms), setup_(std::move(setup)),
      table_(SettingsOf(rooms_.CurrentRoom().properties))
{
    const PlayerData& player = core_.player;
    // The power overrides both the player's own setting and any reports. IsBarredByReports reads
    // table_, which the initialiser list has already filled.
    chatAbilitata_ = player.Poteri.Attiva_Chat || (player.Chat.Abilitata && !IsBarredByReports());
    if (IsTwoPlayerTable())
        return;

    for (const ChatButtonJson& word : core_.title.ChatWords.Items) {
        // A player limited in words gets just the entries not marked Limitata, without their
        // listed count.
        if (!player.Chat.LimitaParole)
            quickWords_.push_back(word);
        else if (!word.Limitata)
            quickWords_.push_back({word.Word});
    }
    words_.Assign(quickWords_);
}

void ChatManager::Start()
{
    Listen(rooms_, &RoomClient::EventReceived, &ChatManager::OnEvent);
}

void ChatManager::OnClickInvia(const QString& messaggio)
{
    if (!chatAbilitata_ || messaggio.isEmpty())
        return;
    HideChat();
    // The sender of a forbidden line is not told that nobody else sees it.
    const bool exempt = core_.player.Poteri.ConsentiBadWords && !IsTwoPlayerTable();
    // With the fragment "abc", the line "A b.C" is reduced to "AbC" and held back.
    if (exempt || !IsBadMessage(messaggio, core_.title.BadWords))
        Raise(messaggio);
    AddMessage(rooms_.LocalPlayer(), messaggio);
    if (!IsSalotto())
        setup_.onLine(rooms_.LocalActor(), messaggio);
    // This also receives a line that the word filter held back.
    core_.web.SaveChat(table_.Variante, table_.Modalita, rooms_.CurrentRoom().name, messaggio);
}

void ChatManager::OnClickWord(int index)
{
    if (index < 0 || index >= std::ssize(quickWords_))
        return;
    // OnClickInvia leaves quickWords_ alone, so the iterator stays valid across the call. A Count
    // of 2 drops to 1 on the first press; the second makes it 0 and erases the word.
    const auto word = quickWords_.begin() + index;
    OnClickInvia(word->Word);
    // A word with no count has no limit.
    if (word->Count > 0 && --word->Count == 0)
        quickWords_.erase(word);
    words_.Assign(quickWords_);
}

void ChatManager::OnClickLine(const QString& playFabId, const QString& name)
{
    if (playFabId == core_.player.Id() || !MayReport(core_))
        return;
    AskReport(core_, this, {playFabId, name}, "sia", [this](const PlayerRef& reported) {
        // The lines are gathered when this callback runs, so those that came in meanwhile are
        // included; with none stored, nothing is sent.
        if (const QString lines = LinesOf(chatList_, reported.PlayFabId); !lines.isEmpty())
            core_.web.SegnalaGiocatore(rooms_.CurrentRoom().name, 0, reported, lines);
    });
}

void ChatManager::OnCLickChatButtomn()
{
    panelOpen_ = !panelOpen_;
    emit changed();
}

void ChatManager::HideChat()
{
    if (std::exchange(panelOpen_, false))
        emit changed();
}

bool ChatManager::IsTwoPlayerTable() const
{
    return !IsSalotto() && table_.Variante == VarianteGioco::Briscola;
}

bool ChatManager::IsBarredByReports() const
{
    if (IsTwoPlayerTable())
        return false;
    const ModalitaModel* mode = core_.title.FindMode(table_.Variante, table_.Modalita);
    // If the mode is not found, reports bar nobody, but Sospesa still does.
    return core_.player.Chat.Sospesa || (mode && !mode->ChatSegnalati && !core_.player.Segnalazioni.empty());
}

void ChatManager::Raise(const QString& messaggio)
{
    json::object payload{{"PLAYFABID", WriteJson(core_.player.Id())}, {"MESSAGE", WriteJson(messaggio)}};
    if (IsSalotto()) {
        payload["AVATARURL"] = PropertyValue(core_.player.avatarImageUrl);
        payload["NICKNAME"] = WriteJson(rooms_.LocalPlayer().nickName);
    } else {
        payload["IDPLAYER"] = setup_.seatOf(rooms_.LocalActor());
    }
    rooms_.RaiseEvent(IsSalotto() ? MatchEvent::ChatSalotto : MatchEvent::ChatMessage, std::move(payload));
}

void ChatManager::OnEvent(const RoomEvent& event)
{
    if (!event.Is(IsSalotto() ? MatchEvent::ChatSalotto : MatchEvent::ChatMessage))
        return;
    // Nobody speaks under another's name or from another's seat.
    const RoomPlayer* sender = rooms_.CurrentRoom().Player(event.sender);
    // Cutting comes first: 250 characters become 200, and tidying can only shorten them. A line of
    // blanks ends up empty and is dropped.
    const QString line = Decode<QString>(event.payload, "MESSAGE").value_or("").left(LongestLine).simplified();
    if (!sender || line.isEmpty() || Decode<QString>(event.payload, "PLAYFABID") != sender->userId ||
        (!IsSalotto() && Decode<int>(event.payload, "IDPLAYER") != setup_.seatOf(event.sender)))
        return;
    AddMessage(*sender, line);
    setup_.onLine(event.sender, line);
}

void ChatManager::AddMessage(const RoomPlayer& sender, const QString& messaggio)
{
    const bool mine = sender.actor == rooms_.LocalActor();
    const AbusoChat line{mine ? core_.player.Id() : sender.userId, sender.nickName, messaggio};
    if (chatList_.Chat.size() < LinesKept)
        chatList_.Chat.push_back(line);
    // Numbers go on rising as old rows fall off, so no two rows share a key: after 101 lines the
    // front row is 100 and the last is 1.
    shown_.insert(shown_.begin(), {line, shown_.empty() ? 0 : shown_.front().Number + 1, AvatarOf(sender), mine});
    shown_.resize(std::min(shown_.size(), LinesShown));
    lines_.Assign(shown_);
    if (!IsTwoPlayerTable())
        core_.sounds.Play("chat");
}

} // namespace zarn
