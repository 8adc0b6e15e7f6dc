#pragma once

#include "match/match.h"

namespace zarn {

/// The games played in a row at this table, newest first, under each seat's total.
class ScoreManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant header MEMBER header_ CONSTANT)
    Q_PROPERTY(QVariant rows MEMBER rows_ CONSTANT)
    /// The local player's seat, whose column stands out.
    Q_PROPERTY(int mySeat MEMBER mySeat_ CONSTANT)

public:
    static constexpr char Path[] = "Score";

    explicit ScoreManager(Match& match);

private:
    QVariant header_;
    QVariant rows_;
    int mySeat_ = 0;
};

/// The cards that each seat played in the last game, trick by trick, and those that were never played.
class DettaglioCarteMannager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant rows MEMBER rows_ CONSTANT)
    Q_PROPERTY(QVariantList carteMonte MEMBER carteMonte_ CONSTANT)

public:
    static constexpr char Path[] = "DettaglioCarte";

    explicit DettaglioCarteMannager(Match& match);

private:
    QVariant rows_;
    QVariantList carteMonte_;
};

} // namespace zarn
