// What the benchmark sends to the program: a VKQZ-VQ7 walking the field, and a GPS receiver walking with it.
//
// Each frame carries its number in its two auxiliary words, which the logger records unchanged, so that the record
// of every frame can be found in the data file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/benchmark/moments.h"
#include "bench/pseudo_terminal.h"

namespace kuv::bench {

inline constexpr double kFramePeriodMs = 47;  // the instrument's own pace
inline constexpr std::size_t kFrameSize = 16;

// The frame of the walk at that moment. Numbers go up to 2^28.
std::string NumberedFrame(int number, double seconds);

// Of a frame, or of its record. -1 when the bytes are too few.
int NumberIn(std::string_view frameOrRecord);

// Consecutive frames from `first`, at the instrument's pace.
std::vector<std::string> Frames(int first, int count);

// The logger makes its port raw itself; cat leaves that to whoever gives it the port.
void MakeRaw(const std::filesystem::path& port);

// Each frame in one write, a period after the one before; the moments at which each write had ended. Nothing for a
// write in which the benchmark itself was held up, so that its moment is not known.
std::vector<std::optional<Moment>> SendAtPace(PseudoTerminal& port, std::span<const std::string> frames,
                                              double periodMs);

}  // namespace kuv::bench
