// libFuzzer target over the settings file reader: any bytes as the file must load without a
// crash or undefined behaviour, keep only well-formed values, and read back the same after the
// store's clean rewrite.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sim/file_key_value_store.hpp"

namespace {

std::string scratchPath() {
    static const std::string dir = [] {
        const auto d = std::filesystem::temp_directory_path() / ("velkor-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir + "/settings.txt";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = scratchPath();
    const std::string dir = std::filesystem::path(path).parent_path().string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::SystemLog log;
    int reports = 0;
    log.setSink([&](std::string_view) { ++reports; });
    platform::sim::FileKeyValueStore store(path, log);
    if (reports > 1) __builtin_trap();  // a damaged file is reported once
    for (const auto& key : store.keys()) {
        const auto v = store.get(key);
        if (!v) __builtin_trap();
        if (const float* f = std::get_if<float>(&*v); f && !std::isfinite(*f)) __builtin_trap();
    }
    // What loaded survives a reopen unchanged.
    platform::SystemLog quiet;
    platform::sim::FileKeyValueStore again(path, quiet);
    if (again.keys() != store.keys()) __builtin_trap();
    for (const auto& key : store.keys()) {
        if (again.get(key) != store.get(key)) __builtin_trap();
    }
    return 0;
}
