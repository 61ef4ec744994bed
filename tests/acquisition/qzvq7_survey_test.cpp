/*
 * Runs the whole survey program on a test rig: bytes go in at the instrument's port, and the
 * checks read the data file, the screen, the beeps and the echo on the output port. The rig's
 * clock moves when a test advances it, so a record's tick can be predicted exactly. A test first
 * brings the program to logging or standby, then sends frames, since what is recorded depends on
 * the state in which a frame came. Several tests send frames that the reader must hold back for a
 * while, to check that holding loses nothing and reorders nothing.
 */
#include <termios.h>

#include <chrono>
#include <thread>

#include "acquisition/qzvq7/frame.h"
#include "bench/instruments/qzvq7.h"
#include "core/feed_framer.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// The number goes into the third word, which the decoder scales into the first value shown, so a
// test can follow it on the screen as well as in the file.
std::string Numbered(int mode, std::uint16_t number) { return QzVq7Frame(mode, {0, 0, number, 0, 0, 0}); }
// A record keeps the 14 bytes before the end mark and adds a tick. The default tick is the one at
// which logging starts, so it fits tests that never advance the clock; after an advance, pass
// rig.Now() or the worked-out tick.
std::string RecordOf(const std::string& frame, platform::Tick tick = 1000051) {
  return Stamped(frame.substr(0, 14), tick);
}

// Its 0x54 may lead a frame that follows four bytes of one that was cut, so its reader holds it until the next frame
// begins or the burst ends.
std::string Held(std::uint16_t number) { return QzVq7Frame(kVertical, {0xFFFF, 0x5400, number, 0, 0, 0}); }

// Returns once the reader has taken the bytes in, and before the silence after them has ended their burst.
void SendWithoutSilence(Rig& rig, const std::string& bytes) {
  rig.device.instrument.Send(bytes);
  ASSERT_TRUE(Eventually([&rig] { return rig.device.instrument.Unread() == 0; }));
}

// Drops the ticks, for a test that cares which frames were recorded and not when.
std::vector<std::string> FramesOf(const Records& records) {
  std::vector<std::string> frames;
  for (const std::string& record : records) frames.push_back(record.substr(0, kQzVq7FrameLength));
  return frames;
}

TEST(QzVq7Survey, WritesTheWholeFileByteForByteInAnyLocale) {
  Rig rig({.settings = [](Settings& s) { s.dataOutput = s.tagData = true; }, .environment = GermanLocale()});
  rig.StartLogging();
  EXPECT_EQ(rig.device.instrument.Speed(), B19200);
  // The words hold bytes that a serial line in text mode would change or act on: line feed and
  // carriage return, 0x11 and 0x13 (flow control), zero, 0x7F, 0x03 and 0x1A. They reach the file
  // unchanged only if the port is set to raw bytes.
  const std::string awkward = QzVq7Frame(kVertical, {0xFFFF, 0x0A0D, 0x1113, 0x0000, 0x7F03, 0x1AFF});
  const std::string plain = QzVq7Frame(kHorizontal, {0x8000, 0x8000, 0x8140, 0x8000, 0, 0}, 't');
  // With these settings one frame in four is recorded, so the three numbered ones must leave no
  // record. Four frames at 47 ms make the 188 ms: the ticks are 1000051 + 188 = 1000239 and
  // 1000239 + 188 = 1000427.
  for (const std::string& due : {awkward, plain}) {
    rig.Advance(188);
    rig.FromInstrument(Numbered(kVertical, 1) + Numbered(kVertical, 2) + Numbered(kVertical, 3) + due);
  }
  // The file name agrees with the date in the Z record, month 12, day 21, hour 14, and then a
  // letter. The 12.50 is the horizontal frame's 0x8140: 320 * 10 / 256.
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"Log", "F:122114A", "H", "Mode:V", "12.50", "1.00"}));
  rig.Keys("Return Q Return");
  rig.EndRun();

  const Records zeroFactors = {"O1     0.000      0.000   ", "O2     0.000      0.000   ",
                               "O3     0.000      0.000   ", "O4     0.000      0.000   ",
                               "O5     0.000      0.000   ", "O6     0.000      0.000   "};
  Records expected = {"KUVQZW  W327GRD00002  3   ", "Hq122114A    0.200        ", "G   0.00   0.00 3 010     "};
  expected.insert(expected.end(), zeroFactors.begin(), zeroFactors.end());
  // The keys after the pause begin a second line, so L, B, A, Z and the time record come again:
  // the position goes from 0.00 to 1.00 and the direction from 1.000 to -1.000. No time passes in
  // between, so the second set bears the tick of the pause. Numbers keep their decimal point under
  // the German locale.
  expected.insert(
      expected.end(),
      {"L0                        ", "B       0.00              ", "AS            1.000       ",
       "Z21122026 14:05:00        ", "*14:05:00.051      1000051", "X$STARTED0         1000051",
       RecordOf(awkward, 1000239), RecordOf(plain, 1000427), "X$PAUSED           1000427", "L1.00                     ",
       "B       1.00              ", "AN           -1.000       ", "Z21122026 14:05:00        ",
       "*14:05:00.427      1000427", "X$F      0         1000427", "X$P      0         1000427"});
  EXPECT_EQ(rig.DataRecords(), expected);
  EXPECT_EQ(rig.device.DataFiles().back(), rig.device.Storage() / "My Documents/DATAKUVQZVQ7/122114A.QZW");
  EXPECT_EQ(rig.device.output.Receive(),
            "V -1109.26   -36.89  1279.96    -8.50\r\nH    12.50     0.00     0.00     0.00\r\n");
}

