#pragma once

#include <string>

#include <gtest/gtest.h>

// Names each instance of a table-driven test after its case's `name` field, so that ctest and
// failure reports say which behaviour broke.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& instance) const {
    return instance.param.name;
  }
};
