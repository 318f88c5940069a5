// The main of every GoogleTest executable. Under CI=true a test that skips fails: there every
// tool, module and privilege a test asks for is provided, so a skip means that the test did
// not do its work, and the run must not pass as if it had.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace {

bool runsUnderCi() {
    const char* value = std::getenv("CI");
    std::string ci = value ? value : "";
    std::transform(ci.begin(), ci.end(), ci.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ci == "1" || ci == "true" || ci == "yes" || ci == "on" || ci == "y";
}

// Turns a skipped test into a failed one, with the skip's reason above the failure. It runs
// before the printer hears of the test's end, so the test is reported as failed, not skipped.
class SkipFailsUnderCi : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        if (test.result()->Skipped())
            ADD_FAILURE() << "The test skipped, and under CI=true nothing it needs may be missing";
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (runsUnderCi())
        testing::UnitTest::GetInstance()->listeners().Append(new SkipFailsUnderCi);
    return RUN_ALL_TESTS();
}
