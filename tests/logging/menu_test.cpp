/*
 * Builds the logging menu in its 2 x 2 x 2 x 3 = 24 variants and checks, down through the
 * submenus, that each entry a user can choose has a command.
 */
#include "logging/menu.h"
#include "resources/menus.h"
#include "support/fixtures.h"

namespace kuv {
namespace {

using resources::Loaded;

void ExpectCommands(const std::vector<platform::MenuItem>& items) {
  for (const platform::MenuItem& item : items) {
    // An empty text marks a separator, and an entry with a submenu needs no command of its own.
    const bool separator = item.text.empty();
    if (item.items.empty() && !separator) {
      EXPECT_TRUE(CommandOfMenuItem(item.id)) << item.text << " gives no command";
    }
    ExpectCommands(item.items);
  }
}

TEST(LoggingMenu, EveryItemOfEveryVariantGivesACommand) {
  for (const bool fileOpen : {false, true})
    for (const bool gain : {false, true})
      for (const bool calibration : {false, true})
        for (const Loaded loaded : {Loaded::NOTHING, Loaded::DATA_FILE, Loaded::ASCII_FILE})
          ExpectCommands(resources::LoggingMenu(
              {.fileOpen = fileOpen, .gain = gain, .calibration = calibration, .loaded = loaded}));
  EXPECT_FALSE(CommandOfMenuItem(0));
}

}  // namespace
}  // namespace kuv
