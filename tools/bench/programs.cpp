/*
 * Ties each program's name to its build options and its simulator, and reads and writes its
 * settings with the logger's own code. That code works on the globals gBuildOptions and gSettings,
 * so ConfigPathOf first switches both to the program in question. Every call that goes through it
 * therefore discards what gSettings held, and callers work on copies.
 */
#include "bench/programs.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "bench/instruments/conductivity.h"
#include "bench/instruments/dovel.h"
#include "bench/instruments/jq.h"
#include "bench/instruments/jqvq7.h"
#include "bench/instruments/jwx.h"
#include "bench/instruments/qzvq7.h"
#include "bench/instruments/wjk.h"
#include "core/config_file.h"
#include "core/defaults.h"
#include "core/models.h"

namespace kuv::bench {
namespace {

using enum InstrumentType;

// The program that offers the Q5 serves either instrument.
std::unique_ptr<Simulator> SimulateQ5OrJqVq7(const Settings& settings) {
  return settings.jqVq7Model == JqVq7Model::Q5 ? SimulateQ5() : SimulateJqVq7(VkLink::POLLED);
}

// A member left out stays null: kuv-rimzj has no simulator, and only kuv-jqvq7-q5 has choices for
// a first start.
constexpr Program kPrograms[] = {
    {"kuv", {QZVQ7}, [](const Settings&) { return SimulateQzVq7(); }},

    {"kuv-dovel", {DOVEL}, [](const Settings&) { return SimulateDovel(); }},
    {"kuv-wjk", {WJK}, [](const Settings& settings) { return SimulateWjk(settings.wjkSensorCount); }},
    {"kuv-jwx", {JWX}, [](const Settings& settings) { return SimulateJwx(settings.jwxSensorCount); }},

    {"kuv-jq", {JQ}, [](const Settings&) { return SimulateJq(); }},
    {"kuv-jqvq7", {JQVQ7}, [](const Settings&) { return SimulateJqVq7(VkLink::POLLED); }},
    {"kuv-jqvq7-krv",
     {.instrumentType = JQVQ7, .jqVq7Edition = kKrvEdition},
     [](const Settings&) { return SimulateJqVq7(VkLink::FREE_RUNNING); }},
    {"kuv-jqvq7-q5",
     {.instrumentType = JQVQ7, .q5Available = true},
     SimulateQ5OrJqVq7,
     [](Settings& s) { s.jqVq7Model = JqVq7Model::Q5; }},

    {"kuv-zj", {ZJ}, SimulateZj},
    {"kuv-qzb", {QZB}, SimulateQzb},
    {"kuv-qzdd", {QZDD}, SimulateQzDd},
    {"kuv-qz", {QZ}, SimulateQz},
    {"kuv-qj3", {QJ3}, SimulateQj3},
    {"kuv-type5", {TYPE5}, SimulateType5},
    {"kuv-rimzj", {RIMZJ}},
};

// The logger's own code reads and writes the settings, so this process takes on the program's build for it.
void Impersonate(const Program& program) {
  gBuildOptions = program.build;
  // Clears what an earlier call left behind for another program, before the defaults are filled
  // in.
  gSettings = {};
  SetInstrumentDefaults();
}

}  // namespace

std::span<const Program> Programs() { return kPrograms; }

const Program& ProgramNamed(std::string_view name) {
  const Program* program = std::ranges::find(kPrograms, name, &Program::name);
  if (program == std::end(kPrograms)) throw std::runtime_error("there is no program " + std::string(name));
  return *program;
}

// The link names the executable itself, so the result does not depend on the working directory or
// on how the bench was called.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path ConfigPathOf(const Program& program, const std::filesystem::path& storage) {
  // Must come before ThisModel(), which takes no argument and so knows the program only through
  // the globals.
  Impersonate(program);
  return storage / "ORBINI" / ThisModel().configFile;
}

void PrepareFirstStart(const Program& program, const std::filesystem::path& storage) {
  if (program.firstStart == nullptr || std::filesystem::exists(ConfigPathOf(program, storage))) return;
  // ConfigPathOf in the condition above has just put the program's defaults into gSettings. They
  // are copied because StoreSettings resets gSettings before it takes over the values.
  Settings settings = gSettings;
  program.firstStart(settings);
  StoreSettings(program, storage, settings);
}

Settings SettingsOf(const Program& program, const std::filesystem::path& storage) {
  const platform::File file = platform::File::OpenToRead(ConfigPathOf(program, storage));
  TextFileReader lines(file);
  // The first line is where StoreSettings puts the version, so it is taken off before the values.
  // If it is empty, the defaults stay.
  if (!lines.ReadTextLine().empty()) ReadConfigValues(lines);
  return gSettings;
}

void StoreSettings(const Program& program, const std::filesystem::path& storage, const Settings& settings) {
  const std::filesystem::path path = ConfigPathOf(program, storage);
  // Has to follow ConfigPathOf, which resets gSettings, and precede WriteConfigValues, which is
  // given no settings of its own. For the same reason `settings` must not refer to gSettings
  // itself.
  gSettings = settings;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << "Ver" << ProgramVersion() << "\r\n" << WriteConfigValues();
}

}  // namespace kuv::bench
