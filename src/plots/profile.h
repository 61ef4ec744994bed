// The live profile: a strip that scrolls to the left, with the newest reading at gLogLayout.profileWidth.
// While the map has the window, the steps draw nothing.
#pragma once

#include "plots/scaling.h"

namespace kuv {

// Pixels from one station to the next.
inline constexpr int kProfileStep = 2;

struct ProfilePlot {
  ChannelRows conductivityLastRow = {};
  ChannelRows channelLastRow = {};
};

inline ProfilePlot gProfilePlot;

// The readings of one station share a column, so only the first of them scrolls.
void DrawConductivityProfileStep(const ChannelSlots& slots, const ChannelRows& rows, bool firstOfStation);

// For the other models: scrolls, and extends the curve of every shown channel.
void DrawProfileStep(const ChannelRows& rows);

// The two halves of a step.
void ScrollProfile();
void ExtendCurve(int channel, int& lastRow, int row);

// The next point of each curve is not joined to its last one.
void BreakCurves();

// The bars start afresh: the next reading draws them whole.
void RestartPlots();

}  // namespace kuv
