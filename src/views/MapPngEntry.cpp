// The entry point of the PNG module tarnwick-cli loads (tarnwick-map-png.so): the map painter's
// WriteMapPng under its C name, the one symbol the module exports.
#include <string_view>
#include <type_traits>

#include "tools/MapDrawing.h"

extern "C" __attribute__((visibility("default"))) bool tarnwick_write_map_png_v1(
    const std::vector<SMapLevelDrawing>& levels, const std::string& path, std::string& error) {
  return WriteMapPng(levels, path, error);
}

static_assert(std::is_same_v<decltype(tarnwick_write_map_png_v1), MapPngWriter>);
static_assert(std::string_view(kMapPngEntry) == "tarnwick_write_map_png_v1");
