// The live profile: a strip that scrolls to the left, with the newest reading at gLogLayout.profileWidth.
// While the map has the window, the steps draw nothing.
//
// The strip and its redraw from the data file draw each reading with ProfileCurves, the strip at its end and the
// redraw at the reading's column, so that the two agree wherever the file tells them where a curve breaks.
#pragma once

#include <array>
#include <optional>

#include "platform/canvas.h"
#include "plots/scaling.h"

namespace kuv {

// Pixels from one station to the next.
inline constexpr int kProfileStep = 2;

// How far a line of the widest pen, 5 pixels, reaches beyond its ends.
inline constexpr int kWidestPenOverhang = 2;

// The curves that a reading has a point for.
using CurveSet = std::array<bool, kChannels>;

// Where each curve ends. A new point is joined to its curve's last one when that lies in the column before it or
// in its own; else, after a column without a point of that curve or after a break, the curve begins again with a
// dot. So a curve breaks wherever a reading step left it out, live as in a redraw.
class ProfileCurves {
 public:
  // Draws what one reading adds to its curves, at `column`.
  void Extend(const platform::Canvas& canvas, int column, const ChannelRows& rows, const CurveSet& curves);

  // The strip has moved `pixels` to the right, or to the left when negative.
  void Shift(int pixels);

  // The next point of each curve begins it again.
  void Break();

 private:
  std::array<std::optional<platform::Point>, kChannels> ends_ = {};
};

struct ProfilePlot {
  ProfileCurves curves;  // as the strip shows them
};

inline ProfilePlot gProfilePlot;

// The channels that the operator has chosen to see, of the models that are not conductivity meters.
CurveSet ShownChannels();

// The readings of one station share a column, so only the first of them scrolls.
void DrawConductivityProfileStep(const ChannelSlots& slots, const ChannelRows& rows, bool firstOfStation);

// For the other models: scrolls, and extends the curve of every shown channel.
void DrawProfileStep(const ChannelRows& rows);

// The two halves of a step.
void ScrollProfile();
void ExtendCurves(const ChannelRows& rows, const CurveSet& curves);

// The next point of each curve is not joined to its last one.
void BreakCurves();

// The bars start afresh: the next reading draws them whole.
void RestartPlots();

}  // namespace kuv
