#include <numeric>
#include <random>

#include "acquisition/qzvq7/frame.h"
#include "bench/instruments/qzvq7.h"

namespace kuv {
namespace {

using bench::QzVq7Frame;
using testing::ElementsAre;
using testing::FloatNear;

const std::string kFirst = QzVq7Frame(6, {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C});
const std::string kSecond = QzVq7Frame(2, {0xFFFF, 0x54FF, 0xFFFF, 0x000D, 0x1113, 0xFFFF}, 't');

std::string Payload(const std::string& frame) { return frame.substr(0, kQzVq7FrameLength); }

// The clock of the framer is the number of bytes pushed so far, so that a frame's tick tells which byte ended it.
platform::Tick gBytesPushed = 0;
platform::Tick BytesPushed() { return gBytesPushed; }

struct HandedOver {
  std::string frame;
  platform::Tick tick;      // the number of the byte that ended it, from 1
  platform::Tick handedAt;  // the number of the byte that handed it over
};

std::vector<HandedOver> HandedOverFrom(std::string_view stream) {
  QzVq7Framer framer(BytesPushed);
  std::vector<HandedOver> handed;
  gBytesPushed = 0;
  for (const char byte : stream) {
    ++gBytesPushed;
    if (const auto frames = framer.Push(static_cast<std::uint8_t>(byte)))
      for (const InstrumentFrame& frame : *frames) handed.push_back({frame.bytes, frame.tick, gBytesPushed});
  }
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

struct WordsAndCuts {
  int awkwardInThree;  // how many of three words are awkward
  std::size_t leastBetweenCuts;
};

// A frame whose words give false frames, with a cut piece before them or with the next frame.
std::string AwkwardFrame(std::mt19937& random, int awkwardInThree) {
  constexpr std::array<std::uint16_t, 7> kAwkward = {0xFFFF, 0x54FF, 0x74FF, 0xFF54, 0xFF74, 0x5406, 0x7402};
  QzVq7Words words;
  for (std::uint16_t& word : words)
    word = static_cast<int>(random() % 3) < awkwardInThree ? kAwkward[random() % kAwkward.size()] : random();
  constexpr std::array<int, 4> kModes = {2, 3, 6, 7};
  return QzVq7Frame(kModes[random() % kModes.size()], words, random() % 2 == 0 ? 'T' : 't');
}

// Every run of lost bytes that leaves something of a frame is cut from frames of awkward words, in turn, with a few
// whole frames between cuts. Where the bytes read two ways, the frames in which the readings differ are lost.
TEST(QzVq7Framer, AfterEveryCutHandsOverNoFrameThatWasNotSentAndLosesLittle) {
  struct Sent {
    std::string frame;
    platform::Tick tick;
    std::size_t cutsBefore;
  };
  for (const auto [awkwardInThree, leastBetweenCuts] : {WordsAndCuts{1, 4}, {3, 4}, {1, 2}}) {
    SCOPED_TRACE(testing::Message() << awkwardInThree << " awkward words in three, " << leastBetweenCuts
                                    << " frames or more between cuts");
    std::mt19937 random(20261221);
    std::vector<Sent> whole;
    std::string stream;
    std::size_t cuts = 0;
    const auto send = [&](const std::string& frame) {
      stream += frame;
      whole.push_back({Payload(frame), static_cast<platform::Tick>(stream.size()), cuts});
    };
    while (cuts < 3000) {
      for (std::size_t lostAt = 0; lostAt < kQzVq7FrameOnTheWire; ++lostAt) {
        for (std::size_t lost = 1; lostAt + lost <= kQzVq7FrameOnTheWire && lost < kQzVq7FrameOnTheWire; ++lost) {
          for (std::size_t frames = leastBetweenCuts + random() % 8; frames > 0; --frames)
            send(AwkwardFrame(random, awkwardInThree));
          stream += AwkwardFrame(random, awkwardInThree).erase(lostAt, lost);
          ++cuts;
        }
      }
    }
    constexpr int kLastFrames = 3;  // which may still be held when the bytes end
    for (int frame = 0; frame < kLastFrames; ++frame) send(AwkwardFrame(random, awkwardInThree));

    std::vector<std::size_t> lostAfterCut(cuts + 1);
    auto next = whole.begin();
    for (const HandedOver& handed : HandedOverFrom(stream)) {
      while (next != whole.end() && next->tick < handed.tick) ++lostAfterCut[next++->cutsBefore];
      ASSERT_TRUE(next != whole.end() && next->tick == handed.tick && next->frame == handed.frame)
          << "a frame that was not sent, ended by byte " << handed.tick;
      ++next;
    }
    while (next < whole.end() - kLastFrames) ++lostAfterCut[next++->cutsBefore];
    EXPECT_EQ(lostAfterCut[0], 0);
    EXPECT_LE(std::accumulate(lostAfterCut.begin(), lostAfterCut.end(), std::size_t{0}), cuts / 2);
  }
}

TEST(QzVq7Decoder, ScalesEachWordAndAppliesTheFactorsOfItsPairAndOrientation) {
  const std::array<std::uint16_t, 6> words = {0x0000, 0xFFFF, 0x8100, 0x9000, 0, 0};  // -1280, 1279.96, 10, 160
  const QzVq7Factors factors = {1, 2, 0.1F, 0.2F, 0.3F, 0.4F};
  const auto near = [](float value) { return FloatNear(value, 1e-4F); };

  const QzVq7Values vertical = DecodeQzVq7(QzVq7Frame(6, words), factors, true);
  EXPECT_THAT(vertical.slots.value, ElementsAre(11, 0, near(4.51104F), 0, -1278, 0, near(9.02180F), 0));

  const QzVq7Values horizontal = DecodeQzVq7(QzVq7Frame(2, words), factors, true);
  EXPECT_THAT(horizontal.shown, ElementsAre(11, near(4.31104F), -1278, near(8.82180F)));
  EXPECT_THAT(horizontal.slots.present, ElementsAre(0, 1, 0, 1, 0, 1, 0, 1));

  EXPECT_THAT(DecodeQzVq7(QzVq7Frame(6, words), factors, false).slots.present, ElementsAre(1, 0, 1, 0, 0, 0, 0, 0));
}

TEST(QzVq7Decoder, MarkerFlagsMarkAFrameWithoutTurningIt) {
  struct Case {
    int mode;
    bool vertical, marked;
  };
  for (const auto [mode, vertical, marked] : {Case{2, false, false},
                                              {6, true, false},
                                              {3, false, true},
                                              {0x12, false, true},
                                              {0x0E, true, true},
                                              {0x1A, false, true}}) {
    const QzVq7Values values = DecodeQzVq7(QzVq7Frame(mode, {}), {}, true);
    EXPECT_EQ(std::pair(values.vertical, values.marked), std::pair(vertical, marked)) << "mode " << mode;
  }
}

}  // namespace
}  // namespace kuv