TEST(QzVq7Survey, RecordsABurstOnceAndInOrderWhileTheOutputPeerStalls) {
  Rig rig({.settings = [](Settings& s) {
    EveryFrame(s);
    s.dataOutput = true;
    s.qzVq7Model = QzVq7Model::ONE_PAIR;
  }});
  rig.StartLogging();
  std::string burst;
  Records expected;
  // The clock stands still during the burst, so all 5000 records bear the same tick, and the
  // number in each frame is what shows a lost, doubled or misplaced one.
  for (std::uint16_t number = 0; number < 5000; ++number) {
    burst += Numbered(kVertical, number);
    expected.push_back(RecordOf(Numbered(kVertical, number)));
  }
  rig.FromInstrument(burst);
  EXPECT_EQ(rig.RecordsOf("T"), expected);

  std::string lines = rig.device.output.Receive();
  // Reading has made room at the peer, so a further frame lets output resume. What comes then must
  // still join the earlier bytes at a line boundary.
  rig.FromInstrument(Numbered(kVertical, 0));
  lines += rig.device.output.Receive();
  EXPECT_LT(lines.size(), 5000 * 20) << "the peer has not stalled";
  // Looks for a line end at offsets 18, 38, 58 and so on. The bound also catches a cut last line:
  // with 50 bytes, offset 58 is tried too, lies past the end and fails the test.
  for (std::size_t end = 18; end < lines.size() + 18; end += 20) ASSERT_EQ(lines.substr(end, 2), "\r\n");
}

TEST(QzVq7Survey, OutsideLoggingEchoesAtThePaceOfTheReadings) {
  Rig rig({.settings = [](Settings& s) { s.dataOutput = true; }});
  rig.Keys("L");
  for (int frame = 0; frame < 9; ++frame) rig.FromInstrument(Numbered(kVertical, 0));
  // Nine frames give two lines: one for every four frames, and the ninth is left over.
  EXPECT_THAT(rig.device.output.Receive(), SizeIs(2 * 38));
}

TEST(QzVq7Survey, WheelModeRecordsEveryFrameAndBeepsAtEveryFifth) {
  Rig rig({.settings = [](Settings& s) { s.surveyMode = SurveyMode::WHEEL; }});
  rig.StartLogging();
  for (int frame = 0; frame < 11; ++frame) rig.FromInstrument(Numbered(kVertical, 0));
  EXPECT_THAT(rig.RecordsOf("T"), SizeIs(11));
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"W", "2.00"}));
  EXPECT_EQ(rig.Beeps(), 2);
}

