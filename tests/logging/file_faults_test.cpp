/*
 * Runs the logger on a bench device while its file calls fail, stall or are cut off by a kill, and
 * compares what the operator sees with what the data file holds. Faults are set through the rig's
 * Ask and stay until they are used up or mended, so each test first brings the logger to the state
 * it needs. The parameterized test repeats one short survey, failing a later file call each time.
 */
#include <csignal>

#include "bench/instruments/qzvq7.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

int FileCalls(Rig& rig, const std::string& kind) { return std::stoi(rig.Ask({"file-calls", kind}).at(0)); }

// Asks for more than 500 pixels of pure green, so that a few stray ones don't count.
bool IsGreenAnywhere(const Picture& panel) { return std::ranges::count(panel.pixels, platform::Rgb(0, 255, 0)) > 500; }

TEST(FileFaults, AFullCardStopsLoggingOnceAndGoRecordsAgainWhenThereIsRoom) {
  Rig rig({.settings = EveryFrame});
  rig.StartLogging();
  rig.FromInstrument(kFrame + kFrame);
  EXPECT_TRUE(IsGreenAnywhere(rig.Look()));

  // Fails writes from the next one on, a thousand of them, which lasts until mend-files.
  rig.Ask({"fail-files", "write", "1", "1000", "short"});
  rig.FromInstrument(kFrame + kFrame + kFrame);
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"FILE ERROR", "Cannot write data file", "StB", "1.00"}));
  EXPECT_FALSE(IsGreenAnywhere(rig.Look()));
  rig.Keys("Return");
  EXPECT_FALSE(rig.Sees("FILE ERROR"));
  // With the card still full, G brings the message back and leaves the logger in StB.
  rig.Keys("G");
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"FILE ERROR", "StB"}));

  rig.Ask({"mend-files"});
  rig.Keys("Return G");
  rig.FromInstrument(kFrame);
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"Log", "2.00"}));
  // Two frames before the fault and one after it make three. The frames that failed moved no
  // station either: the display goes from 1.00 to 2.00.
  EXPECT_THAT(rig.RecordsOf("T"), SizeIs(3));
  EXPECT_THAT(rig.Events(), ElementsAre("$STARTED0", "$STARTED0"));
}

TEST(FileFaults, RecordsAreSyncedUnaskedAndAFailedSyncStopsLogging) {
  Rig rig({.settings = EveryFrame});
  rig.StartLogging();
  // No key is pressed here, so a sync that is counted was the program's own doing.
  ASSERT_TRUE(Eventually([&] { return FileCalls(rig, "sync") > 0; }));
  rig.Ask({"fail-files", "sync", "1", "1"});
  rig.FromInstrument(kFrame);
  rig.WaitFor("Cannot write data file");
  EXPECT_TRUE(rig.Sees("StB"));
}

TEST(FileFaults, ASyncThatNeverEndsHoldsUpNoReadingAndNoPause) {
  Rig rig({.settings = EveryFrame, .preparations = {{"slow-sync", "3600000"}}});
  rig.StartLogging();
  // The sync is counted when it begins, or this wait could not end. What follows therefore runs
  // beside an unfinished sync.
  ASSERT_TRUE(Eventually([&] { return FileCalls(rig, "sync") > 0; }));
  rig.FromInstrument(kFrame);
  rig.Keys("Return G");
  rig.FromInstrument(kFrame);
  EXPECT_THAT(rig.RecordsOf("T"), SizeIs(2));
}

// Takes the steps of a short survey as far as the program lets it. True when the operator was told of trouble.
bool WalkDespiteFaults(Rig& rig) {
  bool told = false;
  const auto goesOn = [&] {
    told = told || rig.Sees("FILE ERROR");
    return !told;
  };
  for (const char* keys : {"F", "Return", "G", "", "", "Return", "Q", "Return", "X", "Return"}) {
    // An empty entry stands for a frame from the instrument, so the walk records two readings.
    if (*keys == '\0') rig.FromInstrument(kFrame);
    rig.Keys(keys);
    if (!goesOn()) break;
  }
  return told;
}

class EveryFileCall : public testing::TestWithParam<const char*> {};

// The faultless walk gives the files to compare with. Each later walk fails one call, the first,
// then the second and so on, until a walk ends before reaching the call that was to fail.
TEST_P(EveryFileCall, CanFailWithoutARecordBeingLostInSilence) {
  Rig faultless({.settings = EveryFrame});
  faultless.Keys("L");
  const auto configPath = [](const Rig& rig) { return rig.device.Storage() / "ORBINI/NQZVQ7CX.INI"; };
  const std::string oldConfig = ReadFile(configPath(faultless));
  ASSERT_FALSE(WalkDespiteFaults(faultless));
  const std::string wholeFile = faultless.DataFile();
  const std::string newConfig = ReadFile(configPath(faultless));
  ASSERT_NE(oldConfig, newConfig);

  for (int call = 1;; ++call) {
    SCOPED_TRACE("call " + std::to_string(call));
    Rig rig({.settings = EveryFrame});
    rig.Keys("L");
    rig.Ask({"fail-files", "", std::to_string(call), "1", GetParam()});
    const bool told = WalkDespiteFaults(rig);
    // The settings are either wholly the old ones or wholly the new: a half-written file matches
    // neither.
    EXPECT_THAT(ReadFile(configPath(rig)), AnyOf(oldConfig, newConfig));
    EXPECT_FALSE(rig.Sees("Log"));
    const std::string file = rig.device.DataFiles().empty() ? "" : rig.DataFile();
    // Once told, the operator may be left with the beginning of the whole file, or with both
    // readings. Untold, the file must equal the faultless one byte for byte.
    EXPECT_TRUE(told ? wholeFile.starts_with(file) || rig.RecordsOf("T").size() == 2 : file == wholeFile);
    if (FileCalls(rig, "failed") > 0) continue;
    // Guards against a sweep that ends early because the faults never reach the program.
    EXPECT_GT(call, 30);
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(FileFaults, EveryFileCall, testing::Values("outright", "short"),
                         [](const auto& fault) { return fault.param; });

TEST(FileFaults, AKilledLoggerLeavesEveryHandledReadingAndStartsAgain) {
  Rig rig({.settings = EveryFrame});
  rig.StartLogging();
  std::string frames;
  for (int frame = 0; frame < 200; ++frame) frames += kFrame;
  rig.FromInstrument(frames);
  // The second batch is sent without waiting, so the kill may strike amid it. Only the first 200
  // readings are certain to be recorded.
  rig.device.instrument.Send(frames);
  rig.Logger().Signal(SIGKILL);
  rig.WaitForExit();
  EXPECT_GE(rig.RecordsOf("T").size(), 200);

  Operator next(rig.program, rig.device, {{"clock-rate", "0"}});
  next.Keys("L F Return G");
  rig.device.instrument.Send(kFrame);
  next.Settle();
  // One record, not 201, because the restarted logger writes to a new file.
  EXPECT_THAT(rig.RecordsOf("T"), SizeIs(1));
}

}  // namespace
}  // namespace kuv
