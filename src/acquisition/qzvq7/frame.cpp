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

std::optional<QzVq7Frames> QzVq7Framer::Push(std::uint8_t byte) {
  bytes_ += static_cast<char>(byte);
  if (EndsFrame(bytes_)) held_.push_back({bytes_.size(), now_()});

  QzVq7Frames frames;
  std::size_t index = 0;
  for (Cuts cuts = FewestCuts(); index < held_.size();) {
    if (Settled(held_[index], cuts)) {
      HandOver(index, frames);
      cuts = FewestCuts();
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

QzVq7Framer::Cuts QzVq7Framer::FewestCuts() const {
  Cuts cuts(bytes_.size() + 1);
  ExtendCuts(cuts, 0, nullptr);
  return cuts;
}

// A place is reached by a cut piece from one of the 15 places before it, or by a candidate from 16 places before it.
void QzVq7Framer::ExtendCuts(Cuts& cuts, std::size_t from, const Candidate* leftOut) const {
  auto candidate = held_.begin();
  for (std::size_t at = from; at < cuts.size(); ++at) {
    int fewest = at < freeStarts_ ? 0 : kNoWay;
    for (std::size_t before = at > kLongestPiece ? at - kLongestPiece : 0; before < at; ++before)
      fewest = std::min(fewest, cuts[before] + 1);
    while (candidate != held_.end() && candidate->end < at) ++candidate;
    if (candidate != held_.end() && candidate->end == at && &*candidate != leftOut)
      fewest = std::min(fewest, cuts[at - kQzVq7FrameOnTheWire]);
    cuts[at] = fewest;
  }
}

// Compares the explanations that keep the candidate with those that leave it out, at every place that the next 16
// bytes can reach: by a cut piece from a place already read, or by a frame that begins at one and may still pass.
bool QzVq7Framer::Settled(const Candidate& candidate, const Cuts& cuts) const {
  Cuts without = cuts;
  ExtendCuts(without, candidate.end, &candidate);
  Cuts kept(cuts.size(), kNoWay);
  kept[candidate.end] = without[candidate.end - kQzVq7FrameOnTheWire];
  ExtendCuts(kept, candidate.end + 1, nullptr);

  const std::size_t read = bytes_.size();
  for (std::size_t reached = read + 1; reached <= read + kQzVq7FrameOnTheWire; ++reached) {
    int keptByPiece = kNoWay;
    int withoutByPiece = kNoWay;
    for (std::size_t from = reached > kLongestPiece ? reached - kLongestPiece : 0; from <= read; ++from) {
      keptByPiece = std::min(keptByPiece, kept[from] + 1);
      withoutByPiece = std::min(withoutByPiece, without[from] + 1);
    }
    if (!Fewer(keptByPiece, withoutByPiece)) return false;
    if (reached < kQzVq7FrameOnTheWire) continue;
    // Of a frame that begins within the last 16 bytes, only the lead and the first byte of the end mark can be known.
    const std::size_t start = reached - kQzVq7FrameOnTheWire;
    const bool mayPass =
        start == read || (IsLead(bytes_[start]) && (start + kLongestPiece > read || ByteAt(bytes_, read - 1) == 0xFF));
    if (mayPass && !Fewer(std::min(keptByPiece, kept[start]), std::min(withoutByPiece, without[start]))) return false;
  }
  return true;
}

// What overlaps the frame handed over cannot be a frame too.
void QzVq7Framer::HandOver(std::size_t index, QzVq7Frames& frames) {
  const Candidate frame = held_[index];
  frames.push_back({bytes_.substr(frame.end - kQzVq7FrameOnTheWire, kQzVq7FrameLength), frame.tick});
  std::erase_if(held_, [&](const Candidate& other) { return other.end < frame.end + kQzVq7FrameOnTheWire; });
  for (Candidate& later : held_) later.end -= frame.end;
  bytes_.erase(0, frame.end);
  freeStarts_ = 1;
}

// Keeps only the bytes that a frame still to come may begin with, and lets it begin at any of them.
void QzVq7Framer::StartAnywhere() {
  held_.clear();
  bytes_.erase(0, bytes_.size() - kLongestPiece);
  freeStarts_ = kQzVq7FrameOnTheWire;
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
