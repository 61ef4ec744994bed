#include "resources/dialogs/rows.h"

namespace kuv::resources {

using platform::ControlKind;
using platform::Rect;
using platform::RectAt;

Row EditRow(int labelId, std::string label, int id) { return {labelId, std::move(label), ControlKind::EDIT, id}; }

Row ListRow(int labelId, std::string label, int id) {
  return {labelId, std::move(label), ControlKind::DROP_DOWN_LIST, id};
}

Controls Rows(const Column& column, const std::vector<Row>& rows) {
  constexpr int kTextHeight = 8;
  constexpr int kGap = 1;
  const int height = column.height > 0 ? column.height : column.pitch;
  const int labelDrop = (height - kTextHeight + 1) / 2;  // puts a label's text level with its control's
  Controls controls;
  int top = column.top;
  for (const Row& row : rows) {
    const Rect label = RectAt(column.left, top + labelDrop, column.labelWidth - kGap, kTextHeight);
    controls.push_back({ControlKind::LABEL, row.labelId, label, row.label});
    controls.push_back({row.kind, row.id, RectAt(column.left + column.labelWidth, top, column.controlWidth, height)});
    top += column.pitch;
  }
  return controls;
}

Controls Label(int id, const Rect& place, std::string text) {
  return {{ControlKind::LABEL, id, place, std::move(text)}};
}

Controls Edit(int id, const Rect& place) { return {{ControlKind::EDIT, id, place}}; }

Controls Button(int id, const Rect& place, std::string text) {
  return {{ControlKind::BUTTON, id, place, std::move(text)}};
}

Controls Note(int firstId, const Rect& firstLine, std::initializer_list<const char*> lines) {
  Controls controls;
  Rect place = firstLine;
  for (int id = firstId; const char* line : lines) {
    controls.push_back({ControlKind::CENTRED_LABEL, id++, place, line});
    place = RectAt(place.left, place.bottom, place.Width(), place.Height());
  }
  return controls;
}

Controls Join(std::initializer_list<Controls> parts) {
  Controls controls;
  for (const Controls& part : parts) controls.insert(controls.end(), part.begin(), part.end());
  return controls;
}

}  // namespace kuv::resources