TEST(QzVq7Survey, ManualModeTakesOneReadingPerPressAndTwoPerStation) {
  Rig rig({.settings = [](Settings& s) {
    Manual(s, 1);
    s.dipoleMode = DipoleMode::BOTH;
  }});
  rig.StartLogging();
  const auto press = [&rig](int mode, std::uint16_t number) {
    // The first frame has the button up, so the second is a new press. The third still has it down
    // and must not count as another, which is why 99 appears in no record.
    rig.FromInstrument(Numbered(kVertical, 0) + Numbered(mode, number) + Numbered(mode, 99));
  };
  press(kVerticalPressed, 1);
  press(kHorizontalPressed, 2);
  press(kVerticalPressed, 3);
  rig.Keys("Return Q Return G");  // the new line must not begin with the old station's second reading
  press(kVerticalPressed, 4);
  // The second reading of a station is recorded with a '2' in place of the frame's lead byte.
  // Press 3 therefore begins a new station with a 'T', and so does press 4, although press 3 left
  // its station half done.
  EXPECT_THAT(
      rig.RecordsOf("T2"),
      ElementsAre(RecordOf(Numbered(kVerticalPressed, 1)), RecordOf("2" + Numbered(kHorizontalPressed, 2).substr(1)),
                  RecordOf(Numbered(kVerticalPressed, 3)), RecordOf(Numbered(kVerticalPressed, 4))));
}

TEST(QzVq7Survey, AnAverageKeepsTheTriggerFramesModeAndTruncatesTheMeans) {
  Rig rig({.settings = [](Settings& s) { Manual(s, 3); }});
  rig.StartLogging();
  // The mean is (0x8100 + 0x8200 + 0x8302) / 3 = 33280.67. The file gets it truncated, 33280 or
  // 0x8200, while the screen shows the untruncated 512.67 * 10 / 256 = 20.03; from the truncated
  // word it would be 20.00.
  rig.FromInstrument(Numbered(kVerticalPressed, 0x8100) + Numbered(kVertical, 0x8200));
  EXPECT_TRUE(rig.Sees("Sample 2   of 3"));
  rig.FromInstrument(Numbered(kHorizontal, 0x8302));
  EXPECT_TRUE(rig.Sees("20.03"));
  rig.FromInstrument(Numbered(kVertical, 0));
  EXPECT_THAT(rig.RecordsOf("T"), ElementsAre(RecordOf(Numbered(kVerticalPressed, 0x8200))));
}

TEST(QzVq7Survey, AnUnfinishedAverageLeavesNoTraceInTheSettingsOrTheNextRun) {
  Rig rig({.settings = [](Settings& s) { Manual(s, 2); }});
  rig.StartLogging();
  rig.FromInstrument(Numbered(kVerticalPressed, 1000));
  rig.Keys("Return O Return");  // removing the calibration saves the settings
  EXPECT_TRUE(rig.Sees("M"));
  EXPECT_EQ(rig.SavedSettings().surveyMode, SurveyMode::MANUAL);
  rig.EndRun();

  rig.StartLogging();
  // Neither frame is a press. If the sample of 1000 had survived from the first run, one of these
  // would complete its average and a record would appear.
  rig.FromInstrument(Numbered(kVertical, 1) + Numbered(kVertical, 1));
  EXPECT_THAT(rig.RecordsOf("T"), IsEmpty());
  rig.FromInstrument(Numbered(kVerticalPressed, 10) + Numbered(kVertical, 20));
  // The mean of 10 and 20 is 15. The tick comes from the rig, because the default belongs to the
  // start of the first run.
  EXPECT_THAT(rig.RecordsOf("T"), ElementsAre(RecordOf(Numbered(kVerticalPressed, 15), rig.Now())));
}

