// What nearly every test file uses.
#pragma once

#include <TVApiDebug.h>
#include <gtest/gtest.h>

#include "Process.h"
#include "doubles.h"

/** A test in a process and a runtime folder of its own. It forks its services before it starts any thread. */
#define ISOLATED_TEST(Suite, Name)                           \
    void Suite##_##Name##_Body();                            \
    TEST(Suite, Name) {                                      \
        const RuntimeFolder folder;                          \
        EXPECT_EQ(Process(Suite##_##Name##_Body).wait(), 0); \
    }                                                        \
    void Suite##_##Name##_Body()

#define EXPECT_EVENTUALLY(condition) EXPECT_TRUE(eventually([&] { return static_cast<bool>(condition); }))
#define ASSERT_EVENTUALLY(condition) ASSERT_TRUE(eventually([&] { return static_cast<bool>(condition); }))

/** What `action` prints to standard output at a trace level. */
inline std::string outputOf(int level, const std::function<void()>& action) {
    const int before = std::atomic_ref(ClientDebugLevel).exchange(level);
    testing::internal::CaptureStdout();
    action();
    std::atomic_ref(ClientDebugLevel).store(before);
    return testing::internal::GetCapturedStdout();
}

/** For a process whose banners would drown the report. Failures still show in its exit code. */
inline void discardOutput() { ASSERT_TRUE(std::freopen("/dev/null", "w", stdout)); }
