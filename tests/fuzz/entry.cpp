// Where the fuzzer hands each input to the target that it is linked with.
#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kuv::fuzz::Input input(data, size);
  kuv::fuzz::FuzzOne(input);
  return 0;
}
