#include "resources/dialogs/logger_setup.h"

#include "resources/dialogs/rows.h"

namespace kuv::resources {
namespace {

using platform::RectAt;

constexpr const char* kCaption = "Logger Setup";
constexpr const char* kReset = "Reset to Default Settings";

const Row kPort = ListRow(IDC_PORT_LABEL, "VKJQ-VQ7 Port", IDC_INSTRUMENT_PORT);
const Row kJwxBaud = ListRow(798, "GJWX Baud Rate", IDC_JWX_BAUD);
const Row kMarkerPort = ListRow(807, "Mkr Port", IDC_MARKER_PORT);
const Row kSoftMarker = ListRow(808, "Soft Marker", IDC_SOFT_MARKER);
const Row kUnits = ListRow(802, "Units", IDC_UNITS);
const Row kSpeedUnits = ListRow(803, "Speed Units", IDC_SPEED_UNITS);
const Row kAudio = ListRow(804, "Audio", IDC_AUDIO);
const Row kPauseKey = ListRow(805, "Pause Key", IDC_PAUSE_KEY);
const Row kSoftKeyboard = ListRow(809, "Soft Keyboard", IDC_SOFT_KEYBOARD);
const Row kCoordinates = ListRow(957, "Coordinates", IDC_COORDINATE_DISPLAY);

const Row kOutput = ListRow(940, "Output", IDC_DATA_OUTPUT);
const Row kTagData = ListRow(941, "Tag Data", IDC_TAG_DATA);
const Row kOutPort = ListRow(942, "Out Port", IDC_OUT_PORT);
const Row kOutBaud = ListRow(943, "Baud Rte", IDC_OUT_BAUD);
const Row kOutParity = ListRow(944, "Parity", IDC_OUT_PARITY);
const Row kOutDataBits = ListRow(945, "Data Bits", IDC_OUT_DATA_BITS);
const Row kOutStopBits = ListRow(946, "Stop Bits", IDC_OUT_STOP_BITS);

// One column of rows and the reset button beneath them, across the dialog.
DialogTemplate WithReset(int width, const Column& column, const std::vector<Row>& rows) {
  const int bottom = column.top + column.pitch * static_cast<int>(rows.size());
  return {kCaption,
          {width, bottom + 15},
          Join({Rows(column, rows),
                Button(IDC_RESET, RectAt(column.left, bottom + 1, width - 2 * column.left, 12), kReset)})};
}

std::vector<Row> CommonRows(const Row& second, const Row& last) {
  std::vector<Row> rows = {kPort, second, kUnits, kSpeedUnits, kAudio, kPauseKey, kSoftKeyboard, kCoordinates, last};
  std::erase_if(rows, [](const Row& row) { return row.id == 0; });
  return rows;
}

constexpr Column Column130(int pitch) {
  return {.left = 4, .top = 3, .labelWidth = 54, .controlWidth = 68, .pitch = pitch, .height = 10};
}
constexpr Column Column122(int pitch) {
  return {.left = 4, .top = 3, .labelWidth = 56, .controlWidth = 58, .pitch = pitch, .height = 10};
}

const std::vector<Row> kQzVq7Rows = {
    kPort, kMarkerPort, kSoftMarker.Named("Soft Mkr"), kUnits, kSpeedUnits.Named("Speed"), kAudio, kPauseKey};

// The rows of the instrument and the operator, and under a heading the rows of the output port beside them.
struct OutputPortForm {
  Column left;
  Column right;
  int width;
  const char* reset;
};

DialogTemplate BesideOutputPort(const OutputPortForm& form, const std::vector<Row>& left,
                                const std::vector<Row>& right) {
  const Column& column = form.right;
  const int headingTop = column.top - 11;
  const int buttonTop = column.top + column.pitch * static_cast<int>(right.size()) + 1;
  const int rightWidth = column.labelWidth + column.controlWidth;
  const int leftBottom = form.left.top + form.left.pitch * static_cast<int>(left.size());
  return {kCaption,
          {form.width, std::max(leftBottom, buttonTop + 12) + 3},
          Join({Rows(form.left, left),
                Note(947, RectAt(column.left, headingTop, rightWidth, 9), {"Data Output Port Setup"}),
                Rows(column, right), Button(IDC_RESET, RectAt(column.left, buttonTop, rightWidth, 12), form.reset)})};
}

// The same with the output port's rows beneath, two to a line, where the screen is too narrow for both columns.
DialogTemplate AboveOutputPort(int width, const Column& column, const std::vector<Row>& upper, const Column& pair,
                               const std::vector<Row>& lower) {
  const int headingTop = column.top + column.pitch * static_cast<int>(upper.size());
  const int pairsTop = headingTop + 10;
  Controls pairs;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    Column place = pair;
    place.left += static_cast<int>(i % 2) * (pair.labelWidth + pair.controlWidth + pair.left);
    place.top = pairsTop + static_cast<int>(i / 2) * pair.pitch;
    pairs = Join({pairs, Rows(place, {lower[i]})});
  }
  const int buttonTop = pairsTop + pair.pitch * static_cast<int>((lower.size() + 1) / 2) + 1;
  return {kCaption,
          {width, buttonTop + 13},
          Join({Rows(column, upper),
                Note(947, RectAt(column.left, headingTop, width - 2 * column.left, 9), {"Data Output Port Setup"}),
                pairs, Button(IDC_RESET, RectAt(column.left, buttonTop, width - 2 * column.left, 12), kReset)})};
}

}  // namespace

DialogTemplate GetLoggerSetupV() { return WithReset(130, Column130(12), CommonRows({}, kSoftMarker)); }

DialogTemplate GetLoggerSetup() { return WithReset(130, Column130(11), CommonRows({}, kSoftMarker)); }

DialogTemplate GetLoggerSetupJWXV() { return WithReset(122, Column122(12), CommonRows(kJwxBaud, {})); }

DialogTemplate GetLoggerSetupJWXH() { return WithReset(122, Column122(11), CommonRows(kJwxBaud, {})); }

// "VKQZ-VQ7 Port" and "any non numeric key" side by side take three quarters of the narrow screen.
DialogTemplate GetLoggerSetupQZVQ7ExtV() {
  constexpr Column kRows = {.left = 2, .top = 2, .labelWidth = 42, .controlWidth = 62, .pitch = 10, .height = 9};
  constexpr Column kPairs = {.left = 2, .top = 0, .labelWidth = 24, .controlWidth = 41, .pitch = 10, .height = 9};
  std::vector<Row> upper = kQzVq7Rows;
  upper.insert(upper.end(), {kSoftKeyboard.Named("Soft Keys"), kCoordinates});
  return AboveOutputPort(136, kRows, upper, kPairs,
                         {kOutput, kTagData, kOutPort.Named("Port"), kOutBaud.Named("Baud"), kOutParity,
                          kOutDataBits.Named("DataBts"), kOutStopBits.Named("StopBts")});
}

DialogTemplate GetLoggerSetupQZVQ7Ext() {
  constexpr OutputPortForm kForm = {
      {.left = 2, .top = 3, .labelWidth = 41, .controlWidth = 61, .pitch = 11, .height = 10},
      {.left = 107, .top = 14, .labelWidth = 26, .controlWidth = 46, .pitch = 11, .height = 10},
      181,
      "Reset to Default"};
  std::vector<Row> left = kQzVq7Rows;
  left.insert(left.end(), {kSoftKeyboard, kCoordinates});
  return BesideOutputPort(kForm, left, {kOutput, kTagData, kOutPort, kOutBaud, kOutParity, kOutDataBits, kOutStopBits});
}

}  // namespace kuv::resources
