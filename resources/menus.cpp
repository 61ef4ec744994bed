/*
 * Builds the popup menu afresh on each call from the caller's MenuChoice and keeps no state in
 * between. Groups of items are appended to one vector under their conditions, so the order of the
 * calls is the order in the menu.
 */
#include "resources/menus.h"

namespace kuv::resources {

using platform::MenuItem;

std::vector<MenuItem> LoggingMenu(const MenuChoice& choice) {
  const MenuItem separator;
  const MenuItem calibrate = {"Calibrate VKQZ-V&Q7", IDM_CALIBRATE};
  const MenuItem removeCalibration = {"Rem&ove Calibration", IDM_REMOVE_CALIBRATION};
  const MenuItem displayOptions = {.text = "Displa&y Options",
                                   .items = {{"M&ap", IDM_MAP_OPTIONS},
                                             {"P&rofile", IDM_PROFILE_OPTIONS},
                                             {"Speed &Bar", IDM_SPEED_SCALE},
                                             {"GPS &Warning", IDM_GPS_WARNING},
                                             {"&Coordinates", IDM_COORDINATES}}};
  std::vector<MenuItem> menu;
  // The items are built before the call whether or not they are wanted; the condition only decides
  // if they are copied in.
  const auto when = [&menu](bool present, std::initializer_list<MenuItem> items) {
    if (present) menu.insert(menu.end(), items);
  };

  when(choice.fileOpen, {{"New &Line", IDM_NEW_LINE}, {"&New Station", IDM_NEW_STATION}, {"&Comment", IDM_COMMENT}});
  when(choice.gain, {{.text = "V&KJQ Gain", .items = {{"&1 High", IDM_GAIN_HIGH}, {"&2 Low", IDM_GAIN_LOW}}}});
  // Only when something stands above it, or the menu would open with a separator.
  when(!menu.empty(), {separator});
  when(true, {{"&Scale Map", IDM_SCALE_MAP},
              {"Scale &Profile", IDM_SCALE_PROFILE},
              displayOptions,
              {"&Toggle View", IDM_TOGGLE_VIEW},
              separator});
  // Flat without an open file, a submenu with one; the conditions exclude each other, so neither
  // command appears twice.
  when(choice.calibration && !choice.fileOpen, {calibrate, removeCalibration, separator});
  when(choice.calibration && choice.fileOpen,
       {{.text = "VKQ&Z-VQ7 Calibration", .items = {calibrate, removeCalibration}}});
  // One of these three applies. Loading and removing share a command ID, so whoever handles it
  // must know what is loaded.
  when(choice.loaded == Loaded::NOTHING, {{"&External File", IDM_EXTERNAL_FILE}, {"ASC&II File", IDM_ASCII_FILE}});
  when(choice.loaded == Loaded::DATA_FILE, {{"Remove &External File", IDM_EXTERNAL_FILE}});
  when(choice.loaded == Loaded::ASCII_FILE, {{"Remove ASC&II File", IDM_ASCII_FILE}});
  when(true, {{"&Hide Menu", IDM_HIDE_MENU}});
  return menu;
}

}  // namespace kuv::resources
