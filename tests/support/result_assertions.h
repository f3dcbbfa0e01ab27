#pragma once
// EXPECT_TRUE(IsOk(status)) and ASSERT_TRUE(IsOk(result)): a failure prints the failure's message.
#include <gtest/gtest.h>

#include "engine/core/result.h"

namespace testing_support {

inline ::testing::AssertionResult IsOk(const engine::Status& status) {
  if (status.ok()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << status.message();
}

template <class T>
::testing::AssertionResult IsOk(const engine::Result<T>& result) {
  return IsOk(result.status());
}

}  // namespace testing_support
