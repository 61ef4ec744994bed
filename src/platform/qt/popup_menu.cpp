/*
 * Shows nested menus inside one modal layer and returns the id of the chosen item. The open menus
 * form a stack, the root first. Choosing an item either ends the layer or cuts the stack back to
 * that item's level and opens its submenu on top.
 */
#include <QMenu>

#include "platform/dialog.h"
#include "platform/qt/convert.h"
#include "platform/qt/look.h"
#include "platform/qt/screen.h"

namespace kuv::platform {
namespace {

constexpr const char* kOpensMark = "\t►";

// Qt's menus as plain children of the layer: as popups they would be windows, free to leave the screen.
class MenuLayer final : public Layer {
 public:
  MenuLayer(const std::vector<MenuItem>& items, Point topRight) {
    QMenu& menu = Open(items);
    Place(menu, {topRight.x - menu.width(), topRight.y});
  }

  bool TakeKey(const QKeyEvent& key) override {
    QAction* active = open_.back()->activeAction();
    if (key.key() == Qt::Key_Escape && open_.size() == 1) {
      End(0);
    } else if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Left) {
      // Left on the root menu changes nothing: one level has to stay, since every key and
      // AfterInput read the back of open_.
      KeepLevels(std::max<std::size_t>(open_.size() - 1, 1));
    } else if (key.key() == Qt::Key_Right) {
      // Right opens a submenu but does not choose an item that has none.
      if (active != nullptr && active->text().endsWith(kOpensMark)) active->trigger();
    } else {
      return key.key() == Qt::Key_Alt;  // which would make Qt hide the menu
    }
    return true;
  }

  // Qt hides a menu when one of its items is chosen or the tap misses them all.
  void AfterInput() override {
    for (QMenu* menu : open_) menu->show();
    open_.back()->setFocus();
  }

 private:
  void mousePressEvent(QMouseEvent* /*event*/) override { End(0); }

  QMenu& Open(const std::vector<MenuItem>& items) {
    auto& menu = Add<QMenu>(*this);
    menu.setWindowFlags(Qt::Widget);
    menu.setFont(font());
    open_.push_back(&menu);
    for (const MenuItem& item : items) {
      if (item.text.empty()) {
        menu.addSeparator();
        continue;
      }
      QAction* action = menu.addAction(ToQt(item.text) + (item.items.empty() ? "" : kOpensMark));
      // `item` is held by reference, so the caller's items must outlive the layer. `level` counts
      // this menu too, as it is already on the stack: 1 for the root.
      connect(action, &QAction::triggered,
              [this, &item, action, level = open_.size()] { Choose(item, action, level); });
    }
    // Never larger than the layer, or the upper bounds in Place would fall below 0, which
    // std::clamp does not allow.
    menu.resize(menu.sizeHint().boundedTo(size()));
    menu.setActiveAction(menu.actions().value(0));
    menu.setFocus();
    return menu;
  }

  void Choose(const MenuItem& item, QAction* action, std::size_t level) {
    if (item.items.empty()) {
      End(item.id);
      return;
    }
    KeepLevels(level);
    QMenu& parent = *open_.back();
    // The action's geometry is relative to its menu, so the menu's own position is added to get a
    // point in the layer.
    const QPoint beside = parent.pos() + parent.actionGeometry(action).topRight();
    Place(Open(item.items), beside);
  }

  void Place(QMenu& menu, QPoint corner) {
    menu.move(std::clamp(corner.x(), 0, width() - menu.width()), std::clamp(corner.y(), 0, height() - menu.height()));
    menu.show();
  }

  // Menus taken off the stack are only hidden; Qt deletes them with the layer.
  void KeepLevels(std::size_t count) {
    for (; open_.size() > count; open_.pop_back()) open_.back()->hide();
  }

  std::vector<QMenu*> open_;
};

}  // namespace

// A dismissal ends the layer with 0, so an item needs another id to be reported as chosen.
std::optional<int> RunPopupMenu(const std::vector<MenuItem>& items, Point topRight) {
  const int chosen = MenuLayer(items, topRight).Run();
  return chosen != 0 ? std::optional(chosen) : std::nullopt;
}

}  // namespace kuv::platform
