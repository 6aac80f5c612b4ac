#pragma once
// The system log: fixed diagnostic lines that nothing in the app reads.
//
// Contract: write() hands the line, exactly as given, to the sink the backend
// installed (the sim prints it as `log LINE`; the web backend sends it to the
// console). Without a sink lines are dropped. The log never owns its sink.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class SystemLog {
  public:
    using Sink = std::function<void(std::string_view)>;

    void setSink(Sink sink) { sink_ = std::move(sink); }
    void write(std::string_view line) const {
        if (sink_) sink_(line);
    }
    /// printf-style convenience for lines such as "COUNTDOWN TO LOCK: %f".
    void writef(const char* format, double value) const;

  private:
    Sink sink_;
};

}  // namespace platform
