#pragma once

#include <optional>

#include "advisor/Advice.h"
#include "advisor/Moment.h"

namespace quibbix::advisor {

// The hint at `moment`; nothing once the card is full.
std::optional<Hint> hintAt(Advisor& advisor, const Solution& solution, const Moment& moment);

}  // namespace quibbix::advisor
