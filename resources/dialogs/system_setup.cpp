#include "resources/dialogs/system_setup.h"

#include "resources/dialogs/rows.h"

namespace kuv::resources {
namespace {

using platform::RectAt;

constexpr const char* kCaption = "System Setup";

const Row kInstrument = ListRow(IDC_INSTRUMENT_NAME, "VKQZ-DD", IDC_INSTRUMENT_ENABLED);
const Row kModel = ListRow(IDC_MODEL_LABEL, "VKZJ Type", IDC_MODEL);
const Row kSize = ListRow(IDC_SIZE_LABEL, "Sensor Size", IDC_SIZE);
const Row kOffsetX = EditRow(823, "GPS X Offset", IDC_GPS_OFFSET_X);
const Row kOffsetY = EditRow(824, "GPS Y Offset", IDC_GPS_OFFSET_Y);
const Row kChDFactor = EditRow(989, "ChD Factor", IDC_CHD_FACTOR);

constexpr Column kColumn = {.left = 4, .top = 4, .labelWidth = 62, .controlWidth = 64, .pitch = 13, .height = 10};

DialogTemplate OneColumn(int width, const std::vector<Row>& rows) {
  return {kCaption, {width, 2 * kColumn.top + kColumn.pitch * static_cast<int>(rows.size()) - 3}, Rows(kColumn, rows)};
}

// The magnetometer's sensors, each with a label of its own.
std::vector<Row> SensorRows(const char* name) {
  constexpr int kFirstLabel = 841;
  constexpr int kSensors = 6;
  std::vector<Row> rows;
  rows.reserve(kSensors);
  for (int k = 0; k < kSensors; ++k)
    rows.push_back(EditRow(kFirstLabel + k, name + std::to_string(k + 1), IDC_FIRST_SENSOR_OFFSET + k));
  return rows;
}

// Row by row, `across` cells to a row, each a label and its field.
Controls Grid(const Column& first, int columnStep, int across, const std::vector<Row>& cells) {
  Controls controls;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    Column cell = first;
    cell.left += columnStep * (i % across);
    cell.top += first.pitch * (i / across);
    const Controls pair = Rows(cell, {cells[i]});
    controls.insert(controls.end(), pair.begin(), pair.end());
  }
  return controls;
}

Controls Heading(int id, const platform::Rect& place, const char* text) { return Note(id, place, {text}); }

constexpr int kReferenceNote = 849;
constexpr const char* kReference = "Sensor #1 is a Reference Point 0,0";

}  // namespace

DialogTemplate GetSystemSetup() {
  return OneColumn(134, {kInstrument.Named("VKJQ-VQ7"), kModel.Named("VKJQ-VQ7 Type"), kSize, kOffsetX, kOffsetY});
}

DialogTemplate GetSystemSetupKRV() {
  return OneColumn(
      134, {kInstrument.Named("VKJQ-VQ7"), kModel.Named("VKJQ-VQ7 Type"), kSize, kOffsetX, kOffsetY, kChDFactor});
}

DialogTemplate GetSystemSetupJQ() { return OneColumn(134, {kInstrument.Named("VKJQ"), kSize, kOffsetX, kOffsetY}); }

DialogTemplate GetSystemSetupJWXV() {
  constexpr Column kLists = {.left = 4, .top = 4, .labelWidth = 66, .controlWidth = 60, .pitch = 13, .height = 10};
  constexpr Column kCell = {.left = 4, .top = 43, .labelWidth = 26, .controlWidth = 36, .pitch = 13, .height = 10};
  std::vector<Row> cells = {kOffsetX.Named("GPS X"), kOffsetY.Named("GPS Y")};
  for (const Row& sensor : SensorRows("Sens#")) cells.push_back(sensor);
  return {kCaption,
          {134, 110},
          Join({Rows(kLists, {kInstrument.Named("Magnetometer GJWX"), kModel.Named("Number of Sensors")}),
                Heading(848, RectAt(4, 32, 126, 9), "Offsets for GPS Antenna and Sensors"), Grid(kCell, 66, 2, cells),
                Heading(kReferenceNote, RectAt(4, 97, 126, 9), kReference)})};
}

DialogTemplate GetSystemSetupJWXH() {
  constexpr Column kLists = {.left = 4, .top = 4, .labelWidth = 46, .controlWidth = 42, .pitch = 13, .height = 10};
  constexpr Column kOffsets = {.left = 96, .top = 4, .labelWidth = 44, .controlWidth = 36, .pitch = 13, .height = 10};
  constexpr Column kCell = {.left = 4, .top = 32, .labelWidth = 22, .controlWidth = 34, .pitch = 13, .height = 10};
  return {kCaption,
          {180, 72},
          Join({Rows(kLists, {kInstrument.Named("Mag GJWX"), kModel.Named("# of Sensors")}),
                Rows(kOffsets, {kOffsetX, kOffsetY}), Grid(kCell, 58, 3, SensorRows("Sns#")),
                Heading(kReferenceNote, RectAt(4, 60, 172, 9), kReference)})};
}

DialogTemplate GetSystemSetupZJV() { return OneColumn(132, {kInstrument.Named("VKZJ"), kModel, kOffsetX, kOffsetY}); }

DialogTemplate GetSystemSetupZJ() { return OneColumn(134, {kInstrument.Named("VKZJ"), kModel, kOffsetX, kOffsetY}); }

DialogTemplate GetSystemSetupQZV() { return OneColumn(134, {kInstrument, kOffsetX, kOffsetY}); }

DialogTemplate GetSystemSetupQZ() { return OneColumn(134, {kInstrument, kOffsetX, kOffsetY}); }

}  // namespace kuv::resources
