// What dialog procedures are made of.
//
// A configuration file with one bad value is deleted, calibration and all. So a field that holds nothing usable
// leaves its setting as it was, and the dialog closes as usual.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/text.h"
#include "platform/dialog.h"

namespace kuv {

using platform::Dialog;

struct DialogHandlers {
  void (*init)(Dialog& dialog) = nullptr;
  void (*ok)(Dialog& dialog) = nullptr;
  void (*change)(Dialog& dialog, int id) = nullptr;  // a list was chosen from, a field edited or a button pressed
};

// The body of a dialog procedure. OK ends the dialog with platform::kOk, and Cancel with 0.
void HandleDialog(Dialog& dialog, const platform::Message& message, const DialogHandlers& handlers);

// Rounded as the configuration file rounds it. Text that is no number reads as 0; a number that is not finite in
// single precision gives nothing.
std::optional<double> ReadNumber(const Dialog& dialog, int id);

// A control, bound to the setting that it edits.
struct Field {
  std::function<void(const Dialog&)> show;
  std::function<void(const Dialog&)> store;
};

using Fields = std::vector<Field>;
using Entries = std::vector<std::string>;

void ShowFields(const Dialog& dialog, const Fields& fields);
void StoreFields(const Dialog& dialog, const Fields& fields);

// The entries stand for the values from `first` on. Any other value is shown as no selection.
template <typename Value>
Field ListField(int id, Entries entries, Value& setting, int first = 0) {
  return {[id, entries = std::move(entries), &setting, first](const Dialog& dialog) {
            dialog.Item(id).SetItems(entries, static_cast<int>(setting) - first);
          },
          [id, &setting, first](const Dialog& dialog) {
            const int selection = dialog.Item(id).Selection();
            if (selection != platform::kNoSelection) setting = static_cast<Value>(first + selection);
          }};
}

// For a float or a double.
template <typename Value>
Field NumberField(int id, const char* format, Value& setting) {
  return {[id, format, &setting](const Dialog& dialog) { dialog.Item(id).SetText(Format(format, setting)); },
          [id, &setting](const Dialog& dialog) {
            if (const auto number = ReadNumber(dialog, id)) setting = static_cast<Value>(*number);
          }};
}

// The labels of a list's rows, in their order.
template <typename Rows, typename Row = typename Rows::value_type>
Entries LabelsOf(const Rows& rows, const char* Row::*label) {
  Entries entries;
  for (const Row& row : rows) entries.emplace_back(row.*label);
  return entries;
}

// Each number as its digits.
Entries NumberEntries(std::span<const int> numbers);

// One entry for each number from `first` to `last`: "COM%d:" gives "COM1:", "COM2:", ...
Entries NumberedEntries(const char* format, int first, int last);

// "COM1:" to the device's last port.
Entries ComPortEntries();

}  // namespace kuv
