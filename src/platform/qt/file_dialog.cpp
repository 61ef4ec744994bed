/*
 * Asks for a file by letting the user walk through folders, one list at a time, or type a name.
 * Enter fills the list from folder_, and PathOf joins a row's text to folder_ again, so the list
 * and folder_ have to change together. Taps wait in tapped_ until AfterInput, and keys come
 * through TakeKey. Accept turns the name field into chosen_ and ends the panel, and Choose hands
 * chosen_ out once Run returns.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <algorithm>

#include "platform/device.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/qt/convert.h"
#include "platform/qt/look.h"
#include "platform/qt/panel.h"

namespace kuv::platform {
namespace {

namespace fs = std::filesystem;

// Saving adds a missing extension and takes a name that does not exist yet; opening needs a file
// that is there.
enum class Purpose { OPEN, SAVE };

// With an error code, is_directory does not throw: a path that is missing or cannot be read counts
// as no folder.
bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// Without "." and "..", and without a separator at its end.
fs::path Tidy(const fs::path& path) {
  const fs::path normal = path.lexically_normal();
  // "/a/b/../c/" becomes "/a/c/", whose file name is empty, so its parent "/a/c" is taken. The
  // root "/" is its own parent and stays.
  return normal.has_filename() ? normal : normal.parent_path();
}

// A name field over the list of one folder. Choosing a folder, in either of them, enters it.
class FileDialog final : public Panel {
 public:
  FileDialog(const FileDialogOptions& options, Purpose purpose)
      : Panel(options.caption, true), options_(options), purpose_(purpose) {
    const int margin = 4 * ScreenScale();
    const int row = 20 * ScreenScale();
    const QSize size = Room();
    const int width = size.width() - 2 * margin;
    Arrange(size);
    name_.setGeometry(margin, margin, width, row);
    place_.setGeometry(margin, margin + row, width, row);
    // Ends where the filter's row begins: at scale 1 in a room 240 high, it runs from 44 for 176
    // pixels, to 220.
    list_.setGeometry(margin, margin + 2 * row, width, size.height() - margin - 3 * row);
    auto& filter = Add<QLabel>(Body(), ToQt(options.filterLabel));
    filter.setGeometry(margin, size.height() - row, width, row);
    filter.setFont(FitFont(font(), filter.text(), width));

    name_.setContextMenuPolicy(Qt::NoContextMenu);
    name_.setText(ToQt(options.name));
    place_.setTextFormat(Qt::PlainText);
    list_.setIconSize(QSize(14, 14) * ScreenScale());
    connect(&list_, &QListWidget::itemClicked, [this](const QListWidgetItem* item) { tapped_ = PathOf(*item); });
    // The item is null when the list has no current row, as after clear(). Moving over a folder
    // leaves a name already typed in place.
    connect(&list_, &QListWidget::currentItemChanged, [this](const QListWidgetItem* item) {
      if (item != nullptr && !IsFolder(PathOf(*item))) name_.setText(item->text());
    });
    // Comes after the layout, because Enter shortens the folder's path to the width of place_.
    Enter(options.directory);
  }

  std::optional<fs::path> Choose() { return Run() != 0 ? std::optional(chosen_) : std::nullopt; }

  bool TakeKey(const QKeyEvent& key) override {
    const QListWidgetItem* item = focusWidget() == &list_ ? list_.currentItem() : nullptr;
    if (!IsEnter(key) || item == nullptr || !IsFolder(PathOf(*item))) return Panel::TakeKey(key);
    // PathOf makes a path of its own, so nothing of the item is needed once Enter has cleared the
    // list.
    Enter(PathOf(*item));
    return true;
  }

  // The list is still handling the tap when it reports it, and entering a folder deletes its items.
  void AfterInput() override {
    if (!tapped_) return;
    // Emptied before it is handled, so one tap acts once.
    const fs::path path = *std::exchange(tapped_, std::nullopt);
    if (IsFolder(path)) {
      Enter(path);
    } else {
      name_.setText(ToQt(path.filename().native()));
    }
  }

 private:
  // The row ".." needs no case of its own: in "/a/b" it gives "/a/b/..", which Tidy in Enter turns
  // into "/a".
  fs::path PathOf(const QListWidgetItem& item) const { return folder_ / item.text().toStdString(); }

  // Wanted extensions are written without the point: "x.TXT" gives "TXT", which matches "txt".
  // With none wanted, every file is listed.
  bool IsListed(const fs::path& file) const {
    const QString extension = ToQt(file.extension().native()).mid(1);
    return options_.extensions.empty() || std::ranges::any_of(options_.extensions, [&](const std::string& wanted) {
             return extension.compare(ToQt(wanted), Qt::CaseInsensitive) == 0;
           });
  }

  void AddEntry(const fs::path& name, QStyle::StandardPixmap picture) {
    list_.addItem(ToQt(name.native()));
    list_.item(list_.count() - 1)->setIcon(style()->standardIcon(picture));
  }

  void Enter(const fs::path& folder) {
    folder_ = Tidy(folder);
    // Below the storage root this is "logs", shown as "\logs"; at the root it is ".", shown as
    // "\". Elsewhere it begins with ".." or is empty, and the host's path is shown instead.
    const fs::path onDevice = folder_.lexically_relative(Tidy(StorageRoot()));
    const bool outside = onDevice.empty() || *onDevice.begin() == "..";
    const QString devicePath = "\\" + (onDevice == "." ? QString() : ToQt(onDevice.native()).replace('/', '\\'));
    place_.setText(
        fontMetrics().elidedText(outside ? ToQt(folder_.native()) : devicePath, Qt::ElideLeft, place_.width()));

    list_.clear();
    if (onDevice != ".") AddEntry("..", QStyle::SP_FileDialogToParent);
    std::vector<fs::path> entries = ListDirectory(folder_);
    // Folders come first, and each group keeps the order that ListDirectory gave.
    std::stable_partition(entries.begin(), entries.end(), IsFolder);
    for (const fs::path& entry : entries) {
      const bool isFolder = IsFolder(entry);
      if (isFolder || IsListed(entry)) AddEntry(entry.filename(), isFolder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    }
  }

  // A name that begins with a backslash is a path on the device; one that begins with a slash, on the host.
  fs::path TypedPath() const {
    const QString typed = name_.text().trimmed();
    if (typed.startsWith('\\')) return StoragePath(typed.toStdString());
    // Joining drops folder_ where the typed path is absolute, so "/tmp/a" is taken as it stands,
    // while "logs\a" lies under folder_.
    return folder_ / QString(typed).replace('\\', '/').toStdString();
  }

  void Accept() override {
    if (name_.text().trimmed().isEmpty()) return;
    chosen_ = Tidy(TypedPath());
    if (IsFolder(chosen_)) {
      Enter(chosen_);
      name_.clear();
      return;
    }
    // With "txt" as the first extension, "track" is saved as "track.txt".
    if (purpose_ == Purpose::SAVE && !chosen_.has_extension() && !options_.extensions.empty())
      chosen_ += "." + options_.extensions.front();
    // When opening, a name that does not exist leaves the panel up with the text selected, so that
    // typing replaces it.
    if (purpose_ == Purpose::SAVE || PathExists(chosen_)) End(kOk);
    name_.selectAll();
  }

  // Kept by reference, so the caller's options must outlive the dialog.
  const FileDialogOptions& options_;
  const Purpose purpose_;
  QLineEdit& name_ = Add<QLineEdit>(Body());
  QLabel& place_ = Add<QLabel>(Body());
  QListWidget& list_ = Add<QListWidget>(Body());
  fs::path folder_;
  std::optional<fs::path> tapped_;
  fs::path chosen_;
};

}  // namespace

std::optional<fs::path> ChooseFileToSave(const FileDialogOptions& options) {
  return FileDialog(options, Purpose::SAVE).Choose();
}

std::optional<fs::path> ChooseFileToOpen(const FileDialogOptions& options) {
  return FileDialog(options, Purpose::OPEN).Choose();
}

}  // namespace kuv::platform
