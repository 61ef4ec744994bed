// The mean of the latest reference words, by which the VKJQ-VQ7's channels are normalized.
//
// A run begins by filling it with 98 samples, which the operator waits for; from then on every decoded frame
// replaces the oldest. The samples outlive the run; the next run fills them all again.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "acquisition/jqvq7/decoder.h"

namespace kuv {

struct Normalization {
  static constexpr int capacity = 98;
  std::array<float, capacity> samples = {};
  int position = 0;
  float sum = 0;  // of the samples; a polled link's are whole numbers, which a float adds exactly
  float mean = 0;
};

inline Normalization gNormalization;

// Takes the frame's reference as one of the first samples, and gives the percentage of them that are in. At 100
// the instrument measures.
int CollectNormalizationSamples(std::string_view frame);

struct JqVq7Reading {
  JqVq7Values values;
  std::string record;  // the bytes of its reading record
};

// Moves the mean on by the frame's reference, and decodes the frame with it and the null offsets in force.
JqVq7Reading DecodeJqVq7Frame(std::string_view frame);

// The next run fills the samples from the first.
void RestartNormalization();

}  // namespace kuv
