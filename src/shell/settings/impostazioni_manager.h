/*
 * Holds the state behind the settings popup's tabs. QML reads and writes it through the properties
 * and calls the click methods. The avatar and skin lists are members, so they live and die with
 * the popup.
 */
#pragma once

#include "shell/avatar/imposta_avatar.h"
#include "shell/settings/skin_list.h"
#include "shell/shell.h"

namespace zarn {

/// The settings: deck and sounds, avatar, background and cloth. The switches take effect when it closes.
class ImpostazioniManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int tab MEMBER tab_ NOTIFY changed)
    Q_PROPERTY(QString nomeMazzo READ NomeMazzo NOTIFY changed)
    Q_PROPERTY(int indiceMazzo MEMBER indiceMazzo_ NOTIFY changed)
    Q_PROPERTY(int mazzi READ Mazzi CONSTANT)
    Q_PROPERTY(bool musica MEMBER musica_ NOTIFY changed)
    Q_PROPERTY(bool effetti MEMBER effetti_ NOTIFY changed)
    Q_PROPERTY(bool astaParlante MEMBER astaParlante_ NOTIFY changed)
    Q_PROPERTY(zarn::ImpostaAvatar* impostaAvatar READ Avatars CONSTANT)
    Q_PROPERTY(zarn::SkinList* sfondi READ Sfondi CONSTANT)
    Q_PROPERTY(zarn::SkinList* tavoli READ Tavoli CONSTANT)

public:
    static constexpr char Path[] = "Impostazioni/PopUpImpostazioni";

    explicit ImpostazioniManager(Shell& shell);

    QString NomeMazzo() const { return NomeMazzi[indiceMazzo_]; }
    int Mazzi() const { return int(NomeMazzi.size()); }
    ImpostaAvatar* Avatars() { return &impostaAvatar_; }
    SkinList* Sfondi() { return &sfondi_; }
    SkinList* Tavoli() { return &tavoli_; }

    Q_INVOKABLE void OnClickButton(int index);
    Q_INVOKABLE void OnClickLeftMazzo() { SelectMazzo(indiceMazzo_ - 1); }
    Q_INVOKABLE void OnClickRightMazzo() { SelectMazzo(indiceMazzo_ + 1); }
    void Back() override;

private:
    // OnClickButton() compares the index it is given with these values, so AvatarTab 1 and
    // SkinsTab 2 must agree with the numbers that the view sends.
    enum Tab { DeckTab, AvatarTab, SkinsTab };

    void SelectMazzo(int index);

    Core& core_;
    // Refers to the player's own record, and must stay declared above the switches, whose
    // initialisers read it.
    PlayerPreferenze& preferenze_;
    ImpostaAvatar impostaAvatar_;
    SkinList sfondi_;
    SkinList tavoli_;
    int tab_ = DeckTab;
    // Tabs opened through OnClickButton(), so that each loads its lists once.
    std::set<int> visitedTabs_;
    // NomeMazzo() uses this as an index without a check, so it must stay between 0 and Mazzi() -
    // 1.
    int indiceMazzo_ = 0;
    // Copies, so that flipping a switch leaves the preferences alone until Back().
    bool musica_ = preferenze_.Musica;
    bool effetti_ = preferenze_.Effetti;
    bool astaParlante_ = preferenze_.AstaParlante;
};

} // namespace zarn
