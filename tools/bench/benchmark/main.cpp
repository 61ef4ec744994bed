// Measures how fast the VKQZ-VQ7 program is, against the figures that it has to reach, and prints a table.
//
// It is no test: it asserts nothing, and a figure that misses its mark is only marked so. It runs the real program at
// 480x640 on a real X display, with the profile shown, and cat on the same port for comparison.
#include <algorithm>
#include <iostream>
#include <numeric>
#include <span>

#include "bench/benchmark/measurements.h"
#include "bench/benchmark/table.h"
#include "bench/entry.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

constexpr const char* kUsage =
    "usage: kuv-benchmark [--quick] [--only passage|framer|cpu|cost|survey|start] [FOLDER]\n"
    "  --quick  a half-hour survey in place of four hours, and shorter loads\n"
    "  --only   only the rows of that measurement\n"
    "  FOLDER   keeps screenshots of the program after the burst and after the survey\n";

// An empty `only` selects every measurement, and an empty `pictures` means that no folder was
// given.
struct Options {
  bool quick = false;
  std::string only;
  std::filesystem::path pictures;

  bool Measures(std::string_view measurement) const { return only.empty() || only == measurement; }
};

// The row of one measurement, or of its failure.
template <typename Measure>
Row Measured(std::string what, std::string target, Measure measure) {
  // The last two fields start empty: the text, and whether the mark was met. A measurement without
  // a mark leaves the latter so.
  Row row{std::move(what), std::move(target), {}, {}};
  try {
    measure(row);
  } catch (const std::exception& failure) {
    // Replaces whatever text the measurement had put together before it threw. The exception ends
    // here, so the rows after this one are still measured.
    row.measured = std::string("failed: ") + failure.what();
    row.met = false;
  }
  // Progress goes to the error stream, which leaves the table alone on standard output.
  std::cerr << "  " << row.what << ": " << row.measured << std::endl;
  return row;
}

