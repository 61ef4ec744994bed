/*
 * Binds the JWX's preparation, reader and replay into one InstrumentModule; the members that
 * aren't named keep their defaults.
 */
#include "acquisition/jwx/module.h"

#include "acquisition/jwx/reader.h"
#include "acquisition/jwx/sentence.h"
#include "acquisition/sentences/items.h"

namespace kuv {
namespace {

// The reader drops lines shorter than this, which is 34 characters for two sensors.
void SetMinLength() { gInstrumentLink.jwxMinLength = JwxMinLength(gSettings.jwxSensorCount); }

void ReplayJwxLine() {
  ReplaySentences([](std::string_view sentence) {
    const std::optional<JwxValues> values = DecodeJwxRecord(sentence);
    return values ? std::optional(ScaleToScreen(values->fields).profile) : std::nullopt;
  });
}

}  // namespace

InstrumentModule JwxModule() {
  return {.prepare = SetMinLength, .reader = JwxReaderThread, .replayLine = ReplayJwxLine};
}

}  // namespace kuv
