#include "support/trace_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

std::vector<TraceEvent> read_trace(const std::string& path) {
    std::vector<TraceEvent> events;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object() || !j.contains("t_ms") || !j.contains("event") || j.size() != 3) {
            ADD_FAILURE() << path << ": not an event: " << line;
            continue;
        }
        TraceEvent e;
        e.t_ms = j["t_ms"].get<double>();
        e.event = j["event"].get<std::string>();
        for (const auto& [key, value] : j.items())
            if (key != "t_ms" && key != "event") e.value = value.get<long>();
        events.push_back(std::move(e));
    }
    return events;
}
