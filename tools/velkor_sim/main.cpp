// velkor-sim: runs the whole app on the headless backend from a scenario, in virtual time, and
// prints what a person and the system would observe. See the README for the command language.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "strings/language.hpp"
#include "tools/velkor_sim/scenario_runner.hpp"

namespace {

// Writes to standard error, so standard output carries nothing but what the scenario prints. The
// status is returned rather than exited with, which lets main write `return usage(...)`; 2 is also
// what the runner returns for a script that fails.
int usage(const std::string& message) {
    std::cerr
        << "velkor-sim: " << message << "\n"
        << "usage: velkor-sim [--device iPhone|iPad] [--proximity yes|no] [--brightness B] [--window WxH]\n"
        << "                  [--store FILE] [--mail yes|no] [--auth none|passcode|touchid|faceid]\n"
        << "                  [--version V] [--system-version V] [--hardware ID] [--year Y] [--animations]\n"
        << "                  [--seed N] [--no-motion] [--relaunch SECONDS] [--language TAG]\n"
        << "                  [SCRIPT | -]\n";
    return 2;
}

// Matches the exact lowercase words. `out` is written only on a match, so a caller may pass an
// option's own field and keep its default when the value is refused.
bool yesNo(const std::string& v, bool& out) {
    if (v == "yes")
        out = true;
    else if (v == "no")
        out = false;
    else
        return false;
    return true;
}

int thisYear() {
    // The harness is an entry point: the only place that reads the wall clock, for the default year.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900: 125 + 1900 gives 2025. The year is the one in the machine's local
    // time zone.
    return local.tm_year + 1900;
}

using platform::sim::SimOptions;

/// An option of the command line. `takesValue`: whether the next argument is its value. `apply`
/// sets what it gives in the options, from its value (null when the command line ends before
/// it; unused by a flag); it returns the diagnostic when the value is refused, or nothing.
struct Option {
    const char* name;
    bool takesValue;
    // A plain function pointer: the lambdas below capture nothing, so they convert to it and the
    // table can be constexpr.
    std::optional<std::string> (*apply)(const std::string* value, SimOptions& options);
};

using Refusal = std::optional<std::string>;

/// A number from lo to hi into `out` (a refusal, without its text, otherwise).
Refusal number(const std::string* v, double lo, double hi, double& out) {
    char* end = nullptr;
    // The empty text is still a refusal: callers test whether the optional holds something, not
    // what it says, and supply their own wording.
    if (v == nullptr) return "";
    const double n = std::strtod(v->c_str(), &end);
    // Text left over after the number refuses it ("0.5x" stops at the x). The range is written as
    // a negated "inside" test because NaN fails both comparisons and is thereby refused; `n < lo
    // || n > hi` would let it through.
    if (*end != '\0' || !(n >= lo && n <= hi)) return "";
    out = n;
    return std::nullopt;
}

/// Any text into `out`; a refusal naming `option` when the value is missing.
Refusal text(const std::string* v, const char* option, std::string& out) {
    if (v == nullptr) return std::string(option) + " takes a value";
    out = *v;
    return std::nullopt;
}

// Rows are matched by exact name, so "--seed=7" is an unknown option. An option given twice keeps
// its last value, since `apply` simply assigns again.
constexpr Option kOptions[] = {
    {"--animations", false,
     [](const std::string*, SimOptions& o) -> Refusal {
         o.recordAnimations = true;
         return std::nullopt;
     }},
    {"--no-motion", false,
     [](const std::string*, SimOptions& o) -> Refusal {
         o.silentMotion = true;
         return std::nullopt;
     }},
    {"--relaunch", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         double after = 0;
         // Empty text is tested first because strtod converts nothing there and yields 0 with
         // `end` at the terminator, which `number` would accept as being in range.
         if (v == nullptr || v->empty() || number(v, 0, 1e9, after))
             return "--relaunch takes a number of seconds";
         // Zero is stored too and differs from leaving the option out: the runner's launch tests
         // whether a value is present before it looks at the kept record.
         o.relaunchAfter = after;
         return std::nullopt;
     }},
    {"--device", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         if (v == nullptr || (*v != "iPhone" && *v != "iPad")) return "--device takes iPhone or iPad";
         o.deviceModel = *v;
         return std::nullopt;
     }},
    {"--proximity", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         bool p = false;
         if (v == nullptr || !yesNo(*v, p)) return "--proximity takes yes or no";
         o.proximitySensor = p;
         return std::nullopt;
     }},
    {"--brightness", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         if (v == nullptr) return "--brightness takes a number";
         if (number(v, 0, 1, o.brightness)) return "--brightness takes a number from 0 to 1";
         return std::nullopt;
     }},
    {"--window", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         // The same parser serves the script's `window` command, so both accept the same sizes:
         // "375x667" is 375 by 667, each side must lie from 100 to 4000, and trailing text is
         // refused.
         const std::optional<platform::Size> size =
             v != nullptr ? velkor::sim_tool::parseWindowSize(*v) : std::nullopt;
         if (!size) return std::string("--window takes ") + velkor::sim_tool::kWindowSizeForm;
         o.window = *size;
         return std::nullopt;
     }},
    {"--store", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         if (v == nullptr || v->empty()) return "--store takes a file name";
         o.storePath = *v;
         return std::nullopt;
     }},
    {"--mail", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         if (v == nullptr || !yesNo(*v, o.mailAccount)) return "--mail takes yes or no";
         return std::nullopt;
     }},
    {"--auth", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         using platform::sim::AuthAvailability;
         // Null is tested in each branch so that a missing value falls through to the same refusal
         // as an unknown word.
         if (v != nullptr && *v == "none")
             o.auth = AuthAvailability::None;
         else if (v != nullptr && *v == "passcode")
             o.auth = AuthAvailability::Passcode;
         else if (v != nullptr && *v == "touchid")
             o.auth = AuthAvailability::TouchID;
         else if (v != nullptr && *v == "faceid")
             o.auth = AuthAvailability::FaceID;
         else
             return "--auth takes none, passcode, touchid or faceid";
         return std::nullopt;
     }},
    {"--version", true, [](const std::string* v, SimOptions& o) { return text(v, "--version", o.version); }},
    {"--system-version", true,
     [](const std::string* v, SimOptions& o) { return text(v, "--system-version", o.systemVersion); }},
    {"--language", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         // The phone's language; one the app has no texts in leaves it speaking English, as on a
         // phone.
         if (v == nullptr || v->empty()) return "--language takes a language tag (en, es, fr, de, it, pt-BR)";
         o.language = *v;
         if (!velkor::languageFromTag(o.language))
             std::cerr << "velkor-sim: no texts in " << o.language << "; the app speaks English\n";
         return std::nullopt;
     }},
    {"--hardware", true,
     [](const std::string* v, SimOptions& o) { return text(v, "--hardware", o.hardware); }},
    {"--seed", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         char* end = nullptr;
         if (v == nullptr || v->empty()) return "--seed takes a whole number";
         // strtoull sets errno on overflow but does not clear it on success; a value left by an
         // earlier call would refuse a good seed.
         errno = 0;
         const unsigned long long seed = std::strtoull(v->c_str(), &end, 10);
         // The sign needs its own test: strtoull accepts "-1" and wraps it to 18446744073709551615
         // without reporting an error.
         if (*end != '\0' || errno != 0 || (*v)[0] == '-') return "--seed takes a whole number";
         o.seed = seed;
         return std::nullopt;
     }},
    {"--year", true,
     [](const std::string* v, SimOptions& o) -> Refusal {
         char* end = nullptr;
         if (v == nullptr) return "--year takes a year";
         const long y = std::strtol(v->c_str(), &end, 10);
         // No errno is needed here: strtol clamps an overflowing number to the limits of long,
         // outside 1 to 9999, and empty text gives 0, which is refused as well. The range also
         // makes the cast to int lossless.
         if (*end != '\0' || y < 1 || y > 9999) return "--year takes a year from 1 to 9999";
         o.year = static_cast<int>(y);
         return std::nullopt;
     }},
};

}  // namespace

