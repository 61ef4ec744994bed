#include "positioning/external_plan.h"

#include "core/text.h"
#include "platform/geometry.h"
#include "positioning/ground.h"

namespace kuv {
namespace {

// A position, and its pixel in a node of the map's index, which is a tree.
constexpr std::int64_t kBytesEach = sizeof(GroundPoint) + sizeof(platform::Point) + 40;
constexpr int kLargestStep = 9999;

}  // namespace

std::optional<LoadPlan> PlanLoad(std::int64_t total, std::int64_t freeMemory) {
  // Of what is free, a fifth is left to the system and half of the rest to the run's own track and readings.
  const std::int64_t fitting = freeMemory / 5 * 4 / 2 / kBytesEach;
  if (total <= fitting) return LoadPlan{total, total, 1};
  for (int step = 2; step <= kLargestStep; ++step)
    if (total / step < fitting) return LoadPlan{total, total / step, step};
  return std::nullopt;
}

std::string PlanMessage(const LoadPlan& plan) {
  const auto total = static_cast<long long>(plan.total);
  if (plan.everyN == 1)
    return Format("%s %lld\r\n %s %lld\r\n%s", "Total Number of Positions:      ", total,
                  "Number of Positions to Display: ", total, "All positions will be displayed");
  return Format("%s %lld\r\n%s %lld\r\n%s%3d%s", "Total Number of Positions:      ", total,
                "Number of Positions to display: ", static_cast<long long>(plan.kept), "Every ", plan.everyN,
                "  position will be displayed");
}

}  // namespace kuv
