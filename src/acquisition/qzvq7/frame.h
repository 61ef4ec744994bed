// The VKQZ-VQ7 sends a frame every 47 ms, at 19200 baud, without a checksum:
//
//   lead 'T' or 't' | mode | six big-endian words | 0xFF 0xFF
//
//   54 06 | 80 00  80 00  99 00  91 59  01 90  01 91 | FF FF  ->  vertical, not marked, 250 mS/m and 5 ppt on pair 1
//
// The words are conductivity and in-phase of coil pair 2, the same of pair 1, and two auxiliary values. Any data byte
// may be 0xFF, 'T' or 't', so 16 bytes with a lead in front and an end mark behind can also begin inside a frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acquisition/hand_over.h"
#include "core/corrections.h"
#include "core/run_state.h"
#include "platform/clock.h"

namespace kuv {

// Without the end mark, as frames are handed over and recorded.
inline constexpr std::size_t kQzVq7FrameLength = 14;
inline constexpr std::size_t kQzVq7FrameOnTheWire = 16;

// What the reader adds to the mode byte.
inline constexpr std::uint8_t kSoftMarkerFlag = 0x08;
inline constexpr std::uint8_t kExternalMarkerFlag = 0x10;

// The frames that one byte completes, oldest first: mostly none or one, more when held frames are settled together.
// Each keeps the tick of its own last byte.
using QzVq7Frames = std::vector<InstrumentFrame>;

// Every 16 bytes that begin with a lead and end with an end mark are a candidate. The framer explains the bytes as
// frames laid end to end, with cut pieces between them: each shorter than a frame, what is left of a frame that lost
// bytes, or noise. It hands a candidate over only once every explanation that leaves it out needs more cut pieces
// than the best one that keeps it, whatever bytes are still to come. So:
//
//  - In step, right after a frame, a candidate with no lead among its bytes 1 to 13 is a frame: 16 bytes cannot hold
//    a cut piece and the start of the next frame without that frame's lead. The byte that ends it hands it over.
//  - A candidate that holds a lead is held until the 16 bytes from that lead have failed as a frame, which takes the
//    first bytes of the next frame.
//  - Out of step, after a cut frame or noise, a candidate is held until the frames after it at the same alignment
//    have outlasted every other alignment that also frames them, mostly one frame.
//  - Where the bytes read two ways with as few cut pieces, the frames in which the readings differ are dropped, not
//    guessed at: four bytes left of a cut frame and a whole frame that ends 0xFF 0xFF after its twelfth byte read as
//    well as a whole frame and four bytes left of the next one. So a cut among such words may cost a whole frame
//    or two besides itself, and a frame that was not sent is handed over only where cuts come within a frame or two
//    of each other, so that a false reading needs fewer of them than the true one.
//
// The first byte is taken as the start of a frame, as the port is purged before it is read. A frame that fails its
// end mark loses step.
class QzVq7Framer {
 public:
  explicit QzVq7Framer(platform::Tick (*now)());

  std::optional<QzVq7Frames> Push(std::uint8_t byte);

 private:
  // The fewest cut pieces that explain bytes_ up to each place in it, 0 to its size.
  using Cuts = std::vector<int>;
  struct Candidate {
    std::size_t end;  // in bytes_
    platform::Tick tick;
    Cuts without;  // with every other candidate
    Cuts kept;     // through this one
  };

  int CutsTo(const Cuts& cuts, std::size_t at, const Candidate* leftOut) const;
  bool Settled(const Candidate& candidate) const;
  void HandOver(std::size_t index, QzVq7Frames& frames);
  void StartAnywhere();
  void Recount();

  platform::Tick (*now_)();
  std::string bytes_;            // since the last frame handed over, or since the framer lost step
  std::size_t freeStarts_ = 1;   // how many of the first places in bytes_ a frame may begin at without a cut
  Cuts cuts_;                    // with every candidate
  std::vector<Candidate> held_;  // by their end
};

using QzVq7Words = std::array<std::uint16_t, 6>;

QzVq7Words WordsOfQzVq7Frame(std::string_view frame);

// The lead and mode of `frame`, with other words.
std::string QzVq7FrameWith(std::string_view frame, const QzVq7Words& words);

void AddMarkerFlags(std::string& frame, bool external, bool soft);

struct QzVq7Values {
  std::array<float, 4> shown = {};  // conductivity and in-phase of pair 1, then of pair 2
  ChannelSlots slots;
  bool vertical = false;
  bool marked = false;

  char OrientationLetter() const { return vertical ? 'V' : 'H'; }
};

// With one pair, the second pair's values stay 0 and its slots absent.
QzVq7Values DecodeQzVq7(std::string_view frame, const QzVq7Factors& factors, bool twoPairs);

inline bool HasTwoPairs() { return gSettings.qzVq7Model == QzVq7Model::TWO_PAIRS; }

inline QzVq7Values DecodeQzVq7Frame(std::string_view frame) {
  return DecodeQzVq7(frame, FactorsInForce(), HasTwoPairs());
}

inline QzVq7Values DecodeQzVq7Record(std::string_view record, const QzVq7Factors& factors) {
  return DecodeQzVq7(record, factors, true);
}

}  // namespace kuv
