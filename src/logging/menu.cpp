/*
 * Runs the logging screen's popup menu and turns the chosen item into a command. ChooseFromMenu
 * gathers the conditions on which the menu depends, shows it and passes the id it gets back to
 * CommandOfMenuItem, which looks it up in one table. An item without a row there ends as
 * LOGCMD_HIDE_MENU, so the caller gets a command in either case.
 */
#include "logging/menu.h"

#include <algorithm>

#include "core/run_state.h"
#include "positioning/external_positions.h"
#include "resources/menus.h"

namespace kuv {
namespace {

using namespace resources;

constexpr std::pair<MenuId, LogCommand> kCommands[] = {
    {IDM_NEW_LINE, LOGCMD_NEW_LINE},
    {IDM_NEW_STATION, LOGCMD_NEW_STATION},
    {IDM_COMMENT, LOGCMD_COMMENT},
    {IDM_SCALE_MAP, LOGCMD_SCALE_MAP},
    {IDM_SCALE_PROFILE, LOGCMD_SCALE_PROFILE},
    {IDM_TOGGLE_VIEW, LOGCMD_TOGGLE_VIEW},
    {IDM_EXTERNAL_FILE, LOGCMD_EXTERNAL_FILE},
    {IDM_ASCII_FILE, LOGCMD_ASCII_FILE},
    {IDM_HIDE_MENU, LOGCMD_HIDE_MENU},
    {IDM_MAP_OPTIONS, LOGCMD_MAP_OPTIONS},
    {IDM_PROFILE_OPTIONS, LOGCMD_PROFILE_OPTIONS},
    {IDM_SPEED_SCALE, LOGCMD_SPEED_SCALE},
    {IDM_GAIN_HIGH, LOGCMD_GAIN_HIGH},
    {IDM_GAIN_LOW, LOGCMD_GAIN_LOW},
    {IDM_GPS_WARNING, LOGCMD_GPS_WARNING},
    {IDM_COORDINATES, LOGCMD_COORDINATES},
    {IDM_CALIBRATE, LOGCMD_CALIBRATE},
    {IDM_REMOVE_CALIBRATION, LOGCMD_REMOVE_CALIBRATION},
};

Loaded LoadedPositions() {
  // `fromAscii` counts only once positions are loaded; until then its value is ignored.
  if (!gExternalPositions.loaded) return Loaded::NOTHING;
  return gExternalPositions.fromAscii ? Loaded::ASCII_FILE : Loaded::DATA_FILE;
}

}  // namespace

LogCommand ChooseFromMenu() {
  constexpr int kRightEdge = 180;
  const MenuChoice choice = {.fileOpen = gLogging.state != LOG_MONITOR,
                             .gain = HasGain(),
                             .calibration = HasCalibration(),
                             .loaded = LoadedPositions()};
  const int top = choice.fileOpen && choice.loaded == Loaded::NOTHING ? 5 : 10;
  const int chosen = platform::RunPopupMenu(LoggingMenu(choice), {kRightEdge, top}).value_or(IDM_HIDE_MENU);
  // An item without a command does what a dismissed menu does.
  return CommandOfMenuItem(chosen).value_or(LOGCMD_HIDE_MENU);
}

std::optional<LogCommand> CommandOfMenuItem(int id) {
  // The projection turns the enum into an int to compare with `id`. A search without a match gives
  // the end of the table, which is no row to read.
  const auto* row = std::ranges::find(kCommands, id, [](const auto& entry) { return int{entry.first}; });
  if (row == std::end(kCommands)) return std::nullopt;
  return row->second;
}

}  // namespace kuv
