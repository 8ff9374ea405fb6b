#include <cstdint>
#include <string>

#include "growth.h"
#include "watch.h"

// The page's ways into the C++, each answering JSON that stays valid until its next call: both
// data sets' texts in, the JSON of watch_as_json out; a seed in, the JSON of growth_as_json out.
extern "C" const char* watch(const char* numbers, const char* names) {
  static std::string json;
  json = watch_as_json(numbers, names);
  return json.c_str();
}

extern "C" const char* growth(std::uint32_t seed) {
  static std::string json;
  json = growth_as_json(seed);
  return json.c_str();
}
