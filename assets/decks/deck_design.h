#pragma once

#include "renderer/svg.h"

#include <QStringList>

#include <array>
#include <vector>

namespace zarn::assets {

class Job;

/// Coins, cups, swords and clubs, in this order, or what stands for them in the French and German families.
inline constexpr int suitCount = 4;

struct SuitDesign {
    /// The drawings that give the suit its `ace`, `pips-2` to `pips-7`, `index-sign` and the sign `held` by its court.
    QStringList drawings;
    /// The deck's style with the suit's own on top. Every colour also comes as `<name>-light` and `<name>-dark`.
    Placeholders style;
};

struct DeckDesign {
    QString name;
    /// The court figures are two mirrored halves, instead of standing at full length.
    bool doubleHeaded = false;
    std::array<SuitDesign, suitCount> suits;
};

std::vector<DeckDesign> ReadDeckDesigns(const Job& job);

} // namespace zarn::assets
