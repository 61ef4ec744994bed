// Nulling, for the VKJQ family: the operator holds the sensor away from anything buried, and the mean of the next
// fifty readings becomes the zero of each channel.
//
// A run takes 51 readings: the first clears the offsets, so that the fifty that follow are summed unnulled. The
// data file gets the new offsets and the old ones beside them, so that a redraw can decode what came before.
#pragma once

#include <functional>
#include <string_view>

#include "core/corrections.h"
#include "plots/scaling.h"

namespace kuv {

// From the Null command. Only an instrument that measures can be nulled: during normalization the decoder's mean
// is still being filled, and the offsets would take it in.
void StartNulling();

// One reading of the run, by channel; a two-channel instrument passes zeros for the others. After the last one
// the instrument measures again, and a file that is open gets the offset records.
void AverageNullOffsets(const NullOffsets& values);

// "Nulling" and the count.
void ShowNullingProgress();

// At the end of a run: a nulling run that has not finished leaves the offsets as they were before it.
void AbandonNulling();

// Draws the current line's profile from the reading records of these kinds. `rowsOf` gets each of them, the newest
// first, with the offsets that were in force when it was taken.
void ReplayNulledLine(std::string_view readingKinds,
                      const std::function<ChannelRows(std::string_view record, const NullOffsets& offsets)>& rowsOf);

}  // namespace kuv
