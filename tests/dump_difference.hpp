#pragma once
// Comparing two text dumps of a view tree (one line a view) in a test: equal, or a failure that
// shows the first line where they part, under each dump's name (a whole dump is too long to read).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velkor::dumps {

inline ::testing::AssertionResult same(const std::string& got, const std::string& want,
                                       const std::string& gotName, const std::string& wantName) {
    if (got == want) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    const std::size_t line = got.rfind('\n', at) == std::string::npos ? 0 : got.rfind('\n', at) + 1;
    const auto lineOf = [line](const std::string& s) { return s.substr(line, s.find('\n', line) - line); };
    const std::size_t width = std::max(gotName.size(), wantName.size()) + 2;
    const auto label = [width](const std::string& name) {
        return (name + ":").append(width - name.size() - 1, ' ');
    };
    return ::testing::AssertionFailure() << label(gotName) << lineOf(got) << "\n"
                                         << label(wantName) << lineOf(want);
}

}  // namespace velkor::dumps