int main(int argc, char** argv) {
    platform::sim::SimOptions options;
    // Set before the arguments are read, so that --year can replace it.
    options.year = thisYear();
    std::string script = "-";
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const Option* option = nullptr;
        for (const Option& o : kOptions) {
            if (arg == o.name) option = &o;
        }
        if (option != nullptr) {
            std::string value;
            const bool present = option->takesValue && i + 1 < argc;
            // The next argument is consumed whatever it looks like: in "--store --mail", "--mail"
            // becomes the file name.
            if (present) value = argv[++i];
            if (const Refusal refused = option->apply(present ? &value : nullptr, options))
                return usage(*refused);
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return usage("unknown option " + arg);
        } else {
            // A separate flag is needed because `script` starts as "-", which cannot be told from
            // a "-" given explicitly.
            if (haveScript) return usage("only one script may be given");
            script = arg;
            haveScript = true;
        }
    }
    velkor::sim_tool::ScenarioRunner runner(options, std::cout, std::cerr);
    if (script == "-") {
        const int status = runner.run(std::cin);
        // Standard input is read through C's stdio: a read error shows there, not on the stream.
        if (status == 0 && std::ferror(stdin) != 0) {
            std::cerr << "velkor-sim: the script could not be read from standard input\n";
            return 2;
        }
        return status;
    }
    std::error_code ec;
    // Checked before opening, since on some systems a directory opens as a stream and fails only
    // when read. With the error_code overload a missing path gives false instead of throwing, and
    // the open below reports it.
    if (std::filesystem::is_directory(script, ec)) {
        std::cerr << "velkor-sim: " << script << " is a directory, not a script\n";
        return 2;
    }
    std::ifstream file(script);
    if (!file) {
        std::cerr << "velkor-sim: cannot read " << script << "\n";
        return 2;
    }
    return runner.run(file);
}