TEST(QzVq7Survey, AHeldSoftMarkerKeyMarksFramesAndAnyOtherKeyPauses) {
  for (const auto& [mode, key] : {std::pair(SoftMarkerMode::NUMERIC_KEY, "5"), {SoftMarkerMode::ARROW_KEY, "Up"}}) {
    Rig rig({.settings = [marker = mode](Settings& s) {
      EveryFrame(s);
      s.softMarker = marker;
      s.pauseKey = PauseKey::ANY_KEY;
    }});
    rig.StartLogging();
    rig.Hold(key);
    rig.FromInstrument(Numbered(kVertical, 1));
    EXPECT_TRUE(rig.Sees("M"));
    rig.Release(key);
    rig.FromInstrument(Numbered(kVertical, 2));
    rig.Keys("F5");
    rig.FromInstrument(Numbered(kVertical, 3));
    // The held key adds 0x08 to the mode, so a vertical 0x06 is written as 0x0E. Once released,
    // the key leaves no mark on the next frame, and the third frame comes after F5 has paused the
    // run.
    EXPECT_THAT(rig.RecordsOf("T"), ElementsAre(RecordOf(Numbered(0x0E, 1)), RecordOf(Numbered(kVertical, 2))));
  }
}

TEST(QzVq7Survey, TheExternalMarkerLineMarksFramesFromItsOwnPortOrTheInstruments) {
  for (const int comNumber : {1, 4}) {
    Rig rig({.settings = [comNumber](Settings& s) {
      EveryFrame(s);
      s.extMarkerPort = comNumber;
    }});
    rig.StartLogging();
    const std::string port = (comNumber == 1 ? rig.device.instrument : rig.device.marker).Path();
    for (const auto& [lines, mode] : {std::pair("16", 0x12), {"0", 0x02}}) {
      rig.Ask({"modem-lines", port, lines});
      // The program notices a change of the lines in its own time, so each try sends a fresh frame
      // and looks at the mode byte of the newest record alone. Earlier tries may have left records
      // with the old mode.
      EXPECT_TRUE(Eventually([&rig, wanted = mode] {
        rig.FromInstrument(Numbered(kHorizontal, 0));
        return rig.RecordsOf("T").back()[1] == wanted;
      }));
    }
  }
}

TEST(QzVq7Survey, ASteadyStreamOfSaturatedWordsIsRecordedWholeAtThePaceAndBackToBack) {
  for (const bool atThePace : {true, false}) {
    SCOPED_TRACE(atThePace ? "at the pace" : "back to back");
    Rig rig({.settings = [](Settings& s) {
      EveryFrame(s);
      s.dataOutput = true;
    }});
    rig.StartLogging();
    std::string stream;
    for (std::uint16_t number = 1; number <= 60; ++number) {
      if (atThePace) {
        rig.Advance(47);
        rig.FromInstrument(Held(number));
      } else {
        stream += Held(number);
      }
    }
    if (!atThePace) rig.FromInstrument(stream);
    EXPECT_THAT(rig.RecordsOf("T"), SizeIs(60));
    // No other event may appear: a frame held back must not pass for a broken connection.
    EXPECT_THAT(rig.Events(), ElementsAre("$STARTED0"));
    EXPECT_EQ(rig.device.output.Receive().size(), 60 * 38);
  }
}

// The bench's field has metal in it, and some of its frames hold a lead among their words.
TEST(QzVq7Survey, ASurveyAtThePaceRecordsAndEchoesEveryFrame) {
  Rig rig({.settings = [](Settings& s) {
    EveryFrame(s);
    s.dataOutput = true;
  }});
  rig.StartLogging();
  const std::unique_ptr<Simulator> instrument = SimulateQzVq7();
  Records expected;
  int held = 0;
  for (int frame = 0; frame < 300; ++frame) {
    rig.Advance(47);
    // The simulator's time advances 0.047 s a frame, in step with the 47 ms of the rig's clock.
    const std::string sent = instrument->Emit(frame * 0.047);
    // Counts frames with a 'T' or 't' after the first byte. Without at least one, the test would
    // pass and prove nothing about held frames.
    held += sent.find_first_of("Tt", 1) < kQzVq7FrameLength;
    rig.FromInstrument(sent);
    expected.push_back(RecordOf(sent, rig.Now()));
  }
  rig.Keys("Return");
  EXPECT_EQ(rig.RecordsOf("T"), expected);
  EXPECT_EQ(rig.device.output.Receive().size(), 300 * 38);
  EXPECT_GT(held, 0) << "no frame of the walk was held";
}

