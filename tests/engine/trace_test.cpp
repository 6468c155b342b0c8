/*
 * Checks that a logged text with line breaks, tabs, quotes and backslashes becomes one escaped
 * trace line, stamped by a fixed clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

TEST(Trace, EveryEventStaysOnOneLineWithItsTextQuoted) {
  std::vector<std::string> lines;
  eng::trace::setSink([&](std::string_view l) { lines.emplace_back(l); });
  eng::trace::setClock([] { return 12.35; });
  eng::setLogToStderr(false);
  eng::log("first\nsecond \"quoted\" back\\slash\ttab");
  // The sink refers to the local `lines`, so it must not outlive this test.
  eng::trace::setSink({});
  eng::setLogToStderr(true);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "12.350 log \"first\\nsecond \\\"quoted\\\" back\\\\slash\\ttab\"");
}
