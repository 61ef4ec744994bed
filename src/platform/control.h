// Buttons, lists and fields, in windows and in dialogs.
//
// A control sends kCommand with its id: a button when it is pressed, a list when the operator has chosen from
// it, and a dialog's edit field when the operator has changed it and then leaves it or presses OK. Nothing that
// the program sets is reported.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/window.h"

namespace kuv::platform {

enum class ControlKind {
  LABEL,
  CENTRED_LABEL,
  BUTTON,
  RADIO_BUTTON,  // checked by the program alone, as is a check box
  CHECK_BOX,
  EDIT,
  DROP_DOWN_LIST,
  LIST_BOX,
};

struct ControlTemplate {
  ControlKind kind = ControlKind::LABEL;
  int id = 0;
  Rect place = {};        // pixels in a window, dialog units in a dialog
  std::string text = {};  // on a button, '&' underlines the next letter
};

inline constexpr int kNoSelection = -1;

struct ControlWidget;

// A handle. On an empty one every call does nothing, the text is empty and the selection is 0.
// A text that is too wide for its control is narrowed to fit.
class Control {
 public:
  Control() = default;
  explicit Control(std::shared_ptr<ControlWidget> control) : control_(std::move(control)) {}

  // The control is visible, and lives as long as the window.
  static Control Create(const Window& parent, const ControlTemplate& description);

  void Show(bool shown) const;
  void Enable(bool enabled) const;
  bool IsEnabled() const;  // as the program last set it; a control begins enabled, and so counts an empty handle

  void SetText(std::string_view text) const;
  // Labels: a name, which keeps as much of its end as fits after an ellipsis where even narrowed it does not fit.
  void SetName(std::string_view name) const;
  std::string Text() const;

  // Edit fields.
  void SetReadOnly(bool readOnly) const;
  void LimitText(int characters) const;

  // Buttons. The highlight marks the one that Enter presses.
  void SetHighlight(bool highlighted) const;
  void SetChecked(bool checked) const;

  // Drop-down lists. A position outside the list selects nothing.
  void SetItems(const std::vector<std::string>& items, int selection) const;
  int Selection() const;
  void OpenList() const;

  // List boxes. A new line is scrolled into view; a list of thousands of lines forgets its oldest.
  void AddLine(std::string_view line) const;
  void Clear() const;

 private:
  std::shared_ptr<ControlWidget> control_;
};

}  // namespace kuv::platform
