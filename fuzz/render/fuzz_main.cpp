// libFuzzer target: any bytes as the markup of a page.
#include <cstddef>
#include <cstdint>

#include "fuzz/render/render_sample.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  SetUpSampleRendering((*argv)[0]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RenderSample({reinterpret_cast<const char*>(data), size});
  return 0;
}
