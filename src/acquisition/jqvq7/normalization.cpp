#include "acquisition/jqvq7/normalization.h"

#include <numeric>

#include "core/run_state.h"

namespace kuv {
namespace {

// Both the first samples and the running mean are of what a polled link would send, so that the mean does not
// jump when measuring begins.
float ReferenceOf(std::string_view frame) {
  return ReferenceOfJqVq7Frame(frame, gInstrumentLink.polled, gSettings.jqVq7Model);
}

float MoveMeanOn(float reference) {
  Normalization& ring = gNormalization;
  float& oldest = ring.samples.at(ring.position);
  ring.sum -= oldest;
  oldest = reference;
  ring.position = (ring.position + 1) % Normalization::capacity;
  ring.sum += reference;
  ring.mean = ring.sum / static_cast<float>(Normalization::capacity);
  return ring.mean;
}

}  // namespace

int CollectNormalizationSamples(std::string_view frame) {
  Normalization& ring = gNormalization;
  ring.samples.at(ring.position) = ReferenceOf(frame);
  if (++ring.position < Normalization::capacity) return ring.position * 100 / Normalization::capacity;
  ring.sum = std::accumulate(ring.samples.begin(), ring.samples.end(), 0.0F);
  ring.position = 0;
  gLogging.instrumentPhase = InstrumentPhase::MEASURING;
  return 100;
}

JqVq7Reading DecodeJqVq7Frame(std::string_view frame) {
  const float reference = ReferenceOf(frame);
  const float mean = MoveMeanOn(reference);
  return {DecodeJqVq7(frame, reference, mean, gNulling.offsets, JqVq7SetupInForce()), JqVq7RecordBytes(frame, mean)};
}

void RestartNormalization() { gNormalization.position = 0; }

}  // namespace kuv
