/*
 * Routes dialog messages to optional handlers, carries bound fields to and from their controls,
 * and builds the texts of list entries.
 */
#include "core/dialog_fields.h"

#include <cmath>

#include "core/config_file.h"
#include "core/numbers.h"
#include "core/setting_lists.h"

namespace kuv {

void HandleDialog(Dialog& dialog, const platform::Message& message, const DialogHandlers& handlers) {
  if (message.id == platform::kInitDialog) {
    if (handlers.init != nullptr) handlers.init(dialog);
  } else if (message.code == platform::kOk) {
    // Runs before the dialog ends, so that the handler can still read the controls.
    if (handlers.ok != nullptr) handlers.ok(dialog);
    dialog.End(platform::kOk);
  } else if (message.code == platform::kCancel) {
    dialog.End(0);
  } else if (handlers.change != nullptr) {
    handlers.change(dialog, message.code);
  }
}

std::optional<double> ReadNumber(const Dialog& dialog, int id) {
  const double number = ParseDouble(dialog.Item(id).Text());
  // Tested in single precision because a setting may be a float: 1e39 is finite as a double but
  // not as a float, so it gives nothing.
  if (!std::isfinite(ToFloat(number))) return std::nullopt;
  // 0.12345678 comes back as 0.123457, the value that the next start would read.
  return AsSavedAndRead(number);
}

void ShowFields(const Dialog& dialog, const Fields& fields) {
  for (const Field& field : fields) field.show(dialog);
}

void StoreFields(const Dialog& dialog, const Fields& fields) {
  for (const Field& field : fields) field.store(dialog);
}

Entries NumberEntries(std::span<const int> numbers) {
  Entries entries;
  for (const int number : numbers) entries.push_back(Format("%d", number));
  return entries;
}

// Both ends are included; a `last` below `first` gives an empty list.
Entries NumberedEntries(const char* format, int first, int last) {
  Entries entries;
  for (int number = first; number <= last; ++number) entries.push_back(Format(format, number));
  return entries;
}

Entries ComPortEntries() { return NumberedEntries("COM%d:", 1, kComPorts); }

}  // namespace kuv
