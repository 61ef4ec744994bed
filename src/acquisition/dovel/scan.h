// A scan is one frame of each channel that has a sensor. It ends when a channel comes round again, and the station
// and the profile move once for each scan.
#pragma once

#include <array>

#include "acquisition/dovel/frame.h"
#include "core/numbers.h"
#include "core/plot_setup.h"
#include "plots/profile.h"

namespace kuv {

using DovelChannelSet = std::array<bool, kDovelChannels>;

struct DovelScan {
  DovelChannelSet channelPresent = {};  // it has delivered a value in this run
  int framesSinceRepaint = 0;
};

inline DovelScan gDovelScan;

// Adds the channel to those of the scan. True when it was among them, and so begins the next scan.
inline bool AddToScan(DovelChannelSet& seen, int channel) {
  const bool newScan = seen.at(channel);
  if (newScan) seen = {};
  seen.at(channel) = true;
  return newScan;
}

// The same, for a recorded frame. A new line or station gets a whole scan, wherever the last one was broken off.
// A scan grows from its first frame on, so a redraw has to group the frames of a line from its start, as they came.
inline bool BeginsScan(DovelChannelSet& seen, int channel, bool stationStarted) {
  if (!stationStarted) seen = {};
  return AddToScan(seen, channel) || !stationStarted;
}

inline int RowOf(const DovelReading& reading, float gain) { return FirstRange().RowOf(ToFloat(reading.value), gain); }

// A frame has a point for its own channel's curve only.
inline ChannelRows ProfileRowsOf(const DovelReading& reading) {
  ChannelRows rows = {};
  rows.at(reading.channel) = RowOf(reading, gPlotSetup.profileGain);
  return rows;
}

inline CurveSet CurvesOf(const DovelReading& reading) {
  CurveSet curves = {};
  curves.at(reading.channel) = gSettings.channelShown.at(reading.channel);
  return curves;
}

}  // namespace kuv
