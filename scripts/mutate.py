#!/usr/bin/env python3
"""Mutation run over the toolkit, the stores and the web helpers.

Usage: scripts/mutate.py [REV] [--only ID,ID...] [--jobs N] [--list FILE]

--list FILE runs the faults of another list instead of the one below: a Python file that defines
MUTATIONS in the same form, and optionally EQUIVALENT (id -> the reason no behaviour can tell the
fault apart), whose faults are run and reported but left out of the figures.

Exports REV (default HEAD) of this repository into a fresh temporary folder (the worktree itself
is never touched), builds its native tests once, checks that they pass, then for each deliberate
fault below: applies it to the exported copy, rebuilds, runs the tests (stopping at the first
failure), and puts the original text back. A fault is "killed" when the build's tests fail (or
hang past the timeout), "survived" when they all pass. A fault whose text is not found in REV
(the code has moved) is reported as such and left out of the figures.

Each fault lists one or more (file, original, replacement) forms: the first form whose original
text occurs exactly once in its file is used, so that one fault can be tried on the code before
and after a change that moved it.
"""
import argparse
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

# id, area, what, [(file, original, replacement), ...]
MUTATIONS = [
    # ---- the run loop and timers ----
    ("rl-slack", "toolkit", "no slack for steps that add up a hair short",
     [("platform/run_loop.cpp", "constexpr double kTimeSlack = 1e-9;", "constexpr double kTimeSlack = 0;")]),
    ("rl-order", "toolkit", "work due at one instant runs in reverse schedule order",
     [("platform/run_loop.cpp", "return l.order > r.order;", "return l.order < r.order;")]),
    ("rl-catchup", "toolkit", "a late timer replays every missed tick",
     [("platform/run_loop.cpp",
       "while (timer->nextFireTime() <= clock_.now() + kTimeSlack) ++timer->fired_;", ""),
      ("platform/run_loop.cpp", "if (timer->nextFireTime() <= late) {", "if (false) {")]),
    ("rl-negative-delay", "toolkit", "a negative delay is kept",
     [("platform/run_loop.cpp", "if (!(seconds > 0)) seconds = 0;", "")]),
    ("rl-owner", "toolkit", "work of a gone owner still runs",
     [("platform/run_loop.cpp", "if (!item.owner.alive()) continue;", "")]),
    ("rl-upto", "toolkit", "the clock is not moved to the end of a wait",
     [("platform/run_loop.cpp", "if (setTime && upTo > clock_.now()) setTime(upTo);", "")]),
    ("rl-once-valid", "toolkit", "a one-shot timer stays valid after it fired",
     [("platform/run_loop.cpp", "            } else {\n                timer->valid_ = false;\n            }\n            if (timer->fire_)",
       "            }\n            if (timer->fire_)")]),
    ("timer-offbyone", "toolkit", "a timer's first instant is its start",
     [("platform/timer.hpp", "interval_ * static_cast<double>(fired_ + 1)", "interval_ * static_cast<double>(fired_)")]),
    # ---- notifications, views, controls, animation ----
    ("nc-sender", "toolkit", "the sender filter is ignored",
     [("platform/notification_center.cpp", "if (reg.sender != nullptr && reg.sender != sender) continue;", "")]),
    ("nc-owner", "toolkit", "a gone observer is still called",
     [("platform/notification_center.cpp", "if (!reg.owner.alive() || reg.name != name) continue;",
       "if (reg.name != name) continue;")]),
    ("rect-contains", "toolkit", "a rectangle contains its far edges",
     [("platform/geometry.hpp", "p.x < maxX() && p.y >= minY() && p.y < maxY()", "p.x <= maxX() && p.y >= minY() && p.y <= maxY()")]),
    ("hit-alpha", "toolkit", "hit testing ignores views up to alpha 0.1",
     [("platform/view.cpp", "alpha_ < 0.01", "alpha_ < 0.1")]),
    ("tap-slop", "toolkit", "the tap slop is 20 points",
     [("platform/gesture_recognizer.cpp", "constexpr double kTapSlop = 10;", "constexpr double kTapSlop = 20;"),
      ("platform/touch_thresholds.hpp", "inline constexpr double kTapSlop = 10;", "inline constexpr double kTapSlop = 20;")]),
    ("swipe-distance", "toolkit", "a swipe needs 55 points",
     [("platform/gesture_recognizer.cpp", "constexpr double kSwipeDistance = 40;", "constexpr double kSwipeDistance = 55;"),
      ("platform/touch_thresholds.hpp", "inline constexpr double kSwipeDistance = 40;", "inline constexpr double kSwipeDistance = 55;")]),
    ("page-clamp", "toolkit", "fewer pages leave the current page beyond the last",
     [("platform/page_control.cpp", "    pages_ = std::max(0, n);\n    setCurrentPage(current_);", "    pages_ = std::max(0, n);")]),
    ("spring-velocity", "toolkit", "the spring's initial velocity is reversed",
     [("platform/animation.cpp", "const double v0 = -initialVelocity;", "const double v0 = initialVelocity;")]),
    ("alpha-clamp", "toolkit", "alpha is not clamped to 0..1",
     [("platform/view.cpp", "alpha = std::clamp(alpha, 0.0, 1.0);", "")]),
    # ---- the file store ----
    ("fs-fsync-file", "stores", "the temporary file is not flushed before the rename",
     [("platform/sim/file_key_value_store.cpp", "if (error == 0 && ::fsync(fd) != 0) error = errno;", ""),
      ("platform/sim/file_key_value_store.cpp", "if (error == 0 && calls_.fsync(fd) != 0) error = errno;", "")]),
    ("fs-fsync-dir", "stores", "the directory is not flushed after the rename",
     [("platform/sim/file_key_value_store.cpp", "const int result = ::fsync(fd) == 0 ? 0 : errno;", "const int result = 0;"),
      ("platform/sim/file_key_value_store.cpp", "const int result = calls.fsync(fd) == 0 ? 0 : errno;",
       "const int result = (static_cast<void>(calls), 0);")]),
    ("fs-same-value", "stores", "a same-value write is skipped even after a failed write",
     [("platform/sim/file_key_value_store.cpp", "sameValue(found->second, value) && !dirty_) return;",
       "sameValue(found->second, value)) return;")]),
    ("fs-report-reset", "stores", "a write failure is reported only once ever",
     [("platform/sim/file_key_value_store.cpp", "    dirty_ = false;\n    writeFailureReported_ = false;\n    return true;",
       "    dirty_ = false;\n    return true;")]),
    ("fs-size-write", "stores", "a file of exactly the size limit is refused",
     [("platform/sim/file_key_value_store.cpp", "if (text.size() > kMaxFileSize) {", "if (text.size() >= kMaxFileSize) {")]),
    ("fs-size-read", "stores", "a file of exactly the size limit counts as oversize",
     [("platform/sim/file_key_value_store.cpp", "result.oversize = filled > FileKeyValueStore::kMaxFileSize;",
       "result.oversize = filled >= FileKeyValueStore::kMaxFileSize;")]),
    ("fs-damaged-copy", "stores", "an existing damaged copy stops the search for a free name",
     [("platform/sim/file_key_value_store.cpp", "if (error == EEXIST) continue;", "if (error == EEXIST) break;")]),
    ("fs-nonfinite-set", "stores", "an infinite float is stored",
     [("platform/sim/file_key_value_store.cpp", "f != nullptr && !std::isfinite(*f)", "f != nullptr && std::isnan(*f)")]),
    ("fmt-cut-line", "stores", "a last line without its newline is trusted",
     [("platform/sim/file_key_value_store.cpp", "            if (complete) parsed.lastLineCut = true;\n            break;",
       "            if (complete) lines.push_back(data.substr(start));\n            break;"),
      ("platform/sim/settings_file_format.cpp", "            if (complete) parsed.lastLineCut = true;\n            break;",
       "            if (complete) lines.push_back(data.substr(start));\n            break;")]),
    ("fmt-duplicate", "stores", "of two lines for one key the first counts",
     [("platform/sim/file_key_value_store.cpp", "insert_or_assign(std::move(*key), *value).second",
       "insert({std::move(*key), *value}).second"),
      ("platform/sim/settings_file_format.cpp", "insert_or_assign(std::move(*key), *value).second",
       "insert({std::move(*key), *value}).second")]),
    ("fmt-escape-tab", "stores", "a tab in a key is written raw",
     [("platform/sim/file_key_value_store.cpp", "out += \"\\\\t\";", "out += \"\\t\";"),
      ("platform/sim/settings_file_format.cpp", "out += \"\\\\t\";", "out += \"\\t\";"),
      ("platform/c_escape.cpp", "out += \"\\\\t\";", "out += \"\\t\";")]),
    ("fmt-unescape-hex", "stores", "a \\xHH escape is read as decimal",
     [("platform/sim/file_key_value_store.cpp", "high * 16 + low", "high * 10 + low"),
      ("platform/sim/settings_file_format.cpp", "high * 16 + low", "high * 10 + low")]),
    ("fmt-cr", "stores", "carriage returns stay in the line",
     [("platform/sim/file_key_value_store.cpp", "            parsed.carriageReturns = true;\n            line.remove_suffix(1);",
       "            parsed.carriageReturns = true;"),
      ("platform/sim/settings_file_format.cpp", "            parsed.carriageReturns = true;\n            line.remove_suffix(1);",
       "            parsed.carriageReturns = true;")]),
    ("num-float-nonfinite", "stores", "\"inf\" and \"nan\" read as floats",
     [("platform/sim/file_key_value_store.cpp", "if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;",
       "if (error != std::errc{} || end != last) return std::nullopt;"),
      ("platform/stored_value_text.cpp", "|| end != text.data() + text.size() || !std::isfinite(value)) {",
       "|| end != text.data() + text.size()) {")]),
    ("num-float-precision", "stores", "floats written with two decimals",
     [("platform/sim/file_key_value_store.cpp", "result = std::to_chars(buffer, buffer + sizeof buffer, *f);",
       "result = std::to_chars(buffer, buffer + sizeof buffer, *f, std::chars_format::fixed, 2);"),
      ("platform/stored_value_text.cpp", "const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);\n    return std::string(buffer, result.ptr);\n#else",
       "const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);\n    return std::string(buffer, result.ptr);\n#else")]),
    ("num-int-trailing", "stores", "an integer with trailing bytes reads",
     [("platform/sim/file_key_value_store.cpp",
       "        const auto [end, error] = std::from_chars(first, last, value);\n        if (error != std::errc{} || end != last) return std::nullopt;\n        return StoredValue{value};\n    }\n    return std::nullopt;",
       "        const auto [end, error] = std::from_chars(first, last, value);\n        if (error != std::errc{}) return std::nullopt;\n        return StoredValue{value};\n    }\n    return std::nullopt;"),
      ("platform/stored_value_text.cpp", "if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;\n    return value;\n}\n\n}",
       "if (text.empty() || error != std::errc{}) return std::nullopt;\n    return value;\n}\n\n}")]),
    # ---- the settings store (seeding, the non-finite rule) ----
    ("ss-nonfinite-read", "stores", "a stored NaN is read as it is",
     [("prefs/settings_store.cpp", "return std::isfinite(value) ? value : 0.0f;", "return value;")]),
    ("ss-saturate", "stores", "the launch count wraps instead of saturating",
     [("prefs/settings_store.cpp", "stored >= kMax ? kMax :", "stored > kMax ? kMax :"),
      ("prefs/settings_store.cpp", "*count >= kMax ? kMax :", "*count > kMax ? kMax :")]),
    ("ss-seed-over", "stores", "seeding overwrites a readable float",
     [("prefs/settings_store.cpp", "std::holds_alternative<float>(*stored) && std::isfinite(std::get<float>(*stored))) return;",
       "std::holds_alternative<float>(*stored) && std::isfinite(std::get<float>(*stored)) && false) return;")]),
    ("mem-store-keys", "stores", "the memory store lists no keys",
     [("platform/sim/memory_key_value_store.cpp", "    for (const auto& [key, value] : values_) all.push_back(key);\n", "")]),
    # ---- the web helpers ----
    ("shake-threshold", "web", "a change of exactly 1.5 g is a shake",
     [("platform/web/shake_detector.hpp", "<= kThreshold) return false;", "< kThreshold) return false;")]),
    ("shake-quiet", "web", "a shake exactly 1 s after the last is dropped",
     [("platform/web/shake_detector.hpp", "time - *lastShake_ < kQuiet", "time - *lastShake_ <= kQuiet")]),
    ("shake-nonfinite", "web", "non-finite readings are not ignored",
     [("platform/web/shake_detector.hpp", "if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return false;", "")]),
    ("accel-threshold", "web", "sign learning from 0.5 g",
     [("platform/web/accelerometer_convention.hpp", "if (std::abs(g) < 0.8) {", "if (std::abs(g) < 0.5) {")]),
    ("accel-run", "web", "two flat readings decide the sign",
     [("platform/web/accelerometer_convention.hpp", "if (++flatRun_ >= 3)", "if (++flatRun_ >= 2)")]),
    ("accel-sign", "web", "the learned sign is the wrong way round",
     [("platform/web/accelerometer_convention.hpp", "sign_ = side < 0 ? AccelerationSign::AsToolkit : AccelerationSign::Opposite;",
       "sign_ = side < 0 ? AccelerationSign::Opposite : AccelerationSign::AsToolkit;")]),
    ("compass-gamma", "web", "the roll's sign is flipped for an upright phone",
     [("platform/web/compass_heading.hpp", "vx = -std::sin(g);", "vx = std::sin(g);")]),
    ("compass-upright", "web", "the back is used only from 0.2",
     [("platform/web/compass_heading.hpp", "if (std::abs(vy) < 0.35) {", "if (std::abs(vy) < 0.2) {")]),
    ("compass-ios", "web", "an uncalibrated iOS heading is used",
     [("platform/web/compass_heading.hpp", "if (!std::isfinite(heading) || heading < 0) return std::nullopt;",
       "if (!std::isfinite(heading)) return std::nullopt;")]),
    ("mailto-hex", "web", "percent-encoding writes the wrong low digit",
     [("platform/web/mailto_link.hpp", "out += hex[c & 15];", "out += hex[c % 10];")]),
    ("json-quote", "web", "a quote in a JSON string is not escaped",
     [("platform/web/json_writer.hpp", "case '\"': out_ += \"\\\\\\\"\"; break;", "")]),
    ("json-nonfinite", "web", "a non-finite number is written as it is",
     [("platform/web/json_writer.hpp", "if (!std::isfinite(v)) v = 0;", "")]),
    ("ua-ipad", "web", "an iPad in desktop mode is taken for a Mac",
     [("platform/web/user_agent_info.hpp", "(has(ua, \"Macintosh\") && maxTouchPoints > 1)", "(has(ua, \"Macintosh\") && maxTouchPoints > 100)")]),
    ("codec-bool", "web", "the browser's b:1 reads as false",
     [("platform/web/stored_value_codec.hpp", "if (body == \"1\") return StoredValue{true};", "if (body == \"1\") return StoredValue{false};")]),
    ("codec-tag", "web", "a float is written with the integer tag",
     [("platform/web/stored_value_codec.hpp", "std::snprintf(buf, sizeof buf, \"f:%.9g\"", "std::snprintf(buf, sizeof buf, \"i:%.9g\""),
      ("platform/web/stored_value_codec.hpp", "return \"f:\" + *text;", "return \"i:\" + *text;")]),
    # ---- written after the first runs, to try the tests on faults they were not written for ----
    ("mailto-crlf", "web", "a CRLF in the body becomes two line breaks",
     [("platform/web/mailto_link.hpp", "if (i + 1 < text.size() && text[i + 1] == '\\n') ++i;", "")]),
    ("ua-version", "web", "an underscore in the system version is dropped",
     [("platform/web/user_agent_info.hpp", "else if (c == '_' || c == '.') v += '.';", "else if (c == '.') v += '.';")]),
    ("fmt-escape-del", "stores", "DEL in a key is written raw",
     [("platform/sim/file_key_value_store.cpp", "} else if (byte < 0x20 || byte == 0x7f) {\n            out += \"\\\\x\";",
       "} else if (byte < 0x20) {\n            out += \"\\\\x\";"),
      ("platform/sim/settings_file_format.cpp", "} else if (byte < 0x20 || byte == 0x7f) {\n            out += \"\\\\x\";",
       "} else if (byte < 0x20) {\n            out += \"\\\\x\";"),
      ("platform/c_escape.cpp", "if (byte < 0x20 || byte == 0x7f) {", "if (byte < 0x20) {")]),
    ("text-portable-tie", "stores", "the portable form prefers the scientific text on a tie",
     [("platform/stored_value_text.cpp", "out.append(scientific.size() < fixed.size() ? scientific : fixed);",
       "out.append(scientific.size() <= fixed.size() ? scientific : fixed);")]),
    ("text-portable-underflow", "stores", "the portable reader takes a value below the float's range as 0",
     [("platform/stored_value_text.cpp", "    if (value == 0.0f && nonzero) return std::nullopt;  // below it\n",
       "    if (value == 0.0f && nonzero && value != 0.0f) return std::nullopt;\n")]),
    ("rl-nonfinite-timer", "toolkit", "a timer with a non-finite interval is scheduled",
     [("platform/run_loop.cpp", "if (!std::isfinite(interval) || !std::isfinite(now() + interval)) {", "if (false) {")]),
    ("rl-cannot-advance", "toolkit", "a repeating timer that cannot advance is rescheduled at the same instant",
     [("platform/run_loop.cpp", "if (timer->nextFireTime() > item.due && timer->nextFireTime() > late) {", "if (true) {")]),
]


