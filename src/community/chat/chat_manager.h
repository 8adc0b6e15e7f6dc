#pragma once

#include "lobby/lobby.h"
#include "lobby/waiting_room/room_chat.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The chat of a waiting room or of a table. It keeps what each player wrote, as the evidence of a report.
class ChatManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool chatAbilitata READ ChatAbilitata CONSTANT)
    /// At a table the panel is opened on demand; in the waiting room it always is.
    Q_PROPERTY(bool panelOpen READ PanelOpen NOTIFY changed)
    /// Newest first.
    Q_PROPERTY(zarn::RowModel* lines READ Lines CONSTANT)
    Q_PROPERTY(zarn::RowModel* words READ Words CONSTANT)

public:
    using Arguments = ChatSetup;
    static constexpr int LongestLine = 200;

    ChatManager(Lobby& lobby, ChatSetup setup);

    bool IsSalotto() const { return !setup_.seatOf; }
    bool ChatAbilitata() const { return chatAbilitata_; }
    bool PanelOpen() const { return IsSalotto() || panelOpen_; }
    RowModel* Lines() { return &lines_; }
    RowModel* Words() { return &words_; }

    /// Every line so far, oldest first.
    const AbusoChatList& ChatList() const { return chatList_; }

    Q_INVOKABLE void OnClickInvia(const QString& messaggio);
    Q_INVOKABLE void OnClickWord(int index);
    Q_INVOKABLE void OnClickLine(const QString& playFabId, const QString& name);
    Q_INVOKABLE void OnCLickChatButtomn();
    Q_INVOKABLE void HideChat();

protected:
    void Start() override;

private:
    struct Line : AbusoChat {
        int Number = 0;
        AvatarImageUrl Avatar;
        bool Mine = false;
        BOOST_DESCRIBE_CLASS(Line, (AbusoChat), (Number, Avatar, Mine), (), ())
    };

    /// There the chat has no quick words, bars nobody for reports, and exempts nobody from the word filter.
    bool IsTwoPlayerTable() const;
    bool IsBarredByReports() const;
    void Raise(const QString& messaggio);
    void OnEvent(const RoomEvent& event);
    void AddMessage(const RoomPlayer& sender, const QString& messaggio);

    Core& core_;
    RoomClient& rooms_;
    ChatSetup setup_;
    const ZarnRoomProperty table_;
    bool chatAbilitata_ = false;
    bool panelOpen_ = false;

    AbusoChatList chatList_;
    std::vector<Line> shown_;
    std::vector<ChatButtonJson> quickWords_;
    RowModel lines_{this, "Number"};
    RowModel words_{this, "Word"};
};

} // namespace zarn
