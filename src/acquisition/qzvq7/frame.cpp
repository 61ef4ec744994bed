#include "acquisition/qzvq7/frame.h"

#include <algorithm>
#include <limits>

#include "acquisition/bytes.h"

namespace kuv {
namespace {

constexpr std::string_view kEndMark = "\xFF\xFF";
constexpr std::size_t kModeAt = 1;
constexpr std::size_t kWordsAt = 2;

// The only two modes in which the trigger is not pressed.
constexpr std::uint8_t kIdleHorizontal = 2;
constexpr std::uint8_t kIdleVertical = 6;
constexpr unsigned kFirstVerticalMode = 4;

struct CoilPair {
  std::size_t firstWord;
  double inphaseFactor;
};

constexpr std::array<CoilPair, 2> kPairs = {{{2, 0.028819}, {0, 0.00720475}}};

// -1280 for the word 0, and 0 for 0x8000.
double Scaled(std::uint16_t word) { return (word * 5 / 1024.0 - 160) * 8; }

// A cut piece is what is left of a frame, so it is shorter than one.
constexpr std::size_t kLongestPiece = kQzVq7FrameOnTheWire - 1;
// What is held while the candidates are undecided: beyond it, data that frames at two alignments for ten frames
// is given up rather than guessed at.
constexpr std::size_t kMostHeld = 10 * kQzVq7FrameOnTheWire;
constexpr int kNoWay = std::numeric_limits<int>::max() / 2;

bool IsLead(char byte) { return byte == 'T' || byte == 't'; }

bool EndsFrame(std::string_view bytes) {
  return bytes.size() >= kQzVq7FrameOnTheWire && IsLead(bytes[bytes.size() - kQzVq7FrameOnTheWire]) &&
         bytes.ends_with(kEndMark);
}

// Where the next bytes decide, `kept` needs fewer cuts than `without`, or neither can get there.
bool Fewer(int kept, int without) { return kept < without || without >= kNoWay; }

}  // namespace

QzVq7Framer::QzVq7Framer(platform::Tick (*now)()) : now_(now), cuts_{0} {}

std::optional<QzVq7Frames> QzVq7Framer::Push(std::uint8_t byte) {
  bytes_ += static_cast<char>(byte);
  const std::size_t read = bytes_.size();
  if (EndsFrame(bytes_)) held_.push_back({.end = read, .tick = now_(), .without = {}, .kept = {}});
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
  for (std::size_t index = 0; index < held_.size();) {
    if (Settled(held_[index])) {
      HandOver(index, frames);
      index = 0;
    } else {
      ++index;
    }
  }
  // Without a candidate, a frame can only begin among the last 15 bytes: in step, the frame failed its end mark.
  if (held_.empty() ? bytes_.size() >= kQzVq7FrameOnTheWire : bytes_.size() > kMostHeld) StartAnywhere();
  if (frames.empty()) return std::nullopt;
  return frames;
}

// A place is reached by a cut piece from one of the 15 places before it, or by a candidate from 16 places before it.
int QzVq7Framer::CutsTo(const Cuts& cuts, std::size_t at, const Candidate* leftOut) const {
  int fewest = at < freeStarts_ ? 0 : kNoWay;
  for (std::size_t before = at > kLongestPiece ? at - kLongestPiece : 0; before < at; ++before)
    fewest = std::min(fewest, cuts[before] + 1);
  const auto ending = std::ranges::lower_bound(held_, at, {}, &Candidate::end);
  if (ending != held_.end() && ending->end == at && &*ending != leftOut)
    fewest = std::min(fewest, cuts[at - kQzVq7FrameOnTheWire]);
  return fewest;
}

// Compares the explanations that keep the candidate with those that leave it out, at every place that the next 16
// bytes can reach: by a cut piece from a place already read, or by a frame that begins at one and may still pass.
bool QzVq7Framer::Settled(const Candidate& candidate) const {
  const Cuts& kept = candidate.kept;
  const Cuts& without = candidate.without;
  // The place `ahead` bytes on is reached by a cut piece from the last 15 - `ahead` places read.
  const std::size_t read = bytes_.size();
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

// What overlaps the frame handed over cannot be a frame too.
void QzVq7Framer::HandOver(std::size_t index, QzVq7Frames& frames) {
  const std::size_t end = held_[index].end;
  frames.push_back({bytes_.substr(end - kQzVq7FrameOnTheWire, kQzVq7FrameLength), held_[index].tick});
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

QzVq7Words WordsOfQzVq7Frame(std::string_view frame) {
  QzVq7Words words;
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = BigEndianAt(frame, kWordsAt + 2 * i);
  return words;
}

std::string QzVq7FrameWith(std::string_view frame, const QzVq7Words& words) {
  std::string bytes(frame.substr(0, kWordsAt));
  for (const std::uint16_t word : words) bytes += BigEndian(word);
  return bytes;
}

void AddMarkerFlags(std::string& frame, bool external, bool soft) {
  const int flags = (external ? kExternalMarkerFlag : 0) + (soft ? kSoftMarkerFlag : 0);
  frame[kModeAt] = static_cast<char>(ByteAt(frame, kModeAt) + flags);
}

QzVq7Values DecodeQzVq7(std::string_view frame, const QzVq7Factors& factors, bool twoPairs) {
  const std::uint8_t mode = ByteAt(frame, kModeAt);
  const QzVq7Words words = WordsOfQzVq7Frame(frame);
  QzVq7Values values;
  values.marked = mode != kIdleHorizontal && mode != kIdleVertical;
  values.vertical = (mode & ~unsigned{kSoftMarkerFlag | kExternalMarkerFlag}) >= kFirstVerticalMode;

  for (int pair = 0; pair < (twoPairs ? 2 : 1); ++pair) {
    const auto [firstWord, inphaseFactor] = kPairs[pair];
    const float conductivity = static_cast<float>(Scaled(words[firstWord])) + factors[ConductivityFactor(pair)];
    const float inphase = static_cast<float>(Scaled(words[firstWord + 1]) * inphaseFactor) -
                          factors[InphaseFactor(pair, values.vertical)];
    values.shown[2 * pair] = conductivity;
    values.shown[2 * pair + 1] = inphase;
    values.slots.Set(ConductivitySlot(pair, values.vertical), conductivity);
    values.slots.Set(InphaseSlot(pair, values.vertical), inphase);
  }
  return values;
}

}  // namespace kuv
