/*
 * Loads and saves the configuration file in scratch storage and checks the global settings and the
 * lines written back. The fixture loads once with no file there, which makes the program write its
 * defaults, and SetUp then keeps those lines as the pattern. A typical test changes a line or two
 * of the pattern, loads the result, and looks at gSettings or at what a save makes of it.
 * BrokenCalls stands in for the system's file calls to make a save fail at a chosen step.
 */
#include "core/config_file.h"

#include <fstream>

#include "bench/programs.h"
#include "core/map_style.h"
#include "core/plot_setup.h"
#include "core/run_state.h"
#include "platform/device.h"
#include "platform/file_calls.h"
#include "support/fixtures.h"

namespace kuv {
namespace {

using Lines = std::vector<std::string>;

class ConfigFile : public ModelTest {
 protected:
  // The members are initialised before this body runs, so `path` is ready, but `defaults` can be
  // filled only afterwards, in SetUp.
  ConfigFile() { AccessConfigFile(ConfigAccess::LOAD); }

  // Takes the last character off each line, as the program ends its lines with CR LF and getline
  // removes just the LF. It suits files that the program saved; a file with plain line feeds would
  // lose its last digits here.
  static Lines LinesOf(const std::filesystem::path& file) {
    Lines lines;
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) lines.push_back(line.substr(0, line.size() - 1));
    return lines;
  }

  // The inner block closes the stream, so the whole text is on disk before the load reads it.
  void Load(const Lines& lines, const char* lineEnd = "\r\n") const {
    {
      std::ofstream text(path);
      for (const std::string& line : lines) text << line << lineEnd;
    }
    BecomeModel({});
    AccessConfigFile(ConfigAccess::LOAD);
  }

  // Lines count from 1.
  Lines With(int number, const std::string& text) const {
    // Works on a copy, so `defaults` stays as the program wrote it. A number outside the file
    // makes at() throw.
    Lines lines = defaults;
    lines.at(number - 1) = text;
    return lines;
  }

  const std::filesystem::path path = platform::StoragePath("\\ORBINI\\NQZVQ7CX.INI");
  Lines defaults;

