// Any configuration text gives a load or a reported fault: never a crash, a hang or
// undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "analysis/HeadlessWorkspace.h"
#include "tables/ConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CHeadlessWorkspace workspace;
  LoadConfigText(workspace, "config.dat", std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
