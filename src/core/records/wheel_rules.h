#pragma once

// What the two wheels pay. The client and the server go by the same rules.

#include "core/records/prizes.h"
#include "platform/base/numbers.h"

namespace zarn {

/// The day's n-th spin pays n times a slot's amount.
inline int SlotAmount(const PremioGiornalieroDataModel& wheel, const SlotPremioDataModel& slot, int spin)
{
    const float amount = float(wheel.MoltiplicatoreSpin) * float(slot.Quantita) * float(spin);
    return int(std::clamp<double>(amount, 0, std::numeric_limits<int>::max()));
}

inline const char* SlotCurrency(const SlotPremioDataModel& slot)
{
    return slot.IdPremio == int(EnumTipoPremio::Gemme) ? GemmeCode : ChipsCode;
}

/// The multiples of the bet that the fortune wheel pays, by result index. The next index is the jackpot, and a negative
/// one a loss.
inline constexpr std::array WheelMultiples{1, 2, 5, 10, 100};
inline constexpr int JackpotIndex = WheelMultiples.size();

constexpr int WheelWin(int index, int bet, int jackpot)
{
    if (index < 0)
        return 0;
    return index == JackpotIndex ? jackpot : Saturated(qint64(bet) * WheelMultiples.at(index));
}

} // namespace zarn
