// From a conductivity meter's counts to its values. The status byte tells what they are, and in which range:
//
//   128 ignored | 64 trigger | 32 vertical | 16 eight times the counts | 8 ignored | 4, 2, 1 range code
//
// The VKQZ-DD and the VKQZ set 4 for conductivity and clear it for in-phase, and the VKQZB has no use for it.
// The VKQJ-3 sets 32 for horizontal, and tells its coil spacing in 16 and 8. The RIMZJ has no status byte.
#pragma once

#include <array>
#include <string_view>

#include "core/run_state.h"

namespace kuv {

struct ConductivityValues {
  // Conductivity in mS/m and in-phase in parts per thousand. The VKQZ-DD has one of the two, vertical and then
  // horizontal; the VKQJ-3 has the conductivity and then its coil spacing.
  std::array<float, 2> shown = {};
  ChannelSlots slots;
  bool vertical = false;
  bool marked = false;
  Component kind = Component::BOTH;  // the VKQZ-DD and the VKQZ send one component at a time
  int range = 0;
  int inphaseRange = 0;  // the VKQZB's only
};

// What the values depend on besides the bytes.
struct ConductivitySetup {
  InstrumentType type = InstrumentType::ZJ;
  Component component = Component::BOTH;   // the VKZJ's, as the operator has switched it
  ZjBoomType boom = ZjBoomType::STANDARD;  // the VKZJ's
};

// The model of this build, switched as the settings say.
ConductivitySetup ConductivitySetupInForce();

ConductivityValues DecodeConductivity(std::string_view frame, const ConductivitySetup& setup);

inline ConductivityValues DecodeConductivityFrame(std::string_view frame) {
  return DecodeConductivity(frame, ConductivitySetupInForce());
}

// A record begins with its frame, and a field that the frame lacks is blank.
inline ConductivityValues DecodeConductivityRecord(std::string_view record, const ConductivitySetup& setup) {
  return DecodeConductivity(record, setup);
}

}  // namespace kuv
