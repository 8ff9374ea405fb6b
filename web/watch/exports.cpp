#include <string>

#include "watch.h"

// The page's one way into the C++: both data sets' texts in, the JSON of watch_as_json out, which
// stays valid until the next call.
extern "C" const char* watch(const char* numbers, const char* names) {
  static std::string json;
  json = watch_as_json(numbers, names);
  return json.c_str();
}