// Groups the digits of a count from the right, so that an insertion does not shift the places
// still to come. For 14400 the one comma goes in at 2, giving 14,400; for 400 the loop starts at 0
// and adds none.
std::string Thousands(double value) {
  std::string digits = Format("%.0f", value);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

std::string LeftOut(const Passage& passage) {
  // The paced frames are sent twice, once for `cat` and once for the logger, and each list holds
  // the times that were kept. With 500 paced frames and lists of 498 and 500, it reports 2 of
  // 1000.
  const std::size_t sent = 2 * static_cast<std::size_t>(passage.pacedFrames);
  const std::size_t left = sent - passage.catMs.size() - passage.loggerMs.size();
  return left == 0 ? "" : Format("; %zu of %zu frames left out, held up in the benchmark", left, sent);
}

void AddPassageRows(std::vector<Row>& rows, const Display& display, const Options& options) {
  // Three rows share one measurement, which the first of them to run sets off. It happens inside
  // Measured(), so that a failure becomes the text of a row. After a failure this stays empty, and
  // the next row tries again.
  std::optional<Passage> passage;
  const auto measured = [&](const Row&) {
    if (!passage) passage = MeasurePassage(display, options.pictures);
    return *passage;
  };
  rows.push_back(
      Measured("last byte of a frame to its record in the file, median", "at most 2 times `cat`", [&](Row& row) {
        const Passage& p = measured(row);
        const double logger = Quantile(p.loggerMs, 0.5);
        const double cat = Quantile(p.catMs, 0.5);
        row.measured =
            Format("%.2f ms, %.2f times `cat` (%.2f ms); 99 in 100 within %.2f ms (`cat` %.2f ms)%s", logger,
                   logger / cat, cat, Quantile(p.loggerMs, 0.99), Quantile(p.catMs, 0.99), LeftOut(p).c_str());
        // Compares the two medians of this run, so the mark moves with the speed of the machine.
        row.met = logger <= 2 * cat;
      }));
  rows.push_back(Measured("tick of a record against the frame's arrival, at the instrument's pace",
                          "within 1 ms for 99 in 100", [&](Row& row) {
                            const Passage& p = measured(row);
                            std::vector<double> errors;
                            // A tick may lie before or after the frame's arrival, and both count
                            // as an error of that size.
                            for (const double error : p.tickErrorMs) errors.push_back(std::abs(error));
                            const auto within = std::ranges::count_if(errors, [](double error) { return error <= 1; });
                            row.measured =
                                Format("%td in %zu within 1 ms, 99 in 100 within %.2f ms (the clocks agree to %.2f ms)",
                                       within, errors.size(), Quantile(errors, 0.99), p.tickUncertaintyMs);
                            // Decided by the count and not by the quantile shown: of 1000 errors,
                            // at least 990 have to be within 1 ms.
                            row.met = static_cast<double>(within) >= 0.99 * static_cast<double>(errors.size());
                          }));
  rows.push_back(
      Measured("burst of frames, each recorded and drawn, none lost", "at least 2,000 a second", [&](Row& row) {
        const Passage& p = measured(row);
        row.measured = Format("%s a second; all %s recorded, in order", Thousands(p.burstPerSecond).c_str(),
                              Thousands(p.burstFrames).c_str());
        row.met = p.burstPerSecond >= 2000;
      }));
}

void AddFramerRows(std::vector<Row>& rows) {
  // Filled in by the first row and read by the second. Measured() runs its function at once, so
  // the order of the two calls matters.
  std::optional<FramerCost> cost;
  rows.push_back(
      Measured("a byte through the VKQZ-VQ7 framer, back to back", "at most 10 times a typical byte", [&](Row& row) {
        cost = MeasureFramerCost();
        // The worst mean among the awkward streams over that of the realistic one. The costliest
        // single byte is shown but does not count towards the mark.
        const double times = cost->costliestMeanNs / cost->typicalNs;
        row.measured =
            Format("%.1f times (%.0f ns, with %s; typical %.0f ns); the costliest single byte %.1f µs", times,
                   cost->costliestMeanNs, cost->costliestStream.c_str(), cost->typicalNs, cost->costliestByteNs / 1000);
        row.met = times <= 10;
      }));
  rows.push_back(Measured("memory that the VKQZ-VQ7 framer holds", "", [&](Row& row) {
    // Without this, a failure in the row above would leave an empty optional to be read here.
    if (!cost) throw std::runtime_error("the framer was not measured");
    row.measured = Format("%.1f KB at most", static_cast<double>(cost->mostHeldBytes) / 1024);
  }));
}

Row CpuRow(const Display& display, const Options& options) {
  return Measured("CPU at 21 frames and 10 GPS lines a second", "at most 4% of one core (2.5% without GPS)",
                  [&](Row& row) {
                    const double seconds = options.quick ? 10 : 30;
                    // Each call runs a session of its own, one after the other, and returns a
                    // fraction of a core, made a percentage here.
                    const double withGps = 100 * MeasureCpuShare(display, true, seconds);
                    const double without = 100 * MeasureCpuShare(display, false, seconds);
                    row.measured = Format("%.1f%% (%.1f%% without GPS), over %.0f s each", withGps, without, seconds);
                    // Both loads have to keep to their own limit: 3.9% with GPS does not meet the
                    // mark if it takes 2.6% without.
                    row.met = withGps <= 4 && without <= 2.5;
                  });
}

std::string Named(const ReadingCosts::OfLogger& logger) {
  return std::string(logger.map ? "on the map" : "on the profile") + (logger.gps ? " with GPS" : " without GPS");
}

// The median over the rounds of what `figure` gives of each.
template <typename Figure>
double MedianOf(const ReadingCosts& costs, Figure figure) {
  std::vector<double> values;
  for (const ReadingCosts::Round& round : costs.rounds) values.push_back(figure(round));
  return Quantile(values, 0.5);
}

// The figures of the rounds, as in "0.21, 0.19 and 0.25".
std::string Listed(const std::vector<double>& figures, const char* format) {
  std::string list;
  for (std::size_t each = 0; each < figures.size(); ++each) {
    // The first figure is tested for before the last, so that a list of one gets no "and". Of
    // three, the second follows a comma and the third an "and".
    const char* between = each == 0 ? "" : each + 1 == figures.size() ? " and " : ", ";
    list += between + Format(format, figures[each]);
  }
  return list;
}

void ShowCpuPerReading(const ReadingCosts& costs, Row& row) {
  // Starts as met, and any one way of running the logger that misses the mark turns it false for
  // good.
  row.met = true;
  const ReadingCosts::Round& first = costs.rounds.front();
  // Every round runs the logger in the same ways and the same order, so one index means the same
  // way in all of them: the profile without GPS, the profile with it, then the map with it.
  for (std::size_t each = 0; each < first.logger.size(); ++each) {
    std::vector<double> loggerMs;
    std::vector<double> times;
    for (const ReadingCosts::Round& round : costs.rounds) {
      const ReadingCosts::OfLogger& logger = round.logger[each];
      loggerMs.push_back(logger.loggerMs);
      // Set against `str2str` of the same round, so that a change in the machine's speed between
      // rounds weighs on both. With GPS, the divisor covers a second copier on the receiver's
      // port, as the logger reads two ports as well.
      times.push_back(logger.loggerMs / (logger.gps ? round.str2strGpsMs : round.str2strMs));
    }
    row.measured += Format("%s %s ms, %s times `str2str`; ", Named(first.logger[each]).c_str(),
                           Listed(loggerMs, "%.3f").c_str(), Listed(times, "%.1f").c_str());
    // The median of the ratios decides, so one bad round of three does no harm: 2.1, 2.4 and 3.0
    // pass with 2.4.
    row.met = *row.met && Quantile(times, 0.5) <= 2.5;
  }
  row.measured += Format(
      "`str2str` %.3f ms (%.3f ms with the receiver's port as well), `cat` %.3f ms (%.3f ms), the medians; %zu "
      "rounds of %d frames, the median round to reach the mark",
      MedianOf(costs, [](const auto& round) { return round.str2strMs; }),
      MedianOf(costs, [](const auto& round) { return round.str2strGpsMs; }),
      MedianOf(costs, [](const auto& round) { return round.catMs; }),
      MedianOf(costs, [](const auto& round) { return round.catGpsMs; }), costs.rounds.size(), costs.frames);
}

// Against the medians of six runs on the machine of the README's table, when every reading was presented as soon as
// it was drawn.
void ShowServerPerReading(const ReadingCosts& costs, Row& row) {
  row.met = true;
  const ReadingCosts::Round& first = costs.rounds.front();
  for (std::size_t each = 0; each < first.logger.size(); ++each) {
    // In milliseconds, for the way in question. Half of it is the limit below: 0.065 ms on the map
    // and 0.075 ms on the profile.
    const double before = first.logger[each].map ? 0.13 : 0.15;
    const double serverMs = MedianOf(costs, [each](const auto& round) { return round.logger[each].serverMs; });
    // The row's text is still empty only for the first way, which therefore gets no semicolon
    // before it.
    row.measured +=
        Format("%s%s %.3f ms", row.measured.empty() ? "" : "; ", Named(first.logger[each]).c_str(), serverMs);
    row.met = *row.met && serverMs <= before / 2;
  }
  row.measured += "; medians of the rounds above";
}

void ShowWayToDisplay(const ReadingCosts& costs, Row& row) {
  const std::vector<double>& delays = costs.toDisplayMs;
  const double most = *std::ranges::max_element(delays);
  // Two readings to a present make the median jump between their waits.
  const double mean = std::accumulate(delays.begin(), delays.end(), 0.0) / static_cast<double>(delays.size());
  row.measured =
      Format("mean %.1f ms, median %.1f ms, 99 in 100 within %.1f ms, at most %.1f ms; on the profile, %zu frames",
             mean, Quantile(delays, 0.5), Quantile(delays, 0.99), most, delays.size());
  // The slowest frame decides, not the quantile: a single one at 101 ms misses the mark.
  row.met = most <= 100;
}

void AddCostRows(std::vector<Row>& rows, const Display& display, const Options& options) {
  // Outlives the three calls below, each of which runs its function at once, so the reference that
  // `measured` returns stays good while a row is written.
  std::optional<ReadingCosts> costs;
  std::string failure;  // so that the three rows do not try three times
  const auto measured = [&]() -> const ReadingCosts& {
    if (!costs && failure.empty()) {
      try {
        // With three rounds, the middle one is a figure that was really measured.
        costs = MeasureReadingCosts(display, 3, options.quick ? 5 : 10);
      } catch (const std::exception& error) {
        failure = error.what();
      }
    }
    // Throws the first failure's message again, so that each of the three rows shows the reason.
    if (!costs) throw std::runtime_error(failure);
    return *costs;
  };
  rows.push_back(Measured("CPU per reading at the instrument's pace, against `str2str` and `cat` in one run",
                          "at most 2.5 times `str2str`, on the profile and on the map, with GPS and without",
                          [&](Row& row) { ShowCpuPerReading(measured(), row); }));
  rows.push_back(Measured("the X server's CPU per reading, for the logger's window",
                          "at most half of what it took when each reading was presented at once: 0.15 ms on the "
                          "profile, 0.13 ms on the map",
                          [&](Row& row) { ShowServerPerReading(measured(), row); }));
  rows.push_back(Measured("last byte of a frame to its pixels on the display, at the instrument's pace",
                          "within 100 ms", [&](Row& row) { ShowWayToDisplay(measured(), row); }));
}

void AddSurveyRows(std::vector<Row>& rows, const Display& display, const Options& options) {
  // At this rate the four-hour survey passes in six minutes and the half-hour one in 45 seconds.
  constexpr double kClockRate = 40;
  const double hours = options.quick ? 0.5 : 4;
  // Set by the memory row, which has to come first. The two rows after it only read the result,
  // and fail with a message of their own if there is none.
  std::optional<Survey> survey;
  rows.push_back(Measured("memory", "at most 60 MB, and flat over a four-hour survey on the fast clock", [&](Row& row) {
    survey = MeasureSurvey(display, hours, kClockRate, options.pictures);
    // From the first eighth on, once the program has settled in.
    std::string course;
    double first = 0;
    for (int eighth = 1; eighth <= 8; ++eighth) {
      // Takes the first sample at or after each eighth, which needs samples up to the full length
      // of the survey. For four hours these are 0.5, 1.0 and so on to 4.0. The small allowance
      // keeps a time that rounding left just short of its eighth from being passed over.
      const auto& [at, megabytes] = *std::ranges::find_if(
          survey->residentMb, [&](const auto& sample) { return sample.first >= hours * eighth / 8 - 1e-9; });
      course += Format("%s%.1f", course.empty() ? "" : ", ", megabytes);
      // The baseline for growth is the first eighth and not the start, where the program is still
      // taking up memory that it will keep.
      if (eighth == 1) first = megabytes;
    }
    const double last = survey->residentMb.back().second;
    row.measured = Format(
        "%.1f MB at most; resident %s MB at each eighth of %.1f h, as the track fills (clock "
        "%.0f times as fast, %s readings, %d connection breaks)",
        survey->peakMb, course.c_str(), hours, kClockRate, Thousands(survey->readings).c_str(), survey->breaks);
    // The peak has the limit of 60 MB, while flatness is judged on resident memory: from 41.2 MB
    // at the first eighth to 42.0 MB at the end passes, and to 42.5 MB does not.
    row.met = survey->peakMb <= 60 && last - first <= 1;
  }));
  rows.push_back(Measured("full map redraw with 14,400 positions", "at most 50 ms", [&](Row& row) {
    if (!survey) throw std::runtime_error("there was no survey to draw");
    const double median = Quantile(survey->mapRedrawMs, 0.5);
    row.measured = Format("%.1f ms, with %s positions in view; from the profile to the map %.0f ms, and back %.0f ms",
                          median, Thousands(survey->positions).c_str(), survey->toMapMs, survey->toProfileMs);
    row.met = median <= 50;
  }));
  rows.push_back(
      Measured("a million external ASCII positions", "at most 2 s, in proportion to the count", [&](Row& row) {
        // Two loads are needed, as the row shows the first beside the last for the reader to judge
        // the proportion.
        if (!survey || survey->asciiLoadMs.size() < 2) throw std::runtime_error("there was no survey to load them on");
        const auto [fewer, fewerMs] = survey->asciiLoadMs.front();
        const auto [count, ms] = survey->asciiLoadMs.back();
        row.measured = Format("%.2f s, longitude and latitude; %s in %.2f s; %.0f MB resident with them", ms / 1000,
                              Thousands(fewer).c_str(), fewerMs / 1000, survey->residentWithPointsMb);
        // The count is checked too, so that a quick load of fewer positions cannot meet the mark.
        row.met = ms <= 2000 && count == 1'000'000;
      }));
}

Row StartRow(const Display& display) {
  return Measured("start to menu", "at most 0.3 s", [&](Row& row) {
    // The starts are timed in milliseconds, while the row and its mark are in seconds.
    const double median = Quantile(MeasureStartsToMenu(display, 5), 0.5) / 1000;
    row.measured = Format("%.3f s, the median of 5 starts", median);
    row.met = median <= 0.3;
  });
}

int Run(std::span<char*> arguments) {
  Options options;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (std::string_view(*argument) == "--quick") {
      options.quick = true;
    } else if (std::string_view(*argument) == "--only" && argument + 1 != arguments.end()) {
      // Steps over the value, so that the loop does not take it for the folder. An `--only` with
      // nothing after it fails the test above and ends at the usage text, like an unknown option
      // or a second folder.
      options.only = *++argument;
    } else if (std::string_view(*argument).starts_with("-") || !options.pictures.empty()) {
      std::cerr << kUsage;
      return 2;
    } else {
      // Made absolute and created before anything is measured, so that a folder that cannot be
      // made ends the run early.
      options.pictures = std::filesystem::absolute(*argument);
      std::filesystem::create_directories(options.pictures);
    }
  }
  // Opened only once the arguments are known to be good, and shared by all the measurements that
  // need a screen.
  const Display display("480x640");
  std::cerr << "Measuring on " << display.Description() << "; this takes " << (options.quick ? "five" : "twelve")
            << " minutes or so." << std::endl;

  // Read before the first measurement and again after the table, to show whether other work on the
  // machine may have weighed on the figures.
  const double loadBefore = LoadAverage();
  std::vector<Row> rows;
  // The rows come out in the order of these calls, and one measurement ends before the next
  // begins, so that they do not compete for the processor.
  if (options.Measures("passage")) AddPassageRows(rows, display, options);
  if (options.Measures("framer")) AddFramerRows(rows);
  if (options.Measures("cpu")) rows.push_back(CpuRow(display, options));
  if (options.Measures("cost")) AddCostRows(rows, display, options);
  if (options.Measures("survey")) AddSurveyRows(rows, display, options);
  if (options.Measures("start")) rows.push_back(StartRow(display));

  std::cout << "\nKUV at 480x640, every frame a reading, on " << display.Description() << ":\n\n";
  PrintTable(std::cout, rows);
  std::cout << "\nMachine: " << ThisMachine()
            << Format("; load average %.1f before and %.1f after", loadBefore, LoadAverage()) << '\n';
  // Missed marks and failed rows leave the exit status at 0; they show only in the table.
  return 0;
}

}  // namespace
}  // namespace kuv::bench

int main(int count, char** arguments) {
  return kuv::bench::RunMain("kuv-benchmark", count, arguments, kuv::bench::Run);
}
