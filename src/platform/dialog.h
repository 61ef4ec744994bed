// Everything modal. Each lies inside the screen, keeps all input until it ends, and runs a message loop
// meanwhile, so readings keep arriving beneath it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/geometry.h"
#include "platform/message.h"

namespace kuv::platform {

// The commands of the two buttons in a dialog's caption, and of Enter and Esc.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

// In dialog units. The smallest screens have room for 136 by 156 (portrait) and 181 by 114 (landscape).
struct DialogTemplate {
  std::string caption;
  Size size;
  std::vector<ControlTemplate> controls;  // in Tab order
  std::optional<Point> position = {};     // centred without one
};

class Dialog {
 public:
  // An empty handle when the template has no such control.
  virtual Control Item(int id) const = 0;
  virtual void End(int result) = 0;

 protected:
  ~Dialog() = default;
};

// Gets kInitDialog once and then kCommand, until it ends the dialog.
using DialogProc = std::function<void(Dialog& dialog, const Message& message)>;

// Returns what the procedure gave to End, or 0 when the dialog was dismissed.
int RunDialog(const DialogTemplate& layout, const DialogProc& proc);

enum class Icon { NONE, INFORMATION, QUESTION, WARNING };

// Message boxes. Lines end in CR LF and are wrapped to the screen. Enter is OK or Yes. A box takes only the keys and
// taps that come once it is on the screen; those that were typed ahead, and the repeats of a held key, are dropped.
void ShowMessage(std::string_view text, std::string_view caption, Icon icon = Icon::NONE);
bool AskYesNo(std::string_view text, std::string_view caption, Icon icon = Icon::NONE);

// An item without a text is a separator; one with items of its own opens them.
struct MenuItem {
  std::string text = {};
  int id = 0;
  std::vector<MenuItem> items = {};
};

// Returns the id of the chosen item, or nothing when the menu was dismissed.
std::optional<int> RunPopupMenu(const std::vector<MenuItem>& items, Point topRight);

struct FileDialogOptions {
  std::string caption;
  std::string filterLabel;
  std::vector<std::string> extensions;  // without the point; all files are listed when there are none
  std::filesystem::path directory;
  std::string name = {};
};

// A name typed without an extension gets the first one. Whether the file exists is for the caller to see.
std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogOptions& options);

// Only an existing file is accepted.
std::optional<std::filesystem::path> ChooseFileToOpen(const FileDialogOptions& options);

std::optional<Color> ChooseColor(Color start);

// Ends every open dialog, message box, menu and list as if it had been cancelled, without asking its procedure.
void DismissDialogs();

}  // namespace kuv::platform
