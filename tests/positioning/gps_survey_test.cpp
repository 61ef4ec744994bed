#include "bench/receivers/gps.h"
#include "core/text.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using enum GpsInputType;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr platform::Tick kStart = 1000000;

auto GpsOnly(GpsInputType type) {
  return [type](Settings& s) {
    s.instrumentEnabled = false;
    s.gpsEnabled = true;
    s.gpsInputType = type;
  };
}

// The records of one line as the file holds them: 25 characters to a record, and a trailer with the count.
Records GpsRecords(std::string_view line, int count, char flag, platform::Tick tick, std::string_view kinds = "@#") {
  Records records;
  for (std::size_t start = 0; start < line.size(); start += 25)
    records.push_back(Padded((start == 0 ? kinds[0] : kinds[1]) + std::string(Slice(line, start, 25)), 26));
  records.push_back(Stamped(Format("!%06d%c", count, flag), tick));
  return records;
}

void Append(Records& records, const Records& more) { records.insert(records.end(), more.begin(), more.end()); }

std::vector<std::string> LinesOf(const std::string& lines) {
  std::vector<std::string> split;
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = lines.find("\r\n", start);
    split.push_back(lines.substr(start, end - start));
    start = end + 2;
  }
  return split;
}

Epoch EpochAt(double seconds) { return {.place = WalkedPlace(seconds), .utcSeconds = 45000 + seconds}; }

TEST(GpsSurvey, RecordsEveryInputTypeByteForByte) {
  const std::pair<GpsInputType, std::string_view> kTypes[] = {{GGA_GSA, "GGA"}, {GGA, "GGA"},     {POS, "POS"},
                                                              {LLK, "LLK"},     {LLQ, "LLQ"},     {GLL, "GLL"},
                                                              {GGK, "GGK"},     {RTS_PGGA, "GGA"}};
  for (const auto& [type, identifier] : kTypes) {
    SCOPED_TRACE(InputTypeName(type));
    Rig rig({.screen = "640x480", .settings = GpsOnly(type)});
    rig.StartLogging();
    Records expected;
    int count = 0;
    for (int second = 1; second <= 3; ++second) {
      rig.Advance(1000);
      const std::string lines = ReceiverLines(type, EpochAt(second));
      rig.FromGps(lines);
      for (const std::string& line : LinesOf(lines)) {
        if (Contains(line, identifier)) Append(expected, GpsRecords(line, ++count, 'p', kStart + 1000 * second));
        if (Contains(line, "GSA")) Append(expected, GpsRecords(line, count, ' ', kStart + 1000 * second));
      }
    }
    EXPECT_THAT(rig.Texts(), IsSupersetOf({"Logging", "3"}));
    rig.Keys("Return");
    rig.EndRun();
    EXPECT_EQ(rig.RecordsOf("@#!?\""), expected);
    EXPECT_THAT(rig.Events(), ElementsAre("$STARTED1", "$PAUSED", "$F      3", "$P      3"));
  }
}

}  // namespace
}  // namespace kuv
