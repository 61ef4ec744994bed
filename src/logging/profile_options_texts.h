// What the profile options window calls things, by model and orientation.
#pragma once

#include <string>
#include <vector>

namespace kuv {

struct ProfileRowName {
  std::string button;
  std::string full;
};

struct ProfileOptionsTexts {
  std::string heading;
  std::vector<ProfileRowName> rows;
  std::string comboLabel = {};
  std::vector<std::string> comboItems = {};  // none for a model that has nothing to choose
};

ProfileOptionsTexts ProfileOptionsTextsOfModel();

std::string ProfileOptionsHelp();

}  // namespace kuv
