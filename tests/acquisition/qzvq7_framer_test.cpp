#include <random>

#include "acquisition/qzvq7/framer.h"
#include "bench/instruments/qzvq7.h"

namespace kuv {
namespace {

using bench::QzVq7Frame;
using testing::ElementsAre;

const std::string kFirst = QzVq7Frame(6, {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C});
const std::string kSecond = QzVq7Frame(2, {0xFFFF, 0x54FF, 0xFFFF, 0x000D, 0x1113, 0xFFFF}, 't');

std::string Payload(const std::string& frame) { return frame.substr(0, kQzVq7FrameLength); }

struct HandedOver {
  std::string frame;
  platform::Tick tick;      // the number of the byte that ended it, from 1
  platform::Tick handedAt;  // the number of the byte that handed it over
};

// Each byte's tick is its number, from 1, so that a frame's tick tells which byte ended it. The stream ends with a
// silence, whose number is one more than the last byte's.
std::vector<HandedOver> HandedOverFrom(std::string_view stream) {
  QzVq7Framer framer;
  std::vector<HandedOver> handed;
  platform::Tick read = 0;
  const auto take = [&](const std::optional<QzVq7Frames>& frames) {
    if (frames)
      for (const InstrumentFrame& frame : *frames) handed.push_back({frame.bytes, frame.tick, read});
  };
  for (const char byte : stream) take(framer.Push(static_cast<std::uint8_t>(byte), ++read));
  ++read;
  take(framer.EndBurst());
  return handed;
}

std::vector<std::string> FramesIn(std::string_view stream) {
  std::vector<std::string> frames;
  for (const HandedOver& handed : HandedOverFrom(stream)) frames.push_back(handed.frame);
  return frames;
}

TEST(QzVq7Framer, KeepsDataBytesThatLookLikeAnEndMark) {
  EXPECT_THAT(FramesIn(kSecond + kSecond + kFirst), ElementsAre(Payload(kSecond), Payload(kSecond), Payload(kFirst)));
}

TEST(QzVq7Framer, FindsTheNextFramesWhereverTheStreamIsJoined) {
  for (std::size_t cut = 1; cut < kFirst.size(); ++cut)
    EXPECT_THAT(FramesIn(kFirst.substr(cut) + kSecond + kFirst), ElementsAre(Payload(kSecond), Payload(kFirst)))
        << "cut at " << cut;
}

TEST(QzVq7Framer, FindsTheNextFramesAfterACutFrameOrNoise) {
  for (const std::string& noise :
       {kFirst.substr(0, 9), std::string(181, 'x'), std::string(500, '\xFF'), "U" + kFirst.substr(1)})
    EXPECT_THAT(FramesIn(noise + kFirst + kFirst), ElementsAre(Payload(kFirst), Payload(kFirst)));
}

// The second frame's 0x54 could be the lead of a frame that follows a cut piece of four bytes: only the first bytes
// of the next frame tell.
TEST(QzVq7Framer, InStepHandsAFrameOverWithItsLastByteUnlessItHoldsALead) {
  const std::vector<HandedOver> handed = HandedOverFrom(kFirst + kFirst + kSecond + kFirst);
  ASSERT_EQ(handed.size(), 4);
  for (const std::size_t frame : {0, 1, 3}) EXPECT_EQ(handed[frame].handedAt, handed[frame].tick) << frame;
  EXPECT_EQ(handed[2].tick, 48);
  EXPECT_EQ(handed[2].handedAt, 48 + 3);
}

// The 0x54 and 0xFF words can end the first four bytes of a frame that was cut after them, and begin the next
// frame: or end a frame that was sent whole, before four bytes that are all that came of the next one. Neither
// frame is handed over, and both readings keep the frames around them.
TEST(QzVq7Framer, HandsOverOnlyTheFramesThatEveryReadingOfTheBytesKeeps) {
  const std::string before = QzVq7Frame(6, {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C});
  const std::string cut = QzVq7Frame(2, {0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x1357, 0x2468}).substr(0, 4);
  const std::string next = QzVq7Frame(6, {0x0A0B, 0x0C0D, 0x0E0F, 0x1011, 0xFFFF, 0x1213});
  const std::string after = QzVq7Frame(2, {0x8000, 0x8100, 0x8200, 0x8300, 0x8400, 0x8500});
  const std::string sentWhole = cut + next.substr(0, 12);
  ASSERT_EQ(sentWhole.substr(14), "\xFF\xFF") << "the bytes read as a frame sent whole too";

  EXPECT_THAT(FramesIn(before + cut + next + after + after),
              ElementsAre(Payload(before), Payload(after), Payload(after)));
}

// With no lead and no 0xFF among the data bytes, only the first frame after the cut waits, for the one after it.
TEST(QzVq7Framer, ACutAmongOrdinaryFramesCostsOnlyItself) {
  std::vector<std::string> frames;
  for (std::uint16_t number = 1; number <= 6; ++number)
    frames.push_back(
        QzVq7Frame(6, {0x8000, 0x8000, static_cast<std::uint16_t>(0x8100 + number), 0x8000, 0x0190, 0x0191}));
  for (std::size_t lostAt = 0; lostAt < kQzVq7FrameOnTheWire; ++lostAt) {
    for (std::size_t lost = 1; lostAt + lost <= kQzVq7FrameOnTheWire && lost < kQzVq7FrameOnTheWire; ++lost) {
      const std::string cut = std::string(frames[2]).erase(lostAt, lost);
      const std::string stream = frames[0] + frames[1] + cut + frames[3] + frames[4] + frames[5];
      const std::vector<HandedOver> handed = HandedOverFrom(stream);
      ASSERT_EQ(handed.size(), 5) << "lost " << lost << " at " << lostAt;
      const platform::Tick afterCut = 2 * kQzVq7FrameOnTheWire + cut.size();
      const std::array<platform::Tick, 5> ends = {16, 32, afterCut + 16, afterCut + 32, afterCut + 48};
      for (std::size_t frame = 0; frame < handed.size(); ++frame) {
        EXPECT_EQ(handed[frame].frame, Payload(frames[frame < 2 ? frame : frame + 1]));
        EXPECT_EQ(handed[frame].tick, ends[frame]);
        EXPECT_EQ(handed[frame].handedAt, ends[frame == 2 ? 3 : frame]) << "lost " << lost << " at " << lostAt;
      }
    }
  }
}

// A silence settles what the bytes hold as if nothing followed them, and the next byte begins a frame.
TEST(QzVq7Framer, ASilenceHandsOverTheFramesOfTheBurstWithTheirOwnTicksAndDropsTheRest) {
  struct Burst {
    std::string bytes;
    std::vector<std::string> frames;
    std::vector<platform::Tick> ticks;
  };
  const std::string cut = kFirst.substr(0, 5);
  for (const auto& [bytes, frames, ticks] : {
           Burst{kSecond, {Payload(kSecond)}, {16}},
           {kFirst + kSecond, {Payload(kFirst), Payload(kSecond)}, {16, 32}},
           {kSecond + kSecond, {Payload(kSecond), Payload(kSecond)}, {16, 32}},
           {cut + kSecond, {Payload(kSecond)}, {21}},
           {kSecond + cut, {Payload(kSecond)}, {16}},
       }) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    QzVq7Framer framer;
    std::vector<InstrumentFrame> handed;
    platform::Tick read = 0;
    for (const char byte : bytes)
      if (auto some = framer.Push(static_cast<std::uint8_t>(byte), ++read))
        handed.insert(handed.end(), some->begin(), some->end());
    if (auto some = framer.EndBurst()) handed.insert(handed.end(), some->begin(), some->end());
    EXPECT_FALSE(framer.HoldsBytes());
    ASSERT_EQ(handed.size(), frames.size());
    for (std::size_t frame = 0; frame < handed.size(); ++frame) {
      EXPECT_EQ(handed[frame].bytes, frames[frame]);
      EXPECT_EQ(handed[frame].tick, ticks[frame]);
    }
    // What the burst left is gone: the next frame is found from its first byte.
    EXPECT_THAT(framer.Push('T', ++read), testing::Eq(std::nullopt));
  }
}

// Over metal a conductivity saturates, and its word's 0xFFFF with the next word's 0x54 or 0x74 reads as the end of
// one frame and the lead of another, four or eight bytes on: each reading needs one cut piece, for as long as the
// words stay.
TEST(QzVq7Framer, ASteadyStreamOfSaturatedWordsIsHandedOverWholeAtThePaceAndBackToBack) {
  for (const QzVq7Words& words : {QzVq7Words{0xFFFF, 0x5412, 0x8000, 0x8000, 0x0190, 0x0191},
                                  QzVq7Words{0xFFFF, 0x74C0, 0x8000, 0x8000, 0x0190, 0x0191},
                                  QzVq7Words{0x8000, 0x8000, 0xFFFF, 0x74FF, 0x0190, 0x0191}}) {
    const std::string frame = QzVq7Frame(6, words);
    for (const bool atThePace : {true, false}) {
      SCOPED_TRACE(testing::Message() << std::hex << words[0] << " " << words[1] << " " << words[2] << " " << words[3]
                                      << (atThePace ? " at the pace" : " back to back"));
      QzVq7Framer framer;
      std::vector<InstrumentFrame> handed;
      platform::Tick read = 0;
      const auto take = [&handed](const std::optional<QzVq7Frames>& some) {
        if (some) handed.insert(handed.end(), some->begin(), some->end());
      };
      for (int sent = 0; sent < 60; ++sent) {
        for (const char byte : frame) take(framer.Push(static_cast<std::uint8_t>(byte), ++read));
        if (atThePace) take(framer.EndBurst());
      }
      take(framer.EndBurst());
      ASSERT_EQ(handed.size(), 60);
      for (std::size_t sent = 0; sent < handed.size(); ++sent) {
        EXPECT_EQ(handed[sent].bytes, Payload(frame));
        EXPECT_EQ(handed[sent].tick, (sent + 1) * kQzVq7FrameOnTheWire);
      }
    }
  }
}

// A frame whose words give false frames, with a cut piece before them or with the next frame.
std::string AwkwardFrame(std::mt19937& random, int awkwardInThree) {
  constexpr std::array<std::uint16_t, 3> kAwkward = {0xFFFF, 0x54FF, 0x74FF};
  QzVq7Words words;
  for (std::uint16_t& word : words)
    word = static_cast<int>(random() % 3) < awkwardInThree ? kAwkward[random() % kAwkward.size()] : random();
  constexpr std::array<int, 4> kModes = {2, 3, 6, 7};
  return QzVq7Frame(kModes[random() % kModes.size()], words, random() % 2 == 0 ? 'T' : 't');
}

struct CutStream {
  int awkwardInThree;  // how many of three words are awkward
  std::size_t leastBetweenCuts;
  std::size_t mostBetweenCuts;
};

// Every run of lost bytes that leaves something of a frame is cut from frames of awkward words, in turn, with a few
// whole frames between cuts. At the instrument's pace each frame or cut piece is a burst of its own.
struct CutFrames {
  std::string stream;
  std::vector<std::size_t> bursts;  // where each ends
  std::vector<std::pair<std::string, platform::Tick>> whole;
  std::size_t cuts = 0;

