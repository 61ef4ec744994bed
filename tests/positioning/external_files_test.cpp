/*
 * Checks that files of positions can be laid over the map. The first test covers the arithmetic
 * that fits a file into the free memory; the others drive the whole program with keys and GPS
 * sentences and judge it by its texts and by the colours on the map. There the track and the
 * external positions have a colour each, so pixels tell them apart.
 */
#include <fstream>

#include "bench/receivers/gps.h"
#include "core/text.h"
#include "positioning/external_plan.h"
#include "positioning/utm.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using platform::Rgb;
using testing::Contains;
using testing::HasSubstr;

constexpr platform::Color kTrack = Rgb(255, 0, 0);
constexpr platform::Color kExternal = Rgb(0, 255, 0);
constexpr int kAsciiCoordinates = 888;

TEST(ExternalFiles, KeepAllPositionsOrTheFirstAndEveryNthByTheMemoryThatIsFree) {
  // Room for a thousand positions.
  constexpr std::int64_t kFree = 160'000;
  struct Case {
    std::int64_t total;
    std::optional<std::pair<std::int64_t, int>> kept;  // and the step
  };
  // A thousand positions in 160,000 bytes means 160 bytes for each. A file that fits is kept
  // whole; otherwise the step is total / 1000 + 1 and the number kept is total / step, rounded
  // down. So 2000 gives a step of 3 and keeps 666. A step of 9999 is still accepted, but 9,999,000
  // positions would need 10,000 and are refused.
  for (const auto& [total, kept] : {Case{0, {{0, 1}}},
                                    {1000, {{1000, 1}}},
                                    {1001, {{500, 2}}},
                                    {2000, {{666, 3}}},
                                    {9'998'000, {{999, 9999}}},
                                    {9'999'000, std::nullopt}}) {
    const std::optional<LoadPlan> plan = PlanLoad(total, kFree);
    ASSERT_EQ(plan.has_value(), kept.has_value()) << total;
    if (!plan) continue;
    EXPECT_EQ(plan->kept, kept->first) << total;
    EXPECT_EQ(plan->everyN, kept->second) << total;
  }
  // The two messages differ in spacing and capitals as well as in numbers, so each is compared in
  // full.
  EXPECT_EQ(PlanMessage(*PlanLoad(1000, kFree)),
            "Total Number of Positions:       1000\r\n Number of Positions to Display:  1000\r\n"
            "All positions will be displayed");
  EXPECT_EQ(PlanMessage(*PlanLoad(2000, kFree)),
            "Total Number of Positions:       2000\r\nNumber of Positions to display:  666\r\n"
            "Every   3  position will be displayed");
}

void GpsOnlyInPixels(Settings& s) {
  GpsOnly(s);
  // The track in single pixels, each in the middle of a large external marker.
  s.savedMarkStyle = 0;
  s.externalMarkStyle = 5;
}

// A second apart, so that each position is taken.
void Walk(Rig& rig, int from, int to) {
  // Both ends are included, so a following walk begins at the next second.
  for (int second = from; second <= to; ++second) {
    rig.Advance(1000);
    const std::string lines =
        ReceiverLines(GpsInputType::GGA, {.place = WalkedPlace(second), .utcSeconds = 1.0 * second});
    // Only the first of the receiver's lines is passed on, with its line feed.
    rig.FromGps(lines.substr(0, lines.find('\n') + 1));
  }
}

void Open(Rig& rig, const char* key, const std::filesystem::path& file) {
  rig.Keys(key);
  rig.Type(file.string());
  rig.Keys("Return");
}

