// What dialog templates are built from. Places and sizes are in dialog units.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace kuv::resources {

using platform::ControlTemplate;
using platform::DialogTemplate;
using Controls = std::vector<ControlTemplate>;

// A label beside the edit field or drop-down list that it names.
struct Row {
  int labelId = 0;
  std::string label;
  platform::ControlKind kind = platform::ControlKind::EDIT;
  int id = 0;

  // The same row for a template that has more or less room for its label.
  Row Named(std::string text) const { return {labelId, std::move(text), kind, id}; }
};

Row EditRow(int labelId, std::string label, int id);
Row ListRow(int labelId, std::string label, int id);

struct Column {
  int left = 0;  // of the labels
  int top = 0;   // of the first control
  int labelWidth = 0;
  int controlWidth = 0;
  int pitch = 11;  // from one row to the next
  int height = 0;  // of a control; 0 for the whole pitch
};

// From top to bottom.
Controls Rows(const Column& column, const std::vector<Row>& rows);

Controls Label(int id, const platform::Rect& place, std::string text = {});
Controls Edit(int id, const platform::Rect& place);
Controls Button(int id, const platform::Rect& place, std::string text);

// Centred lines, each right below the one before it. Their ids count up from `firstId`.
Controls Note(int firstId, const platform::Rect& firstLine, std::initializer_list<const char*> lines);

// In the order given, which is the Tab order.
Controls Join(std::initializer_list<Controls> parts);

}  // namespace kuv::resources
