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
#include <string>

#include "tools/velkor_sim/scenario_runner.hpp"

namespace {

int usage(const std::string& message) {
    std::cerr
        << "velkor-sim: " << message << "\n"
        << "usage: velkor-sim [--device iPhone|iPad] [--proximity yes|no] [--brightness B] [--window WxH]\n"
        << "                  [--store FILE] [--mail yes|no] [--auth none|passcode|touchid|faceid]\n"
        << "                  [--version V] [--system-version V] [--hardware ID] [--year Y] [--animations]\n"
        << "                  [--seed N] [--no-motion] [--relaunch SECONDS]\n"
        << "                  [SCRIPT | -]\n";
    return 2;
}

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
    return local.tm_year + 1900;
}

}  // namespace

int main(int argc, char** argv) {
    platform::sim::SimOptions options;
    options.year = thisYear();
    std::string script = "-";
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--animations") {
            options.recordAnimations = true;
        } else if (arg == "--no-motion") {
            options.silentMotion = true;
        } else if (arg == "--relaunch") {
            char* end = nullptr;
            if (!value(v) || v.empty()) return usage("--relaunch takes a number of seconds");
            const double after = std::strtod(v.c_str(), &end);
            if (*end != '\0' || !(after >= 0 && after <= 1e9))
                return usage("--relaunch takes a number of seconds");
            options.relaunchAfter = after;
        } else if (arg == "--device") {
            if (!value(v) || (v != "iPhone" && v != "iPad")) return usage("--device takes iPhone or iPad");
            options.deviceModel = v;
        } else if (arg == "--proximity") {
            bool p = false;
            if (!value(v) || !yesNo(v, p)) return usage("--proximity takes yes or no");
            options.proximitySensor = p;
        } else if (arg == "--brightness") {
            char* end = nullptr;
            if (!value(v)) return usage("--brightness takes a number");
            const double b = std::strtod(v.c_str(), &end);
            if (*end != '\0' || !(b >= 0 && b <= 1)) return usage("--brightness takes a number from 0 to 1");
            options.brightness = b;
        } else if (arg == "--window") {
            const std::optional<platform::Size> size =
                value(v) ? velkor::sim_tool::parseWindowSize(v) : std::nullopt;
            if (!size) return usage(std::string("--window takes ") + velkor::sim_tool::kWindowSizeForm);
            options.window = *size;
        } else if (arg == "--store") {
            if (!value(v) || v.empty()) return usage("--store takes a file name");
            options.storePath = v;
        } else if (arg == "--mail") {
            if (!value(v) || !yesNo(v, options.mailAccount)) return usage("--mail takes yes or no");
        } else if (arg == "--auth") {
            using platform::sim::AuthAvailability;
            if (!value(v)) return usage("--auth takes none, passcode, touchid or faceid");
            if (v == "none")
                options.auth = AuthAvailability::None;
            else if (v == "passcode")
                options.auth = AuthAvailability::Passcode;
            else if (v == "touchid")
                options.auth = AuthAvailability::TouchID;
            else if (v == "faceid")
                options.auth = AuthAvailability::FaceID;
            else
                return usage("--auth takes none, passcode, touchid or faceid");
        } else if (arg == "--version") {
            if (!value(options.version)) return usage("--version takes a value");
        } else if (arg == "--system-version") {
            if (!value(options.systemVersion)) return usage("--system-version takes a value");
        } else if (arg == "--hardware") {
            if (!value(options.hardware)) return usage("--hardware takes a value");
        } else if (arg == "--seed") {
            char* end = nullptr;
            if (!value(v) || v.empty()) return usage("--seed takes a whole number");
            errno = 0;
            const unsigned long long seed = std::strtoull(v.c_str(), &end, 10);
            if (*end != '\0' || errno != 0 || v[0] == '-') return usage("--seed takes a whole number");
            options.seed = seed;
        } else if (arg == "--year") {
            char* end = nullptr;
            if (!value(v)) return usage("--year takes a year");
            const long y = std::strtol(v.c_str(), &end, 10);
            if (*end != '\0' || y < 1 || y > 9999) return usage("--year takes a year from 1 to 9999");
            options.year = static_cast<int>(y);
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return usage("unknown option " + arg);
        } else {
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
