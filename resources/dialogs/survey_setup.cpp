#include "resources/dialogs/survey_setup.h"

#include "resources/dialogs/rows.h"

namespace kuv::resources {
namespace {

constexpr const char* kCaption = "Survey Setup";

const Row kMode = ListRow(IDC_MODE_LABEL, "VKQZB Mode", IDC_MODE);
const Row kRate = EditRow(IDC_RATE_LABEL, "Readings/s", IDC_RATE);
const Row kComponent = ListRow(602, "Component", IDC_COMPONENT);
const Row kDipole = ListRow(603, "Dipole Mode", IDC_DIPOLE);
const Row kLine = EditRow(604, "Survey Line", IDC_SURVEY_LINE);
const Row kLineIncrement = EditRow(605, "Line Increment", IDC_LINE_INCREMENT);
const Row kSequence = ListRow(606, "Sequence", IDC_SEQUENCE);
const Row kDirection = ListRow(607, "Direction", IDC_DIRECTION);
const Row kStartStation = EditRow(608, "Start Station", IDC_START_STATION);
const Row kIncrement = EditRow(IDC_INCREMENT_LABEL, "Stn Increment", IDC_STATION_INCREMENT);

// One column of rows in the narrower portrait forms, one row every 11 units.
constexpr Column kWide = {.left = 10, .top = 3, .labelWidth = 52, .controlWidth = 54, .pitch = 11, .height = 10};
constexpr Column kNarrow = {.left = 6, .top = 3, .labelWidth = 52, .controlWidth = 50, .pitch = 11, .height = 10};

// Two columns side by side.
constexpr Column kLeftHalf = {.left = 4, .top = 3, .labelWidth = 38, .controlWidth = 42, .pitch = 11, .height = 10};
constexpr Column kRightHalf = {.left = 87, .top = 3, .labelWidth = 38, .controlWidth = 40, .pitch = 11, .height = 10};
constexpr platform::Size kTwoColumns = {167, 62};

constexpr int Height(const Column& column, int rows) { return 2 * column.top + column.pitch * rows - 1; }

}  // namespace

DialogTemplate GetSurveySetupZJV() {
  const std::vector rows = {kMode.Named("VKZJ Mode"), kRate,         kComponent, kDipole,   kLine,
                            kLineIncrement,           kStartStation, kIncrement, kSequence, kDirection};
  return {kCaption, {122, Height(kWide, 10)}, Rows(kWide, rows)};
}

DialogTemplate GetSurveySetupZJH() {
  return {kCaption, kTwoColumns,
          Join({Rows(kLeftHalf, {kMode.Named("VKZJ Mode"), kRate, kComponent, kDipole, kSequence}),
                Rows(kRightHalf, {kLine, kLineIncrement.Named("Line Incr."), kStartStation.Named("Start Stn."),
                                  kIncrement.Named("Stn Incr."), kDirection})})};
}

DialogTemplate GetSurveySetupQZBV() {
  const std::vector rows = {kMode,     kRate,      kDipole,       kLine,     kLineIncrement,
                            kSequence, kDirection, kStartStation, kIncrement};
  return {kCaption, {122, Height(kWide, 9)}, Rows(kWide, rows)};
}

DialogTemplate GetSurveySetupQZBH() {
  // The right column has one row less, and gives its labels the room.
  constexpr Column kLeft = {.left = 4, .top = 3, .labelWidth = 44, .controlWidth = 40, .pitch = 11, .height = 10};
  constexpr Column kRight = {.left = 91, .top = 3, .labelWidth = 42, .controlWidth = 32, .pitch = 11, .height = 10};
  return {kCaption, kTwoColumns,
          Join({Rows(kLeft, {kMode, kRate, kDipole, kSequence, kDirection}),
                Rows(kRight, {kLine, kLineIncrement, kStartStation, kIncrement.Named("Stn Incr.")})})};
}

DialogTemplate GetSurveySetupQZD() {
  const std::vector rows = {kMode.Named("VKQZ-DD Mode"),
                            kRate,
                            kComponent,
                            kLine,
                            kLineIncrement,
                            kSequence,
                            kDirection,
                            kStartStation,
                            kIncrement};
  return {kCaption, {122, Height(kWide, 9)}, Rows(kWide, rows)};
}

DialogTemplate GetSurveySetupJQV() {
  const std::vector rows = {
      kMode.Named("VKJQ Mode"), kRate, kLine, kLineIncrement, kStartStation, kIncrement, kSequence, kDirection};
  return {kCaption, {114, Height(kNarrow, 8)}, Rows(kNarrow, rows)};
}

DialogTemplate GetSurveySetupJQH() {
  DialogTemplate layout = GetSurveySetupJQV();
  layout.controls = Rows(kNarrow, {kMode.Named("VKJQ Mode"), kRate, kLine, kLineIncrement, kStartStation,
                                   kIncrement.Named("Stn Incr."), kSequence, kDirection});
  return layout;
}

DialogTemplate GetSurveySetupDTQ() {
  const std::vector rows = {kLine, kLineIncrement, kSequence, kDirection, kStartStation, kIncrement};
  return {kCaption, {114, Height(kNarrow, 6)}, Rows(kNarrow, rows)};
}

}  // namespace kuv::resources
