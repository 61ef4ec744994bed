// Finds the VKQZ-VQ7's frames in the bytes of its port. Any data byte may be a lead ('T', 't') or 0xFF, so 16 bytes
// that begin with a lead and end with 0xFF 0xFF may also begin inside a frame. Two rules decide:
//
//  - Silence. The instrument sends a frame in 8.3 ms every 47 ms, so a burst of bytes ends with a frame. Once the
//    reader tells of silence, the bytes are read as if nothing followed them, and the next byte begins a frame.
//  - Cut pieces. Within a burst, the bytes are read as frames laid end to end with as few cut pieces between them
//    as may be: what is left of a frame that lost bytes, or noise. A frame is handed over once every reading that
//    leaves it out needs more cut pieces than the best one that keeps it, whatever bytes are still to come.
//
// Where two readings need as few cut pieces when the silence comes, or when the bytes held reach their bound, the
// one in step wins: its frames follow the last frame handed over, or the start of the burst. A frame in step with no
// lead among its data bytes is thus handed over by its last byte; one that holds a lead waits for the next frame's
// first bytes or for the silence. A reading that is not in step is dropped, not guessed at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "acquisition/hand_over.h"
#include "acquisition/qzvq7/frame.h"
#include "platform/clock.h"

namespace kuv {

// The frames that one byte or one silence completes, oldest first: mostly none or one. Each keeps the tick of its
// own last byte.
using QzVq7Frames = std::vector<InstrumentFrame>;

class QzVq7Framer {
 public:
  std::optional<QzVq7Frames> Push(std::uint8_t byte, platform::Tick tick);

  // Nothing came for a while: the burst has ended.
  std::optional<QzVq7Frames> EndBurst();

  // The tick of the oldest frame that the bytes held may hold, which a silence or the next bytes will settle.
  std::optional<platform::Tick> FirstHeldTick() const {
    if (held_.empty()) return std::nullopt;
    return held_.front().tick;
  }
  bool HoldsBytes() const { return !bytes_.empty(); }

  // The memory that its buffers take.
  std::size_t Footprint() const;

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
  const Candidate* EndingAt(std::size_t at) const;
  bool Settled(const Candidate& candidate) const;
  bool BestAsItStands(const Candidate& candidate) const;
  bool InStep(const Candidate& candidate) const;
  void HandOverEach(bool (QzVq7Framer::*due)(const Candidate&) const, QzVq7Frames& frames);
  void HandOverAsItStands(QzVq7Frames& frames);
  void HandOver(std::size_t index, QzVq7Frames& frames);
  void DropUpTo(std::size_t end);
  void StartAnywhere();
  void Restart();
  void Recount();

  std::string bytes_;            // since the last frame handed over, or since the framer lost step
  std::size_t freeStarts_ = 1;   // how many of the first places in bytes_ a frame may begin at without a cut
  Cuts cuts_{0};                 // with every candidate
  std::vector<Candidate> held_;  // by their end
};

}  // namespace kuv
