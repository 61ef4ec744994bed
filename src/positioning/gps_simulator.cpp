/*
 * Moves the receiver's positions along a made-up walk of parallel lines. SimulatePosition reads
 * the place from the current sentence, lets SimulateGpsStep shift it and puts the result into the
 * report; while logging it also rewrites the sentence and records it. The walk is kept in
 * gGpsSimulator and goes on with each call, so there should be one call for a sentence.
 */
#include "positioning/gps_simulator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/run_state.h"
#include "core/services.h"
#include "core/text.h"
#include "positioning/angles.h"
#include "positioning/position_items.h"
#include "positioning/positioning.h"
#include "positioning/sentence.h"

namespace kuv {
namespace {

constexpr double kDegreesPerMeter = 9.009e-06;  // a degree taken as 111 km, of latitude and longitude alike

struct Heading {
  int degrees;
  double north;
  double east;
};

// The cosine and sine of each heading: at 30 degrees a step goes 0.866 north and 0.5 east.
constexpr std::array<Heading, 10> kHeadings = {{{0, 1, 0},
                                                {5, 0.9962, 0.0872},
                                                {10, 0.9848, 0.1736},
                                                {30, 0.866, 0.5},
                                                {45, 0.7071, 0.7071},
                                                {60, 0.5, 0.866},
                                                {90, 0, 1},
                                                {-60, 0.5, -0.866},
                                                {-45, 0.7071, -0.7071},
                                                {-30, 0.866, -0.5}}};

const Heading& HeadingOf(int degrees) {
  const auto heading = std::ranges::find(kHeadings, degrees, &Heading::degrees);
  // A heading that the table lacks is walked as due north, the first entry.
  return heading == kHeadings.end() ? kHeadings.front() : *heading;
}

// Lines that piled up while the walk turned would only make it jump.
void PauseReceiver() {
  constexpr int kTurnMs = 200;
  gWorkers.gpsThread.Suspend();
  DelayMs(kTurnMs);
  gWorkers.gpsThread.Resume();
  gPorts.gps.Purge();
}

// Degrees and minutes as wide as the field was, which keeps its decimals.
std::string AngleField(double degrees, int degreeDigits, std::string_view was) {
  const std::size_t point = was.find('.');
  // In 4807.038 the point is at 4 of 8 characters, which leaves 8 - 4 - 1 = 3 decimals. A field
  // without a point gets 4.
  const int decimals = point == std::string_view::npos ? 4 : static_cast<int>(was.size() - point - 1);
  return DegreesMinutesField(degrees, degreeDigits, decimals);
}

std::string WithField(std::string_view sentence, std::string_view field, const std::string& text) {
  // `field` has to be a view into `sentence` itself, since its place is the difference of the two
  // data pointers. A view of other text would give a meaningless place.
  const std::size_t at = field.data() - sentence.data();
  return std::string(sentence.substr(0, at)) + text + std::string(sentence.substr(at + field.size()));
}

std::string WithChecksum(const std::string& sentence) {
  return sentence.substr(0, sentence.find('*')) + Format("*%02X", ChecksumOf(sentence));
}

std::string WithPlace(std::string sentence, const Geodetic& place) {
  using enum GpsFieldKind;
  const std::string_view latitude = FieldOf(sentence, gGpsSentenceTable, LATITUDE).value_or("");
  sentence = WithField(sentence, latitude, AngleField(place.latitude, 2, latitude));
  // Looked up only now, because the assignment above ends the views into the old text and may have
  // moved the field.
  const std::string_view longitude = FieldOf(sentence, gGpsSentenceTable, LONGITUDE).value_or("");
  return WithChecksum(WithField(sentence, longitude, AngleField(place.longitude, 3, longitude)));
}

}  // namespace

bool SimulateGpsStep(GpsSimulator& simulator, bool logging, Geodetic& place) {
  GpsSimulator::RunState& walk = simulator.runState;
  // The first call sets the step of 0.75 m, about 6.76e-06 degrees; later calls keep its sign,
  // which holds the direction of the walk.
  if (!std::exchange(walk.initialised, true)) {
    walk.stepM = 0.75F;
    walk.stepDeg = walk.stepM * kDegreesPerMeter;
  }
  if (logging) walk.along += walk.stepM;
  // With a line of 100 m, the 134th step reaches 100.5. The walk then turns: the step becomes
  // -0.75, the next line lies one spacing further, and `along` is set to 100. Below 0 it turns the
  // same way and starts at 0.
  const bool turned = walk.along > simulator.lineLength || walk.along < 0;
  if (turned) {
    walk.stepM = -walk.stepM;
    walk.stepDeg = -walk.stepDeg;
    walk.lineOffset += simulator.lineSpacing;
    walk.along = walk.along < 0 ? 0 : simulator.lineLength;
  }
  // The lines are set apart along longitude, whatever the heading is.
  place.longitude += walk.lineOffset * kDegreesPerMeter;
  if (logging) {
    const Heading& heading = HeadingOf(simulator.headingDeg);
    walk.northDeg += heading.north * walk.stepDeg;
    walk.eastDeg += heading.east * walk.stepDeg;
  }
  // Added outside logging too, so that the place stays where the walk has come to and does not
  // jump back to the receiver's own.
  place.latitude += walk.northDeg;
  place.longitude += walk.eastDeg;
  return !turned;
}

bool IsSimulatingPositions() { return gBuildOptions.gpsSimulator && !IsGridSentence(gGpsSentenceTable); }

void SimulatePosition(GpsReport& report, platform::Tick handled) {
  // A sentence without a whole place leaves the report as it was decoded and the walk where it is.
  std::optional<Geodetic> place = GeodeticOf(gGpsSentence.text, gGpsSentenceTable);
  if (!place) return;
  const bool walked = SimulateGpsStep(gGpsSimulator, IsLogging(), *place);
  if (!walked) PauseReceiver();
  report.position = GeodeticToUtm(*place);
  // The report has the shifted place by now in either case, but the sentence is rewritten and
  // recorded only for a plain step while logging, not for one that turned.
  if (!IsLogging() || !walked) return;
  gGpsSentence.text = WithPlace(gGpsSentence.text, *place);
  RecordPositionItem(gGpsSentence.text, handled, 'p');
}

}  // namespace kuv
