/*
 * Declares the two popups of the team screen, each opened with an Arguments struct that links it
 * to its opener. The founding popup reports back through a callback, while the member popup works
 * directly on the scene under it and reads the budget from there.
 */
#pragma once

#include "core/core.h"
#include "core/records/team_records.h"

namespace zarn {

// A forward declaration is enough here, because this header holds no more than a pointer and a
// reference to the scene.
class TeamManager;

/// Founds a team, which then waits for the operators' approval.
class CreaTeamManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QImage logo MEMBER customTexture_ NOTIFY changed)
    Q_PROPERTY(int longestName READ LongestName CONSTANT)
    Q_PROPERTY(int longestMotto READ LongestMottoText CONSTANT)

public:
    static constexpr char Path[] = "Team/CreaTeam";
    struct Arguments {
        // Runs after the player record has been updated and just before the popup closes.
        Action onSuccess;
    };

    CreaTeamManager(Core& core, Arguments arguments)
        : Screen(core.navigator), core_(core), onSuccess_(std::move(arguments.onSuccess))
    {}

    int LongestName() const { return LongestTeamName; }
    int LongestMottoText() const { return LongestMotto; }

    Q_INVOKABLE void OnClickLoadImage();
    Q_INVOKABLE void OnClickInvia(const QString& teamName, const QString& motto);
    void Back() override;

private:
    // Called once the image upload has succeeded; it sends customTexture_ again together with the
    // texts.
    void Register(const QString& teamName, const QString& motto);
    void OnRegistered(const QString& teamName, const QString& motto);

    Core& core_;
    Action onSuccess_;
    // Null until a picture is picked, and OnClickInvia refuses to send while it is.
    QImage customTexture_;
};

/// What the founder can do for one member: hand him gems from the budget, or remove him.
class MenuPlayerTeam : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant member READ Member CONSTANT)
    Q_PROPERTY(int budget READ Budget NOTIFY changed)
    Q_PROPERTY(bool mayRemove READ MayRemove CONSTANT)
    Q_PROPERTY(bool mayHandOut READ MayHandOut CONSTANT)

public:
    static constexpr char Path[] = "MenuPlayerTeam";
    struct Arguments {
        PlayerTeamDataModel member;
        /// The scene under this popup.
        TeamManager* team;
    };

    MenuPlayerTeam(Core& core, const Arguments& arguments);

    QVariant Member() const { return ToVariant(dataModel_); }
    int Budget() const;
    bool MayRemove() const;
    bool MayHandOut() const { return core_.title.TorneoTeam.AbilitaRicaricaGemme; }

    Q_INVOKABLE void OnClikElimina();
    Q_INVOKABLE void OnClickRicarica(const QString& gemmeDaCaricare);
    void Back() override;

private:
    Core& core_;
    // Not owned: the scene must outlive the popup.
    TeamManager& team_;
    // A copy that is not changed after construction, which is why the member property can be
    // CONSTANT.
    PlayerTeamDataModel dataModel_;
};

} // namespace zarn
