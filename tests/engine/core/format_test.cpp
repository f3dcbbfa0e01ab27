#include <gtest/gtest.h>

#include <string>

#include "engine/core/format.h"
#include "engine/math/mathf.h"

namespace {

enum class Grade { Null, S, A };

struct Case {
  std::string format;
  engine::FormatArg arg;
  std::string expected;
};

TEST(Format, OneTableOverTheGamesFormats) {
  engine::RegisterEnum<Grade>("Grade", {{"Null", Grade::Null}, {"S", Grade::S}, {"A", Grade::A}});
  const Case cases[] = {
      {"{0}", 87.8f, "87.8"},                 // shortest round-trip text of a float
      {"{0}", 0.1f, "0.1"},
      {"{0}", 3.0f, "3"},
      {"{0}", 1e-6f, "1E-06"},
      {"{0}", 42, "42"},
      {"{0}", -7, "-7"},
      {"{0}", true, "True"},
      {"{0}", false, "False"},
      {"{0}", Grade::S, "S"},                 // enumerations by member name
      {"{0}", "text", "text"},
      {"{0:00}", 5, "05"},
      {"{0:00}", 7.6f, "08"},
      {"{0:00}", 123, "123"},
      {"{0:00.00}", 3.14159f, "03.14"},
      {"{0:00.00}", 59.999f, "60.00"},
      {"{0:0.00}", 2.5f, "2.50"},
      {"{0:0.00}", 0.125f, "0.13"},           // exact midpoint rounds away from zero
      {"{0:0.}", 12.5f, "13"},
      {"{0:0.0}", 1.25f, "1.3"},
      {"{0:0.##}", 1.5f, "1.5"},
      {"{0:0.##}", 2.0f, "2"},
      {"{0:0.##}", 1.2345f, "1.23"},
      {"{0:F0}", 2.5f, "3"},
      {"{0:F2}", 1.005, "1.01"},
      {"{0:F1}", -0.04f, "0.0"},              // a negative that rounds to zero loses its sign
      {"{0:N0}", 1234567, "1,234,567"},
      {"{0:0.00}", 1234.5f, "1234.50"},       // invariant culture: a dot, no groups
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::FormatArgs(c.format, {c.arg}), c.expected) << c.format;
  }
}

TEST(Format, CompositeTemplatesAndMalformedOnes) {
  EXPECT_EQ(engine::Format("{0:00}:{1:00.00}", 1, 2.5f), "01:02.50");
  EXPECT_EQ(engine::Format("Scene ID {0} inválido!", 12), "Scene ID 12 inválido!");
  EXPECT_EQ(engine::Format("{{0}} {0}", 1), "{0} 1");
  EXPECT_EQ(engine::Format("{1} {0}", "a"), "{1} a");  // a missing argument keeps its placeholder
  EXPECT_EQ(engine::Format("{0", 1), "{0");            // never throws on a broken template
  EXPECT_EQ(engine::Format("{x} %s %d", 1), "{x} %s %d");
}

TEST(Rounding, HalfToEvenForWholeNumbers) {
  const struct {
    float in;
    int out;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
  for (const auto& c : cases) EXPECT_EQ(engine::Mathf::RoundToInt(c.in), c.out) << c.in;
}

}  // namespace
