// A scan is one frame of each channel that has a sensor. It ends when a channel comes round again, and the station
// and the profile move once for each scan.
#pragma once

#include <array>

#include "acquisition/dovel/frame.h"
#include "core/numbers.h"
#include "core/plot_setup.h"

namespace kuv {

using DovelChannelSet = std::array<bool, kDovelChannels>;

struct DovelScan {
  DovelChannelSet channelPresent = {};  // it has delivered a value in this run
  std::array<int, kDovelChannels> profileLastY = {};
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

inline int RowOf(const DovelReading& reading, float gain) { return FirstRange().RowOf(ToFloat(reading.value), gain); }

}  // namespace kuv