  void SetUp() override { defaults = LinesOf(path); }
};

TEST_F(ConfigFile, DerivesTheDependentSettingsWhenThereWasNoFile) {
  EXPECT_EQ(gSettings.stationIncrement, 1);
  EXPECT_EQ(gSettings.gpsDisplayIntervalMs, 910);
  EXPECT_EQ(gSettings.mapEdgeMargin, 69);  // 15% of 461
  EXPECT_EQ(gSettings.mapReanchorDistance, 89);
  EXPECT_EQ(gMapStyle.cursorSpan, 19);
  // Pixels for each unit shown: the curve is 461 wide and the range runs from 0 to 500, so 461 /
  // 500 = 0.922. The speed bar likewise has 461 / 10 = 46.1.
  EXPECT_FLOAT_EQ(gPlotSetup.profileGain, 0.922F);
  EXPECT_FLOAT_EQ(gPlotSetup.speedBarGain, 46.1F);
  EXPECT_EQ(gInstrumentLink.framesPerReading, 4);
}

// A reader that cut the last character of each line without looking would make 25 of the scale 250
// and nothing of the mode 1.
TEST_F(ConfigFile, PlainLineFeedsLoseNoDigit) {
  Lines lines = With(78, "250");
  lines.at(46) = "1";  // Wheel mode
  Load(lines, "\n");
  EXPECT_EQ(gSettings.mapScale, 250);
  EXPECT_EQ(gSettings.stationIncrement, 0.2);
}

// Lines 25 to 32 hold the profile's colours and 71 to 73 the map's, as 0x00BBGGRR.
TEST_F(ConfigFile, AColourKeepsOnlyItsThreeComponents) {
  Lines lines = defaults;
  // Without its top byte 0x01A000FF is 0x00A000FF: blue 160, green 0, red 255, saved as 10486015.
  // In the same way -1 has all bits set and leaves 0xFFFFFF, or 16777215.
  lines.at(24) = "27263231";  // 0x01A000FF
  lines.at(72) = "-1";
  Load(lines);
  ASSERT_FALSE(gSettings.corrupt);
  EXPECT_EQ(gSettings.channelColor[0], platform::Rgb(255, 0, 160));
  EXPECT_EQ(gSettings.externalPosColor, platform::Rgb(255, 255, 255));
  AccessConfigFile(ConfigAccess::SAVE);
  EXPECT_EQ(LinesOf(path).at(24), "10486015");
  EXPECT_EQ(LinesOf(path).at(72), "16777215");
}

TEST_F(ConfigFile, AFailedCheckMakesTheFileCorrupt) {
  const std::pair<int, const char*> faults[] = {{2, "2"},    {17, "6"},   {34, "0.0"}, {34, "-1"},
                                                {34, "nan"}, {36, "-25"}, {38, "9"},   {39, "18"},
                                                {46, "0"},   {47, "3"},   {68, "6"}};
  for (const auto& [line, text] : faults) {
    Load(With(line, text));
    EXPECT_TRUE(gSettings.corrupt) << "line " << line;
  }
}

TEST_F(ConfigFile, AnUncheckedValueThatCannotBeUsedTakesItsDefault) {
  // A save writes 0.0000001 as 0.000000, and 1e300 on a line longer than the reader takes.
  const std::pair<int, const char*> faults[] = {
      {33, "nan"},       {34, "inf"}, {44, "999999999"}, {45, "5.0"}, {49, "7"},   {50, "0"}, {52, "1e39"}, {61, "0"},
      {61, "0.0000001"}, {61, "-1"},  {66, "1e300"},     {76, "4"},   {77, "inf"}, {78, "0"}, {79, "1000"}, {87, "-3"}};
  for (const auto& [line, text] : faults) {
    Load(With(line, text));
    ASSERT_FALSE(gSettings.corrupt) << "line " << line;
    AccessConfigFile(ConfigAccess::SAVE);
    // Comparing the whole file shows both that the bad value went back to its default and that no
    // other line changed.
    EXPECT_EQ(LinesOf(path), defaults) << "line " << line;
  }
}

// Each top lies above its bottom, but a save would write both ends alike: 0.000000, 1.000000 and 0.000000.
TEST_F(ConfigFile, ARangeWhoseEndsASaveWouldWriteAlikeTakesItsDefaultAndNothingElseIsLost) {
  Lines lines = defaults;
  const std::pair<int, const char*> ranges[] = {
      {33, "0.0000001"}, {34, "0.0000004"}, {35, "1.0000001"}, {36, "1.0000002"}, {46, "0.0000004"}};
  for (const auto& [line, text] : ranges) lines.at(line - 1) = text;
  // Good values on other lines, which must come through the repair of the ranges untouched.
  const std::pair<int, const char*> kept[] = {{3, "2"},         {52, "12.500000"}, {53, "-3.250000"},
                                              {57, "0.750000"}, {62, "L7"},        {78, "250"}};
  for (const auto& [line, text] : kept) lines.at(line - 1) = text;

  Load(lines);
  ASSERT_FALSE(gSettings.corrupt);
  EXPECT_EQ(std::vector({gSettings.displayMin, gSettings.displayMax, gSettings.inphaseDisplayMin,
                         gSettings.inphaseDisplayMax, gSettings.speedMax}),
            std::vector<float>({0, 500, -25, 25, 10}));
  EXPECT_EQ(gSettings.units, LengthUnit::US_FEET);
  EXPECT_EQ(std::vector({gSettings.qzVq7CondOffset1, gSettings.qzVq7CondOffset2, gSettings.qzVq7InphaseOffsetH2}),
            std::vector<float>({12.5F, -3.25F, 0.75F}));
  EXPECT_EQ(gSettings.surveyLine, "L7");
  EXPECT_EQ(gSettings.mapScale, 250);

  // The saved file goes through a second load because equal ends would make it corrupt at that
  // point, and the offsets would be lost with it.
  AccessConfigFile(ConfigAccess::SAVE);
  Load(LinesOf(path));
  EXPECT_FALSE(gSettings.corrupt) << "the next start";
  EXPECT_EQ(gSettings.qzVq7CondOffset1, 12.5F);
}

TEST_F(ConfigFile, AFileThatEndsAfterTheLastRangeIsUsable) {
  Load({defaults.begin(), defaults.begin() + 46});
  EXPECT_FALSE(gSettings.corrupt);
  EXPECT_EQ(gSettings.lineDirection, LineDirection::WEST);
  EXPECT_EQ(gSettings.mapScale, 10);
}

TEST_F(ConfigFile, AnotherVersionsFileIsReplacedAndALongLineNameCut) {
  Lines lines = With(62, std::string(1000, 'n'));
  Load(lines);
  EXPECT_EQ(gSettings.surveyLine, std::string(23, 'n'));
  lines.front() = "Ver3.26";
  Load(lines);
  EXPECT_EQ(LinesOf(path), defaults);
}

TEST_F(ConfigFile, EachModelHasItsOwnFileWithItsOwnLines) {
  const std::map<std::string, std::size_t> expected = {{"NQZVQ7CX.INI", 97}, {"NZX.INI", 78},     {"NWJKCX.INI", 78},
                                                       {"NJWXCX.INI", 85},   {"NJQCX.INI", 78},   {"NJQVQ7CX.INI", 79},
                                                       {"NJQKRV.INI", 80},   {"NJQQ5CX.INI", 81}, {"NZJCX.INI", 82},
                                                       {"NQZBCX.INI", 81},   {"NQZDCX.INI", 81},  {"NQZCX.INI", 81}};
  for (const bench::Program& program : bench::Programs()) {
    // The first start writes the model's file and the second reads it back, so each model must
    // accept its own defaults.
    for (int start = 0; start < 2; ++start) {
      BecomeModel(program.build);
      AccessConfigFile(ConfigAccess::LOAD);
      EXPECT_FALSE(gSettings.corrupt) << program.name;
    }
  }
  std::map<std::string, std::size_t> found;
  // Listing the directory, instead of looking up the expected names, also catches a file that
  // nobody expected.
  for (const auto& file : platform::ListDirectory(path.parent_path())) found[file.filename()] = LinesOf(file).size();
  EXPECT_EQ(found, expected);
}

// Fails the n-th write, rename or sync from now on, or writes only half.
class BrokenCalls : public platform::FileCalls {
 public:
  enum class Fault { WRITE_FAILS, WRITE_SHORT, RENAME_FAILS, SYNC_FAILS };
  explicit BrokenCalls(Fault fault) : fault_(fault) { platform::ReplaceFileCalls(*this); }
  ~BrokenCalls() override { platform::ReplaceFileCalls(previous_); }
  BrokenCalls(const BrokenCalls&) = delete;
  BrokenCalls& operator=(const BrokenCalls&) = delete;

