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

// The two columns of the VKQZ-VQ7's form.
struct Halves {
  Column left;
  Column right;
  int width;
  const char* reset;
};

DialogTemplate WithOutputPort(const Halves& halves, const std::vector<Row>& left, const std::vector<Row>& right) {
  const Column& column = halves.right;
  const int headingTop = column.top - 11;
  const int buttonTop = column.top + column.pitch * static_cast<int>(right.size()) + 1;
  const int rightWidth = column.labelWidth + column.controlWidth;
  const int leftBottom = halves.left.top + halves.left.pitch * static_cast<int>(left.size());
  return {kCaption,
          {halves.width, std::max(leftBottom, buttonTop + 12) + 3},
          Join({Rows(halves.left, left),
                Note(947, RectAt(column.left, headingTop, rightWidth, 9), {"Data Output Port Setup"}),
                Rows(column, right), Button(IDC_RESET, RectAt(column.left, buttonTop, rightWidth, 12), halves.reset)})};
}

}  // namespace

DialogTemplate GetLoggerSetupV() { return WithReset(130, Column130(12), CommonRows({}, kSoftMarker)); }

DialogTemplate GetLoggerSetup() { return WithReset(130, Column130(11), CommonRows({}, kSoftMarker)); }

DialogTemplate GetLoggerSetupJWXV() { return WithReset(122, Column122(12), CommonRows(kJwxBaud, {})); }

DialogTemplate GetLoggerSetupJWXH() { return WithReset(122, Column122(11), CommonRows(kJwxBaud, {})); }

DialogTemplate GetLoggerSetupQZVQ7ExtV() {
  // The longest entries are in the left column: "any non numeric key" has to fit there.
  constexpr Halves kHalves = {{.left = 2, .top = 3, .labelWidth = 29, .controlWidth = 44, .pitch = 11, .height = 10},
                              {.left = 76, .top = 14, .labelWidth = 22, .controlWidth = 36, .pitch = 11, .height = 10},
                              136,
                              kReset};
  return WithOutputPort(kHalves,
                        {kPort, kMarkerPort, kSoftMarker.Named("Soft Mkr"), kUnits, kSpeedUnits.Named("Speed"), kAudio,
                         kPauseKey, kSoftKeyboard.Named("Soft Keys"), kCoordinates},
                        {kOutput, kTagData, kOutPort.Named("Port"), kOutBaud.Named("Baud"), kOutParity,
                         kOutDataBits.Named("DataBts"), kOutStopBits.Named("StopBts")});
}

DialogTemplate GetLoggerSetupQZVQ7Ext() {
  constexpr Halves kHalves = {{.left = 3, .top = 3, .labelWidth = 40, .controlWidth = 48, .pitch = 11, .height = 10},
                              {.left = 94, .top = 14, .labelWidth = 36, .controlWidth = 48, .pitch = 11, .height = 10},
                              180,
                              "Reset to Default"};
  return WithOutputPort(kHalves,
                        {kPort, kMarkerPort, kSoftMarker.Named("Soft Mkr"), kUnits, kSpeedUnits.Named("Speed"), kAudio,
                         kPauseKey, kSoftKeyboard, kCoordinates},
                        {kOutput, kTagData, kOutPort, kOutBaud, kOutParity, kOutDataBits, kOutStopBits});
}

}  // namespace kuv::resources
