// The headless host: virtual time, an input script with its snapshots, and
// a limit on the virtual time a run may take.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "host/headless/script_runner.h"
#include "pc/host.h"

namespace host {

class HeadlessHost : public pc::Host {
public:
    // `script` (nullptr: none) is the caller's and outlives the host.
    HeadlessHost(ScriptRunner* script, pc::Nanos max_time, std::string program_name);

    pc::Nanos next_service() const override;
    void service(pc::HostPort port) override;

private:
    ScriptRunner* script_;
    pc::Nanos max_time_;
    std::string program_name_;
};

// The message of a run that reached its --max-time.
void report_time_limit(const std::string& program_name, pc::Nanos max_time);

}  // namespace host
