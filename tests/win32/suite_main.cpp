// The Win32 test program's start: applies the selections of suite_selection.h, after checking
// that each names a case or suite the program has, and runs the cases. Starts no thread: under
// qemu's emulation a second thread in the 32-bit program makes Wine stop.
#include "suite_selection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace brelk_test {
namespace {

struct Selection {
    std::string suite, name, reason; // name empty: the whole suite
};

std::vector<Selection>& leftTo64Bit() {
    static std::vector<Selection> list;
    return list;
}

std::vector<Selection>& served() {
    static std::vector<Selection> list;
    return list;
}

// The number of cases of the program that the selection names.
int casesNamed(const Selection& s) {
    const auto& unit = *::testing::UnitTest::GetInstance();
    int found = 0;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const auto& suite = *unit.GetTestSuite(i);
        if (s.suite != suite.name()) continue;
        for (int j = 0; j < suite.total_test_count(); ++j) {
            if (s.name.empty() || s.name == suite.GetTestInfo(j)->name()) ++found;
        }
    }
    return found;
}

std::string pattern(const Selection& s) {
    return s.suite + "." + (s.name.empty() ? "*" : s.name);
}

void join(std::string& list, const std::string& item) {
    if (!list.empty()) list += ':';
    list += item;
}

} // namespace

bool leaveTo64Bit(const char* suite, const char* name, const char* reason) {
    leftTo64Bit().push_back({suite, name, reason});
    return true;
}

bool needsTestServer(const char* suite, const char* reason) {
    served().push_back({suite, "", reason});
    return true;
}

} // namespace brelk_test

int main(int argc, char** argv) {
    using namespace brelk_test;
    ::testing::InitGoogleTest(&argc, argv);

    bool stale = false;
    for (const auto* list : {&leftTo64Bit(), &served()}) {
        for (const auto& s : *list) {
            if (casesNamed(s) > 0) continue;
            std::printf("suite selection: %s (%s) names no case of this program; rename the "
                        "declaration with the case (tests/win32/suite_selection.h)\n",
                        pattern(s).c_str(), s.reason.c_str());
            stale = true;
        }
    }
    if (stale) return 1;

    const char* server = std::getenv("BRELK_TEST_SERVER");
    const bool underServer = server != nullptr && *server != '\0';
    constexpr bool build32 = sizeof(void*) == 4;

    // The filter as given ("POSITIVE-NEGATIVE"), narrowed by the selections.
    std::string filter = GTEST_FLAG_GET(filter);
    const auto dash = filter.find('-');
    std::string positive = filter.substr(0, dash);
    std::string negative = dash == std::string::npos ? "" : filter.substr(dash + 1);
    if (underServer && (positive.empty() || positive == "*")) {
        positive.clear();
        for (const auto& s : served())
            join(positive, pattern(s));
    }
    if (build32 && !underServer) {
        int count = 0;
        for (const auto& s : served()) {
            join(negative, pattern(s));
            count += casesNamed(s);
        }
        std::printf("suite selection: %d cases left to the test server's run\n", count);
    }
    if (build32) {
        for (const auto& s : leftTo64Bit()) {
            join(negative, pattern(s));
            std::printf("suite selection: %s left to the 64-bit suite: %s\n", pattern(s).c_str(),
                        s.reason.c_str());
        }
        std::printf("suite selection: %zu cases left to the 64-bit suite\n", leftTo64Bit().size());
    }
    if (positive.empty()) positive = "*";
    GTEST_FLAG_SET(filter, negative.empty() ? positive : positive + "-" + negative);
    std::printf("suite selection: filter %s\n", GTEST_FLAG_GET(filter).c_str());
    std::fflush(stdout);
    return RUN_ALL_TESTS();
}