  explicit CutFrames(const CutStream& kind) {
    std::mt19937 random(20261221);
    const auto send = [&](const std::string& bytes) {
      stream += bytes;
      bursts.push_back(stream.size());
    };
    while (cuts < 1000) {
      for (std::size_t lostAt = 0; lostAt < kQzVq7FrameOnTheWire; ++lostAt) {
        for (std::size_t lost = 1; lostAt + lost <= kQzVq7FrameOnTheWire && lost < kQzVq7FrameOnTheWire; ++lost) {
          const std::size_t between = kind.mostBetweenCuts - kind.leastBetweenCuts + 1;
          for (std::size_t frames = kind.leastBetweenCuts + random() % between; frames > 0; --frames) {
            const std::string frame = AwkwardFrame(random, kind.awkwardInThree);
            send(frame);
            whole.emplace_back(Payload(frame), stream.size());
          }
          send(AwkwardFrame(random, kind.awkwardInThree).erase(lostAt, lost));
          ++cuts;
        }
      }
    }
  }

  // Whole frames that were not handed over, and frames handed over that were not sent.
  std::pair<std::size_t, std::size_t> LostAndFalse(bool atThePace) const {
    QzVq7Framer framer;
    std::vector<InstrumentFrame> handed;
    const auto take = [&handed](const std::optional<QzVq7Frames>& some) {
      if (some) handed.insert(handed.end(), some->begin(), some->end());
    };
    auto burstEnd = bursts.begin();
    for (std::size_t read = 1; read <= stream.size(); ++read) {
      take(framer.Push(static_cast<std::uint8_t>(stream[read - 1]), static_cast<platform::Tick>(read)));
      if (read == *burstEnd && (atThePace || read == stream.size())) take(framer.EndBurst());
      if (read == *burstEnd) ++burstEnd;
    }
    std::size_t found = 0;
    std::size_t unsent = 0;
    auto next = whole.begin();
    for (const InstrumentFrame& frame : handed) {
      while (next != whole.end() && next->second < frame.tick) ++next;
      if (next != whole.end() && next->second == frame.tick && next->first == frame.bytes) {
        ++found;
      } else {
        ++unsent;
      }
    }
    return {whole.size() - found, unsent};
  }
};

TEST(QzVq7Framer, AtThePaceACutCostsOnlyTheFrameThatWasCutAndGivesNoFrameThatWasNotSent) {
  for (const CutStream& kind : {CutStream{1, 1, 3}, {1, 4, 11}, {3, 1, 3}, {3, 4, 11}}) {
    SCOPED_TRACE(testing::Message() << kind.awkwardInThree << " awkward words in three, cuts " << kind.leastBetweenCuts
                                    << " to " << kind.mostBetweenCuts << " frames apart");
    const auto [lost, unsent] = CutFrames(kind).LostAndFalse(true);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(unsent, 0);
  }
}

// Back to back the bytes alone decide: where they read two ways, the frames in which the readings differ are
// dropped rather than guessed at, as long as the bytes held stay within their bound.
TEST(QzVq7Framer, BackToBackACutAmongFewAwkwardWordsCostsLittleAndGivesNoFrameThatWasNotSent) {
  const CutFrames frames(CutStream{1, 4, 11});
  const auto [lost, unsent] = frames.LostAndFalse(false);
  EXPECT_EQ(unsent, 0);
  EXPECT_LE(lost, frames.cuts / 5);
}

}  // namespace
}  // namespace kuv
