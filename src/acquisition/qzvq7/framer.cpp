#include "acquisition/qzvq7/framer.h"

#include <algorithm>
#include <limits>

#include "acquisition/bytes.h"

namespace kuv {
namespace {

constexpr std::string_view kEndMark = "\xFF\xFF";

// A cut piece is what is left of a frame, so it is shorter than one.
constexpr std::size_t kLongestPiece = kQzVq7FrameOnTheWire - 1;
// Frames back to back, as a backlog read at once, may read two ways for as long as they last. Beyond either bound
// the reading in step is taken as it stands. Every frame held keeps its own counts, and a byte costs as many of
// them as there are frames held: with eight, a byte of an awkward stream costs a few times one in step.
constexpr std::size_t kMostHeld = 10 * kQzVq7FrameOnTheWire;
constexpr std::size_t kMostFramesHeld = 8;
constexpr int kNoWay = std::numeric_limits<int>::max() / 2;

bool IsLead(char byte) { return byte == 'T' || byte == 't'; }

bool EndsFrame(std::string_view bytes) {
  return bytes.size() >= kQzVq7FrameOnTheWire && IsLead(bytes[bytes.size() - kQzVq7FrameOnTheWire]) &&
         bytes.ends_with(kEndMark);
}

// Where the next bytes decide, `ahead` needs fewer cuts than `behind`, or neither can get there.
bool Fewer(int ahead, int behind) { return ahead < behind || behind >= kNoWay; }

}  // namespace

std::optional<QzVq7Frames> QzVq7Framer::Push(std::uint8_t byte, platform::Tick tick) {
  bytes_ += static_cast<char>(byte);
  const std::size_t read = bytes_.size();
  if (EndsFrame(bytes_)) held_.push_back({.end = read, .tick = tick, .without = {}, .kept = {}});
  cuts_.push_back(CutsTo(cuts_, read, nullptr));
  for (Candidate& candidate : held_) {
    if (candidate.end == read) {
      candidate.without = cuts_;
      candidate.without.back() = CutsTo(candidate.without, read, &candidate);
      candidate.kept.assign(read, kNoWay);
      candidate.kept.push_back(cuts_[read - kQzVq7FrameOnTheWire]);
    } else {
      candidate.without.push_back(CutsTo(candidate.without, read, &candidate));
      candidate.kept.push_back(CutsTo(candidate.kept, read, nullptr));
    }
  }

  QzVq7Frames frames;
  HandOverEach(&QzVq7Framer::Settled, frames);
  if (bytes_.size() > kMostHeld || held_.size() > kMostFramesHeld) HandOverAsItStands(frames);
  // Without a candidate, a frame can only begin among the last 15 bytes: in step, the frame failed its end mark.
  if (held_.empty() ? bytes_.size() >= kQzVq7FrameOnTheWire : bytes_.size() > kMostHeld) StartAnywhere();
  if (frames.empty()) return std::nullopt;
  return frames;
}

std::optional<QzVq7Frames> QzVq7Framer::EndBurst() {
  QzVq7Frames frames;
  HandOverAsItStands(frames);
  Restart();
  if (frames.empty()) return std::nullopt;
  return frames;
}

std::size_t QzVq7Framer::Footprint() const {
  std::size_t bytes = bytes_.capacity() + cuts_.capacity() * sizeof(int) + held_.capacity() * sizeof(Candidate);
  for (const Candidate& candidate : held_)
    bytes += (candidate.kept.capacity() + candidate.without.capacity()) * sizeof(int);
  return bytes;
}

// A place is reached by a cut piece from one of the 15 places before it, or by a candidate from 16 places before it.
int QzVq7Framer::CutsTo(const Cuts& cuts, std::size_t at, const Candidate* leftOut) const {
  int fewest = at < freeStarts_ ? 0 : kNoWay;
  for (std::size_t before = at > kLongestPiece ? at - kLongestPiece : 0; before < at; ++before)
    fewest = std::min(fewest, cuts[before] + 1);
  if (const Candidate* ending = EndingAt(at); ending != nullptr && ending != leftOut)
    fewest = std::min(fewest, cuts[at - kQzVq7FrameOnTheWire]);
  return fewest;
}

// As the bytes come, a frame can only end at the last of them.
const QzVq7Framer::Candidate* QzVq7Framer::EndingAt(std::size_t at) const {
  if (held_.empty() || at > held_.back().end) return nullptr;
  const auto ending = std::ranges::lower_bound(held_, at, {}, &Candidate::end);
  return ending->end == at ? &*ending : nullptr;
}

// Compares the readings that keep the candidate with those that leave it out, at every place that the next 16
// bytes can reach: by a cut piece from a place already read, or by a frame that begins at one and may still pass.
bool QzVq7Framer::Settled(const Candidate& candidate) const {
  const Cuts& kept = candidate.kept;
  const Cuts& without = candidate.without;
  const std::size_t read = bytes_.size();
  // A frame may begin right here: the cheapest test, and the one that mostly fails.
  if (!Fewer(kept[read], without[read])) return false;
  // The place `ahead` bytes on is reached by a cut piece from the last 15 - `ahead` places read.
  std::array<std::pair<int, int>, kQzVq7FrameOnTheWire + 1> byPiece;
  byPiece.fill({kNoWay, kNoWay});
  for (std::size_t back = 0; back < kLongestPiece; ++back) {
    auto [keptHere, withoutHere] = byPiece[kLongestPiece - back + 1];
    if (back <= read) {
      keptHere = std::min(keptHere, kept[read - back] + 1);
      withoutHere = std::min(withoutHere, without[read - back] + 1);
    }
    byPiece[kLongestPiece - back] = {keptHere, withoutHere};
  }
  for (std::size_t ahead = 1; ahead <= kQzVq7FrameOnTheWire; ++ahead) {
    const std::size_t reached = read + ahead;
    const auto [keptHere, withoutHere] = byPiece[ahead];
    if (!Fewer(keptHere, withoutHere)) return false;
    if (reached < kQzVq7FrameOnTheWire) continue;
    // Of a frame that begins within the last 16 bytes, only the lead and the first byte of the end mark can be known.
    const std::size_t start = reached - kQzVq7FrameOnTheWire;
    const bool mayPass =
        start == read || (IsLead(bytes_[start]) && (start + kLongestPiece > read || ByteAt(bytes_, read - 1) == 0xFF));
    if (mayPass && !Fewer(std::min(keptHere, kept[start]), std::min(withoutHere, without[start]))) return false;
  }
  return true;
}

// As the bytes stand, with nothing after them, no reading that leaves the candidate out needs fewer cut pieces,
// and one in step needs no more.
bool QzVq7Framer::BestAsItStands(const Candidate& candidate) const {
  const int kept = candidate.kept.back();
  const int without = candidate.without.back();
  return kept < without || (InStep(candidate) && kept <= without);
}

bool QzVq7Framer::InStep(const Candidate& candidate) const {
  return freeStarts_ == 1 && candidate.end == kQzVq7FrameOnTheWire;
}

// Each frame handed over changes what the others are weighed against, so the weighing begins again.
void QzVq7Framer::HandOverEach(bool (QzVq7Framer::*due)(const Candidate&) const, QzVq7Frames& frames) {
  for (std::size_t index = 0; index < held_.size();) {
    if ((this->*due)(held_[index])) {
      HandOver(index, frames);
      index = 0;
    } else {
      ++index;
    }
  }
}

// The frames laid end to end from the start, as far as a reading through all of them needs no more cut pieces than
// the best, go together, and what is left is weighed once: so a long tie costs no more than a frame in step.
void QzVq7Framer::HandOverAsItStands(QzVq7Frames& frames) {
  std::size_t end = 0;
  for (const Candidate& candidate : held_) {
    const std::size_t start = candidate.end - kQzVq7FrameOnTheWire;
    if (freeStarts_ != 1 || start > end) break;
    if (start < end || candidate.kept.back() != cuts_.back()) continue;
    frames.push_back({bytes_.substr(start, kQzVq7FrameLength), candidate.tick});
    end = candidate.end;
  }
  if (end > 0) DropUpTo(end);
  HandOverEach(&QzVq7Framer::BestAsItStands, frames);
}

void QzVq7Framer::HandOver(std::size_t index, QzVq7Frames& frames) {
  const std::size_t end = held_[index].end;
  frames.push_back({bytes_.substr(end - kQzVq7FrameOnTheWire, kQzVq7FrameLength), held_[index].tick});
  DropUpTo(end);
}

// What overlaps a frame handed over cannot be a frame too.
void QzVq7Framer::DropUpTo(std::size_t end) {
  std::erase_if(held_, [&](const Candidate& other) { return other.end < end + kQzVq7FrameOnTheWire; });
  for (Candidate& later : held_) later.end -= end;
  bytes_.erase(0, end);
  freeStarts_ = 1;
  Recount();
}

// Keeps only the bytes that a frame still to come may begin with, and lets it begin at any of them.
void QzVq7Framer::StartAnywhere() {
  held_.clear();
  bytes_.erase(0, bytes_.size() - kLongestPiece);
  freeStarts_ = kQzVq7FrameOnTheWire;
  Recount();
}

// As after the port's purge: the next byte begins a frame.
void QzVq7Framer::Restart() {
  held_.clear();
  bytes_.clear();
  freeStarts_ = 1;
  cuts_ = {0};
}

// From the new start of bytes_.
void QzVq7Framer::Recount() {
  const auto count = [&](Cuts& cuts, std::size_t from, const Candidate* leftOut) {
    for (std::size_t at = from; at < cuts.size(); ++at) cuts[at] = CutsTo(cuts, at, leftOut);
  };
  cuts_.assign(bytes_.size() + 1, kNoWay);
  count(cuts_, 0, nullptr);
  for (Candidate& candidate : held_) {
    candidate.without = cuts_;
    count(candidate.without, candidate.end, &candidate);
    candidate.kept.assign(bytes_.size() + 1, kNoWay);
    candidate.kept[candidate.end] = cuts_[candidate.end - kQzVq7FrameOnTheWire];
    count(candidate.kept, candidate.end + 1, nullptr);
  }
}

}  // namespace kuv
