#include "players/visitor.h"

#include "core/dialogs/dialog_screens.h"
#include "lobby/choice/variante_manager.h"
#include "lobby/tables/lista_tavoli_manager.h"
#include "lobby/waiting_room/salotto_manager.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/nickname/edit_nick_name_manager.h"
#include "shell/startup/gdpr_manager.h"
#include "shell/startup/load_manager.h"

namespace zarn::tools {
namespace {

constexpr double SecondsPerStep = 0.5;
/// Company for a person: unhurried, sensible and never asleep.
constexpr test::Habits Company{.thinkSeconds = 1.6, .whims = 0, .naps = 0};

} // namespace

Visitor::Visitor(test::Client& client, QString name, std::set<QString>& scripted)
    : Owner(client.platform.scheduler), client_(client), name_(std::move(name)), scripted_(scripted)
{
    Roam();
}

Step Visitor::Roam()
{
    for (;;) {
        co_await Seconds(SecondsPerStep);
        if (!client_->navigator.Front()->Busy())
            TakeStep();
    }
}

void Visitor::TakeStep()
{
    Screen* front = client_->navigator.Front();
    if (auto* consent = qobject_cast<GdprManager*>(front)) {
        consent->OnClickDoIlConsenso();
    } else if (auto* signIn = qobject_cast<LoadManager*>(front)) {
        signIn->OnClickLoginAnonimo();
    } else if (qobject_cast<EditNickNameManager*>(front)) {
        ChooseName();
    } else if (auto* menu = qobject_cast<MainMenuManager*>(front)) {
        scripted_.insert(client_.Id());
        if (!player_)
            player_.emplace(client_, client_.random.Next(), Company);
        menu->OnClickChips();
    } else if (auto* choice = qobject_cast<VarianteManager*>(front)) {
        choice->OnClickVariante(NameOf(FivePlayerVariants[lobbiesVisited_++ % FivePlayerVariants.size()]));
    } else if (qobject_cast<ListaTavoliManager*>(front)) {
        LookForTable();
    } else if (qobject_cast<SalottoManager*>(front)) {
        const auto isScripted = [this](const RoomPlayer& player) { return scripted_.contains(player.userId); };
        if (std::ranges::all_of(client_.Rooms().CurrentRoom().players, isScripted))
            front->Back();
    } else if (!player_) {
        front->Back();
    }
}

void Visitor::ChooseName()
{
    const QStringList avatars = QDir(ShareFolder().filePath("www/ZARN/Avatar")).entryList(QDir::Files);
    if (!avatars.isEmpty()) {
        client_->player.avatarImageUrl.Player = avatars[client_.random.Between(0, int(avatars.size()) - 1)];
        client_->cloud.AggionaAvatarUrl();
    }
    // A name that is taken is tried again with another number.
    client_.Popup<EditNickNameManager>()->OnClickConferma(name_ + QString::number(client_.random.Between(10, 9999)));
}

void Visitor::LookForTable()
{
    auto* list = client_.Scene<ListaTavoliManager>();
    const auto rooms = client_.GetApp().lobby.connection.CachedRoomList();
    for (const auto& [name, room] : rooms) {
        if (room.info.IsFull() || !room.info.open || !room.settings.Impostazioni.Password.isEmpty() ||
            client_->dialogs.TavoliIndesiderato.contains(name))
            continue;
        list->OnClickTab(NameOf(room.settings.Modalita));
        list->OnClickEntra(name);
        if (list->Busy())
            return;
    }
    list->Back();
}

} // namespace zarn::tools