  // A short write reports the smaller count. A caller that tries again gets half of what is left
  // each time, down to 1 / 2 = 0 bytes, so it never finishes.
  std::ptrdiff_t Write(int fd, const char* bytes, std::size_t count) override {
    if (fault_ == Fault::WRITE_FAILS) return -1;
    return FileCalls::Write(fd, bytes, fault_ == Fault::WRITE_SHORT ? count / 2 : count);
  }
  int Rename(const char* from, const char* to) override {
    return fault_ == Fault::RENAME_FAILS ? -1 : FileCalls::Rename(from, to);
  }
  int Sync(int fd) override { return fault_ == Fault::SYNC_FAILS ? -1 : FileCalls::Sync(fd); }

 private:
  Fault fault_;
  // Initialised before the constructor's body installs this object, so it refers to the calls that
  // were in use until then. The destructor puts them back.
  platform::FileCalls& previous_ = platform::CurrentFileCalls();
};

TEST_F(ConfigFile, ASaveThatFailsAnywhereLeavesTheOldFileWhole) {
  using enum BrokenCalls::Fault;
  for (const BrokenCalls::Fault fault : {WRITE_FAILS, WRITE_SHORT, RENAME_FAILS, SYNC_FAILS}) {
    // Differs from the defaults, so a save that got through in spite of the fault would show in
    // the file.
    gSettings.qzVq7CondOffset1 = 12.5F;
    {
      // Lives only in this block, so the checks below already run on the real file calls.
      const BrokenCalls broken(fault);
      testing::internal::CaptureStderr();
      AccessConfigFile(ConfigAccess::SAVE);
      EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot save"));
    }
    EXPECT_EQ(LinesOf(path), defaults) << "fault " << static_cast<int>(fault);
    EXPECT_EQ(platform::ListDirectory(path.parent_path()), std::vector{path}) << "a draft is left";
  }
  // The same setting is saved once the faults are gone, which shows that a failed save does not
  // hinder a later one.
  AccessConfigFile(ConfigAccess::SAVE);
  EXPECT_EQ(LinesOf(path).at(51), "12.500000");
}

}  // namespace
}  // namespace kuv
