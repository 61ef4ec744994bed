// The lines of the conductivity meters of types 0 to 6: framed at either length, decoded by each model.
#include <cmath>

#include "acquisition/conductivity/decoder.h"
#include "acquisition/conductivity/frame.h"
#include "fuzz/fuzz.h"

namespace kuv::fuzz {

// The first three bytes choose the model, the component and the frame length, and the rest is the
// stream. Changing the order of the choices would change what existing inputs mean.
void FuzzOne(Input& input) {
  BecomeModel(input.ChoiceOf(InstrumentType::ZJ, InstrumentType::RIMZJ));
  gSettings.component = input.ChoiceOf(Component::BOTH, Component::CONDUCTIVITY);
  const int length = input.Choice(2) == 0 ? kFullFrameLength : kShortFrameLength;
  ConductivityFramer framer(length);
  for (const char byte : input.Rest()) {
    const std::optional<std::string> frame = framer.Push(static_cast<std::uint8_t>(byte));
    if (!frame) continue;
    // The framer may also hand back an empty frame, which has nothing to decode.
    Expect(frame->empty() || std::ssize(*frame) == length);
    if (frame->empty()) continue;
    const ConductivityValues values = DecodeConductivityFrame(*frame);
    for (const float value : values.shown) Expect(!std::isnan(value));
    std::string changed = *frame;
    // A full frame carries two counts and a short one a single count.
    for (int field = 0; field < (length == kFullFrameLength ? 2 : 1); ++field)
      ReplaceCount(changed, field, CountsOfFrame(*frame)[field]);
    Expect(changed.size() == frame->size());
  }
}

}  // namespace kuv::fuzz
