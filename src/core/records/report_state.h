#pragma once

namespace zarn {

/// The values of a report's `Stato`.
namespace ReportState {
inline constexpr int Upheld = 1;
/// The player has paid for the unlock, and only the reset is missing.
inline constexpr int Paid = 2;
} // namespace ReportState

} // namespace zarn
