// The fifteen programs, and what the bench connects to each.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "bench/simulator.h"
#include "core/build_options.h"
#include "core/settings.h"

namespace kuv::bench {

struct Program {
  std::string_view name;
  BuildOptions build;

  // The instrument that these settings expect. Null for the model that has no reader.
  std::unique_ptr<Simulator> (*simulate)(const Settings& settings) = nullptr;

  // The bench's choices for a device that the program has not run on before.
  void (*firstStart)(Settings& settings) = nullptr;
};

std::span<const Program> Programs();

// Throws for a name that is none of them.
const Program& ProgramNamed(std::string_view name);

// The folder of the running executable, which is also that of the programs.
std::filesystem::path ProgramFolder();

// On storage without settings for the program, those of its first start.
void PrepareFirstStart(const Program& program, const std::filesystem::path& storage);

// The settings that the program starts with on that storage, and making it start with others.
Settings SettingsOf(const Program& program, const std::filesystem::path& storage);
void StoreSettings(const Program& program, const std::filesystem::path& storage, const Settings& settings);

std::filesystem::path ConfigPathOf(const Program& program, const std::filesystem::path& storage);

}  // namespace kuv::bench