TEST(ExternalFiles, AFileOfThisSystemLiesWhereItsTrackWasWalked) {
  Rig rig({.screen = "240x320", .settings = GpsOnlyInPixels});
  rig.StartLogging();
  Walk(rig, 1, 6);
  rig.Keys("Return");
  rig.EndRun();
  const std::filesystem::path walked = rig.device.DataFiles().front();

  // The second run walks the same seconds as the first, so its track should fall on the positions
  // in the first run's file.
  rig.StartLogging();
  Walk(rig, 1, 6);
  rig.Keys("Return");
  Open(rig, "E", walked);
  EXPECT_THAT(rig.Texts(), Contains(HasSubstr("All positions will be displayed")));
  rig.Keys("Return");
  const Picture map = rig.Look("CurveWnd");
  int tracked = 0;
  // The outermost pixels are skipped so that each pixel looked at has four neighbours inside the
  // picture.
  for (int y = 1; y + 1 < map.size.height; ++y) {
    for (int x = 1; x + 1 < map.size.width; ++x) {
      if (map.At(x, y) != kTrack) continue;
      ++tracked;
      // A single track pixel surrounded by the marker's colour shows that both were drawn at the
      // same spot.
      for (const auto& [dx, dy] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}})
        EXPECT_EQ(map.At(x + dx, y + dy), kExternal) << "beside the track at " << x << ", " << y;
    }
  }
  // The cursor may hide the last position.
  EXPECT_GE(tracked, 4);
  rig.Press("Menu");
  EXPECT_TRUE(rig.Sees("Remove External File"));
}

// UTM metres, in a row across the walk.
void PutFile(const std::filesystem::path& path, int lines) {
  const GroundPoint corner = GeodeticToUtm({LatitudeOf({}), LongitudeOf({})}).meters;
  std::ofstream file(path);
  // Steps of 5 mm over 2000 lines make a row of 10 m, from 5 m west of the corner to 5 m east of
  // it and 1 m to its north. Three decimals are just enough to keep the steps apart.
  for (int line = 0; line < lines; ++line)
    file << Format("%.3f %.3f\n", corner.easting - 5 + line * 0.005, corner.northing + 1);
}

TEST(ExternalFiles, TooLittleMemoryKeepsEveryNthPositionOrNoneAndAnUnknownFileIsRefused) {
  ScratchFolder folder;
  const std::filesystem::path meminfo = folder.Path() / "meminfo";
  // Room for the track, and for 716 positions.
  std::ofstream(meminfo) << "MemAvailable:   112 kB\n";
  Rig rig({.settings = GpsOnlyInPixels, .preparations = {{"redirect", "/proc/meminfo", meminfo}}});
  const std::filesystem::path points = folder.Path() / "points.txt";
  // 112 kB are 114,688 bytes, room for 716 positions of 160 bytes. 2000 / 716 + 1 gives a step of
  // 3, which keeps 666.
  PutFile(points, 2000);
  rig.Keys("L");
  EXPECT_TRUE(rig.Sees("WARNING")) << "of the room for the track";
  rig.Keys("Return");
  Walk(rig, 1, 2);

  Open(rig, "E", points);
  EXPECT_TRUE(rig.Sees("Format not supported"));
  EXPECT_TRUE(rig.Sees("FILE ERROR"));
  rig.Keys("Return");

  // The file just refused under "E" is accepted here, where the kind of its coordinates is chosen
  // by hand.
  Open(rig, "I", points);
  rig.Choose(kAsciiCoordinates, "UTM meters");
  rig.Press("OK");
  EXPECT_THAT(rig.Texts(), Contains(HasSubstr("Number of Positions to display:  666\nEvery   3  position")));
  rig.Keys("Return");
  EXPECT_GT(std::ranges::count(rig.Look("CurveWnd").pixels, kExternal), 0);
  rig.Keys("I");

  // This works only because the free memory is looked up anew for each file that is opened.
  std::ofstream(meminfo) << "MemAvailable:   0 kB\n";
  Open(rig, "I", points);
  rig.Press("OK");
  EXPECT_TRUE(rig.Sees("Not enough memory\nto display the positions"));
  rig.Keys("Return");
  EXPECT_EQ(std::ranges::count(rig.Look("CurveWnd").pixels, kExternal), 0);
  const Picture before = rig.Look("CurveWnd");
  Walk(rig, 3, 4);
  EXPECT_FALSE(rig.Look("CurveWnd") == before) << "the map follows the positions again";
}

}  // namespace
}  // namespace kuv
