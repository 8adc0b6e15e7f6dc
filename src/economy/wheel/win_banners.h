/*
 * Defines two banners for a won amount that differ in path, sound and duration: 2 seconds for the
 * ordinary one, 10 for the jackpot. The common base holds the amount and closes the banner by
 * itself.
 */
#pragma once

#include "core/core.h"

namespace zarn {

/// A won amount, celebrated over the wheel for a while. It takes no input.
class WinBanner : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int amount MEMBER amount_ CONSTANT)
    Q_PROPERTY(bool gems MEMBER gems_ CONSTANT)

public:
    struct Arguments {
        int amount = 0;
        // The fortune wheel passes only an amount and relies on this default.
        bool gems = false;
    };

    bool IsModal() const override { return false; }

protected:
    // Protected, so a banner is created only through a derived class, which fixes the sound and
    // the duration.
    WinBanner(Core& core, const Arguments& arguments, const char* sound, double seconds);

private:
    int amount_;
    bool gems_;
};

class FloatChipManager : public WinBanner {
    Q_OBJECT

public:
    static constexpr char Path[] = "FloatScore/FloatChip";

    FloatChipManager(Core& core, const Arguments& arguments) : WinBanner(core, arguments, "win", 2) {}
};

class WinJackpotManager : public WinBanner {
    Q_OBJECT

public:
    static constexpr char Path[] = "Ruota/prefabWinJackpot";

    WinJackpotManager(Core& core, const Arguments& arguments) : WinBanner(core, arguments, "jackpot", 10) {}
};

} // namespace zarn
