/*
 * Builds a dialog from a template and reports what the user does in it to the template's handler.
 * Presses and finished edits are posted to the message queue as kCommand, so the handler runs when
 * the queue gets to them and not inside the input event. Only kInitDialog is a direct call.
 */
#include <QLineEdit>
#include <cmath>
#include <map>

#include "platform/dialog.h"
#include "platform/message_queue.h"
#include "platform/qt/control_widget.h"
#include "platform/qt/look.h"
#include "platform/qt/panel.h"

namespace kuv::platform {
namespace {

// Pixels per dialog unit on the smallest screen: the most that lets the widest and the tallest template fit.
constexpr double kUnitWidth = 1.75;
constexpr double kUnitHeight = 1.92;

class TemplateDialog final : public Panel, public Dialog {
 public:
  // The units shrink where the template would not fit: 400 units in a room of 600 pixels get 1.5
  // pixels each, not 1.75.
  TemplateDialog(const DialogTemplate& layout, const DialogProc& proc)
      : Panel(layout.caption, true),
        proc_(proc),
        unit_(std::min(kUnitWidth * ScreenScale(), static_cast<double>(Room().width()) / layout.size.width),
              std::min(kUnitHeight * ScreenScale(), static_cast<double>(Room().height()) / layout.size.height)) {
    const QPoint extent = ToPixels({layout.size.width, layout.size.height});
    Arrange({extent.x(), extent.y()}, layout.position ? std::optional(ToPixels(*layout.position)) : std::nullopt);
    for (const ControlTemplate& control : layout.controls) {
      const Rect& place = control.place;
      // Corners are rounded, not sizes, so neighbours meet without a gap. At 1.75, units 10 to 50
      // become pixels 18 to 87, as QRect includes its last column, and a control that starts at 50
      // starts at pixel 88.
      const QRect pixels(ToPixels({place.left, place.top}), ToPixels({place.right, place.bottom}) - QPoint(1, 1));
      controls_[control.id] = MakeControl(Body(), control, pixels, [this, id = control.id] { PostCommand(id); });
    }
    // Comes last, so that Item() already finds every control.
    proc_(*this, {kInitDialog});
  }

  Control Item(int id) const override {
    const auto found = controls_.find(id);
    return found != controls_.end() ? Control(found->second) : Control();
  }

  void End(int result) override { Layer::End(result); }

  void AfterInput() override { ReportEdits(focusWidget()); }

 private:
  QPoint ToPixels(Point units) const { return QPointF(units.x * unit_.width(), units.y * unit_.height()).toPoint(); }

  void PostCommand(int id) {
    // The dialog may be gone or ended by the time the task runs; the command is then dropped.
    MessageQueue::Get().Post([dialog = QPointer<TemplateDialog>(this), id] {
      if (dialog && !dialog->HasEnded()) dialog->proc_(*dialog, {kCommand, id});
    });
  }

  void ReportEdits(const QWidget* stillBeingEdited) {
    for (const auto& [id, control] : controls_) {
      auto* edit = qobject_cast<QLineEdit*>(control->widget.data());
      if (edit == nullptr || edit == stillBeingEdited || !edit->isModified()) continue;
      // Cleared so that one edit is reported once.
      edit->setModified(false);
      PostCommand(id);
    }
  }

  void Accept() override {
    // The field with the focus counts as finished too, and edits are posted ahead of kOk.
    ReportEdits(nullptr);
    PostCommand(kOk);
  }

  void Reject() override { PostCommand(kCancel); }

  // Only a reference: the handler must outlive the dialog.
  const DialogProc& proc_;
  const QSizeF unit_;
  std::map<int, std::shared_ptr<ControlWidget>> controls_;
};

}  // namespace

int RunDialog(const DialogTemplate& layout, const DialogProc& proc) { return TemplateDialog(layout, proc).Run(); }

void DismissDialogs() {
  for (Layer* layer : Screen::Get().Layers()) layer->End(0);
}

}  // namespace kuv::platform
