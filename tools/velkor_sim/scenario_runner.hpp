#pragma once
// velkor-sim's scenario language, run against the whole app on the headless backend.
//
// Contract: run() reads one command per line ('#' starts a comment), executes it, then runs
// everything due at the current instant before reading the next. Output lines are
// "[T] KIND PAYLOAD" with T in virtual seconds ("%.3f", however large). An unknown command, a
// malformed argument, an unknown or empty name, a line longer than kMaxLineLength characters or
// holding a NUL, and a script that cannot be read stop the run with a message (naming the line)
// on `err`, and run() returns 2; otherwise 0. The script is read a line at a time, never more
// than kMaxLineLength characters held. The same script gives the same output on every run.
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/sim_backend.hpp"

namespace velkor {
class VelkorApp;
}

namespace velkor::sim_tool {

/// The form of a window size, as the usage and the diagnostics state it.
inline constexpr char kWindowSizeForm[] = "WxH, each from 100 to 4000";
/// A window size written "WxH" (points, each from 100 to 4000, nothing after the height), for
/// --window at launch and the `window` command alike; none when malformed or out of bounds.
std::optional<platform::Size> parseWindowSize(const std::string& text);

class ScenarioRunner;

/// One command line being run, as its handler sees it. The helpers report what they cannot
/// understand (with the line's number) and answer false; a handler then returns false at once.
struct Step {
    ScenarioRunner& runner;
    const std::vector<std::string>& args;  // the command's name first
    int line;

    bool fail(const std::string& message) const;
    /// Whether exactly `count` arguments follow the command's name.
    bool takes(std::size_t count) const;
    /// Argument `i` as a number ("0.5", "-3", "nan", "inf").
    bool number(std::size_t i, double& out) const;
    /// The view argument `i` names, or nullptr (reported).
    platform::View* view(std::size_t i) const;

    platform::sim::SimBackend& backend() const;
    VelkorApp& app() const;
    /// A "print" line of the output.
    void print(const std::string& text) const;
};

class ScenarioRunner {
  public:
    static constexpr std::size_t kMaxLineLength = 4096;

    ScenarioRunner(platform::sim::SimOptions options, std::ostream& out, std::ostream& err);
    ~ScenarioRunner();

    /// Launches the app (once) and runs the script.
    int run(std::istream& script);
    /// One command line `raw`, numbered `n` in messages; false (with a message on err) when it
    /// cannot be understood.
    bool execute(const std::string& raw, int n);

    platform::sim::SimBackend& backend() { return *backend_; }
    VelkorApp& app() { return *app_; }

    /// The front-most view of that name in the app's windows ("PARENT/NAME": inside PARENT).
    platform::View* find(const std::string& name) const;
    /// Reports a line that cannot be understood; always false.
    bool fail(int lineNumber, const std::string& message);
    void emitPrint(const std::string& text);

  private:
    void launch();

    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<platform::sim::SimBackend> backend_;
    std::unique_ptr<VelkorApp> app_;
    bool launched_ = false;
};

/// What follows the name of a print topic on a `print` line.
enum class PrintArguments {
    None,        ///< nothing: "print card"
    SettingKey,  ///< one settings key: "print setting KEY"
    ViewName,    ///< a view's name, then an instant if wanted: "print --presentation NAME [T]"
};

/// One thing `print` answers besides a view, named by the word after "print".
struct PrintTopic {
    std::string_view name;
    PrintArguments arguments;
    /// Prints the answer, or reports arguments that are not of the topic's form.
    bool (*run)(Step&);
};

/// Every print topic, one row each, in a fixed order.
///
/// Contract: a line "print WORD ..." whose WORD is a row's name is that topic's: a topic that
/// takes nothing answers when WORD is the line's last word (with more after it, the line is
/// refused as a `print NAME` of more than one name is); the others check the rest themselves.
/// Any other WORD is a view's name (describeView). The event fuzz prints every row with arguments
/// of its form, so that a topic added here is fuzzed without a line of its own.
std::span<const PrintTopic> printTopics();

/// The answer of `print NAME` for a view; with a presentation, of `print --presentation NAME`:
/// the frame, centre, alpha and transform as a frame drawn for the instant `time` shows them,
/// the model having gone on to `madeBy`.
std::string describeView(const platform::View& view,
                         const platform::sim::ReferencePresentation* presentation = nullptr, double time = 0,
                         double madeBy = 0);

}  // namespace velkor::sim_tool