// A frame whose last byte came while the run recorded is in the file before the record that ends the recording.
TEST(QzVq7Survey, AFrameThatTheReaderStillHoldsIsRecordedBeforeThePause) {
  Rig rig({.settings = [](Settings& s) { EveryFrame(s); }});
  rig.StartLogging();
  SendWithoutSilence(rig, Held(1));
  rig.Keys("Return");
  const Records records = rig.RecordsOf("TX");
  ASSERT_THAT(records, SizeIs(3));
  EXPECT_EQ(records[1], RecordOf(Held(1)));
  EXPECT_TRUE(records[2].starts_with("X$PAUSED")) << records[2];
}

TEST(QzVq7Survey, AFrameThatCameInStandByIsNotRecordedAfterGo) {
  Rig rig({.settings = [](Settings& s) { EveryFrame(s); }});
  rig.OpenFile();
  // The frame is still in the reader when G is pressed and comes out after it, so the program has
  // to go by when the bytes came and not by when the frame was handed over.
  SendWithoutSilence(rig, Held(1));
  rig.Keys("G");
  rig.FromInstrument(Held(2));
  EXPECT_THAT(FramesOf(rig.RecordsOf("T")), ElementsAre(Held(2).substr(0, kQzVq7FrameLength)));
}

TEST(QzVq7Survey, AFrameBeforeASilenceIsRecordedBeforeTheBreakAndTheEnd) {
  Rig rig({.settings = [](Settings& s) { EveryFrame(s); }});
  rig.StartLogging();
  rig.FromInstrument(Held(1));
  rig.Advance(13000, 500);
  const Records records = rig.RecordsOf("TX");
  ASSERT_THAT(records, SizeIs(testing::Ge(4)));
  EXPECT_EQ(records[1], RecordOf(Held(1)));
  EXPECT_TRUE(records[2].starts_with("X$CONN BREAK")) << records[2];
  EXPECT_TRUE(records[3].starts_with("X$CONN END")) << records[3];
}

// A USB serial adapter may deliver a frame in two chunks, 16 ms apart.
TEST(QzVq7Survey, AFrameInTwoChunksIsRecordedWhole) {
  Rig rig({.settings = [](Settings& s) { EveryFrame(s); }});
  rig.StartLogging();
  int whole = 0;
  for (std::uint16_t number = 1; number <= 10; ++number) {
    const std::string frame = Numbered(kVertical, number);
    const auto sent = std::chrono::steady_clock::now();
    rig.device.instrument.Send(frame.substr(0, 7));
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    rig.device.instrument.Send(frame.substr(7));
    // On a busy host the gap may outlast the end of a burst, and then the frame is rightly lost.
    if (std::chrono::steady_clock::now() - sent < std::chrono::milliseconds(kBurstEndsMs - 4)) ++whole;
    rig.FromInstrument("");
  }
  // At least, not exactly: a frame whose gap was measured as too long is not counted in whole, yet
  // may have been recorded. The second check keeps a slow host from passing with nothing tested.
  EXPECT_GE(rig.RecordsOf("T").size(), whole);
  EXPECT_GT(whole, 0);
}

// At the pace each frame, and each piece of one that lost bytes, is a burst of its own.
TEST(QzVq7Survey, AtThePaceACutAmongSaturatedWordsCostsOnlyTheFrameThatWasCut) {
  Rig rig({.settings = [](Settings& s) { EveryFrame(s); }});
  rig.StartLogging();
  Records expected;
  for (std::uint16_t number = 1; number <= 300; ++number) {
    rig.Advance(47);
    const std::string frame = Held(number);
    if (number % 5 == 0) {
      // Every fifth frame loses a run of bytes that starts at 0, 5 or 10. Number 5 loses 6 bytes
      // from byte 5; number 10 asks for 11 from byte 10, and erase stops at the end after 6. At
      // least two bytes always remain, so a damaged burst is really sent.
      rig.FromInstrument(std::string(frame).erase(number % 15, 1 + number % 14));
    } else {
      rig.FromInstrument(frame);
      expected.push_back(RecordOf(frame, rig.Now()));
    }
  }
  EXPECT_EQ(rig.RecordsOf("T"), expected);
}

}  // namespace
}  // namespace kuv