def run(cmd, cwd, timeout=None, quiet=True):
    return subprocess.run(cmd, cwd=cwd, timeout=timeout, stdout=subprocess.PIPE if quiet else None,
                          stderr=subprocess.STDOUT if quiet else None, text=True)


def build(tree, builddir, jobs):
    r = run(["cmake", "--build", builddir, "-j", str(jobs), "--target", "velkor-tests", "velkor-sim"], tree)
    return r.returncode == 0, r.stdout


def tests(builddir, jobs):
    try:
        r = run(["ctest", "--test-dir", builddir, "-j", str(jobs), "--stop-on-failure", "--timeout", "120",
                 "--output-on-failure"], builddir, timeout=1800)
    except subprocess.TimeoutExpired:
        return False, "timed out"
    failed = [line.split(" - ", 1)[-1] for line in r.stdout.splitlines() if "(Failed)" in line or "(Timeout)" in line]
    return r.returncode == 0, failed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("rev", nargs="?", default="HEAD")
    parser.add_argument("--only", default="")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--keep", action="store_true", help="keep the exported tree")
    parser.add_argument("--list", default="", help="a file of faults to run instead of the built-in list")
    args = parser.parse_args()
    mutations, equivalent = MUTATIONS, {}
    if args.list:
        spec = importlib.util.spec_from_file_location("mutation_list", args.list)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        mutations, equivalent = module.MUTATIONS, getattr(module, "EQUIVALENT", {})
    repo = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True,
                          check=True).stdout.strip()
    tree = tempfile.mkdtemp(prefix="velkor-mutate-")
    archive = subprocess.run(["git", "archive", args.rev], cwd=repo, capture_output=True, check=True).stdout
    subprocess.run(["tar", "-x", "-C", tree], input=archive, check=True)
    builddir = os.path.join(tree, "build-mutate")
    try:
        r = run(["cmake", "-S", tree, "-B", builddir, "-DCMAKE_BUILD_TYPE=Release", "-DVELKOR_BUILD_BENCH=OFF"], tree)
        if r.returncode != 0:
            sys.exit("configure failed:\n" + r.stdout)
        ok, out = build(tree, builddir, args.jobs)
        if not ok:
            sys.exit("the unmutated build fails:\n" + out[-4000:])
        ok, failed = tests(builddir, args.jobs)
        if not ok:
            sys.exit(f"the unmutated tests fail: {failed}")
        only = set(filter(None, args.only.split(",")))
        results = []
        for ident, area, what, forms in mutations:
            if only and ident not in only:
                continue
            chosen = None
            for path, old, new in forms:
                full = os.path.join(tree, path)
                if os.path.exists(full):
                    text = open(full, encoding="utf-8").read()
                    if text.count(old) == 1:
                        chosen = (full, text, text.replace(old, new))
                        break
            if chosen is None:
                results.append((ident, area, what, "not found", []))
                print(f"{ident:22} {area:8} not found in {args.rev}", flush=True)
                continue
            full, original, mutated = chosen
            try:
                open(full, "w", encoding="utf-8").write(mutated)
                built, _ = build(tree, builddir, args.jobs)
                if not built:
                    verdict, failed = "does not build", []
                else:
                    passed, failed = tests(builddir, args.jobs)
                    verdict = "survived" if passed else "killed"
                    if ident in equivalent:
                        verdict = "equivalent" if passed else "killed"
            finally:
                open(full, "w", encoding="utf-8").write(original)
            results.append((ident, area, what, verdict, failed))
            print(f"{ident:22} {area:8} {verdict:14} {what}" + (f"  [{failed[0]}]" if failed else ""), flush=True)
        build(tree, builddir, args.jobs)
        print()
        for area in list(dict.fromkeys(r[1] for r in results)) + ["all"]:
            rows = [r for r in results if (area == "all" or r[1] == area) and r[3] in ("killed", "survived")]
            killed = sum(1 for r in rows if r[3] == "killed")
            print(f"{area:8} killed {killed} of {len(rows)}")
        survivors = [r for r in results if r[3] == "survived"]
        if survivors:
            print("survivors: " + ", ".join(r[0] for r in survivors))
        for r in results:
            if r[3] == "equivalent":
                print(f"equivalent: {r[0]}: {equivalent[r[0]]}")
    finally:
        if not args.keep:
            shutil.rmtree(tree, ignore_errors=True)


if __name__ == "__main__":
    main()
