#include "core/models.h"

#include <algorithm>

#include "core/settings.h"

namespace kuv {
namespace {

using enum InstrumentType;

// clang-format off
constexpr Model kModels[] = {
    // type version configFile     picture  magic        dataFolder      ext.   filter      baud
    {DOVEL, "3.12", "NZX.INI",      true,    "KUVZX   W", "DATAKUVZX",    "ZXV", "KUV",      0},
    {WJK,   "3.26", "NWJKCX.INI",   true,    "KUVWJK  W", "DATAKUVWJK",   "WJK", "KUV",      9600},
    {JWX,   "2.02", "NJWXCX.INI",   true,    "KUVJWX  W", "DATAKUVJWX",   "JWX", "KUVJWX",   0},
    {JQ,    "1.81", "NJQCX.INI",    true,    "KUVJQ   W", "DATAKUVJQ",    "HJQ", "KUVJQ",    9600},
    {JQVQ7, "3.26", "NJQVQ7CX.INI", true,    "KUVVQ7  W", "DATAKUVJQVQ7", "PJQ", "KUVJQVQ7", 9600},
    {ZJ,    "3.24", "NZJCX.INI",    true,    "KUVZJ   W", "DATAKUVZJ",    "HZJ", "KUVZJ",    9600},
    {QZB,   "2.03", "NQZBCX.INI",   true,    "KUVQZB  W", "DATAKUVQZB",   "QZB", "KUVQZB",   9600},
    {QZDD,  "1.81", "NQZDCX.INI",   true,    "KUVQZD  W", "DATAKUVQZD",   "QZD", "KUVQZD",   9600},
    {QZ,    "3.13", "NQZCX.INI",    true,    "KUVQZ   W", "DATAKUVQZ",    "HQZ", "KUVQZ",    9600},
    {QJ3,   "",     "",             false,   "KUVQJ3  W", "DATAKUVQJ3",   "QJ3", "KUVQJ3",   0},
    {TYPE5, "",     "",             false,   "KUVTY5  W", "DATAKUVTY5",   "TY5", "KUVTY5",   0},
    {RIMZJ, "",     "",             false,   "KUVRIM  W", "DATAKUVRIM",   "RIM", "KUVRIM",   0},
    {QZVQ7, "3.27", "NQZVQ7CX.INI", true,    "KUVQZW  W", "DATAKUVQZVQ7", "QZW", "KUVQZ",    19200},
};
// clang-format on

}  // namespace

Model ThisModel() {
  Model model = *std::ranges::find(kModels, gBuildOptions.instrumentType, &Model::type);
  if (model.type != JQVQ7) return model;
  if (IsKrvEdition()) model.configFile = "NJQKRV.INI";
  if (gBuildOptions.q5Available) model.configFile = "NJQQ5CX.INI";
  if (gSettings.jqVq7Model != JqVq7Model::STANDARD) model.magic = "KUVVQ7H W";
  if (IsQ5Variant()) model.magic = "KUVQ5   W";
  return model;
}

}  // namespace kuv
