// Which cases a run of the Win32 test program takes, declared beside the cases themselves.
//
//   BRELK_LEAVE_TO_64BIT(Suite, Case, "reason");
//       the 32-bit build's runs leave the case Suite.Case out; the 64-bit build's suite runs it.
//   BRELK_NEEDS_TEST_SERVER(Suite, "reason");
//       the suite's cases run where tools/test_server.py serves them (BRELK_TEST_SERVER set),
//       and only those cases run there; the 32-bit build's plain run leaves the suite out,
//       the 64-bit build's runs it (its cases skip themselves without a server).
//
// The names are exact: the program's start (suite_main.cpp) refuses to run when a declaration
// names no case or no suite of the program, so a renamed case cannot drop out unnoticed, and it
// prints how many cases the run leaves out. A --gtest_filter given by hand narrows the run
// further.
#pragma once

namespace brelk_test {

bool leaveTo64Bit(const char* suite, const char* name, const char* reason);
bool needsTestServer(const char* suite, const char* reason);

} // namespace brelk_test

#define BRELK_LEAVE_TO_64BIT(suite, name, reason)                                                  \
    [[maybe_unused]] static const bool brelk_leave_##suite##_##name =                              \
        ::brelk_test::leaveTo64Bit(#suite, #name, reason)

#define BRELK_NEEDS_TEST_SERVER(suite, reason)                                                     \
    [[maybe_unused]] static const bool brelk_served_##suite =                                      \
        ::brelk_test::needsTestServer(#suite, reason)
