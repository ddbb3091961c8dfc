#include "host/headless/headless_host.h"

#include <algorithm>
#include <cstdio>

#include "host/exit_status.h"

namespace host {

HeadlessHost::HeadlessHost(ScriptRunner* script, pc::Nanos max_time, std::string program_name)
    : script_(script), max_time_(max_time), program_name_(std::move(program_name)) {}

pc::Nanos HeadlessHost::next_service() const {
    pc::Nanos t = max_time_;
    if (script_) t = std::min(t, script_->next_time());
    return t;
}

void HeadlessHost::service(pc::HostPort port) {
    if (script_) script_->run_due(port);
    if (port.now() >= max_time_) {
        report_time_limit(program_name_, max_time_);
        throw pc::ProgramExit{exit_status::kTimeLimit};
    }
}

void report_time_limit(const std::string& program_name, pc::Nanos max_time) {
    std::fprintf(stderr, "%s: the program was still running after %g s (--max-time)\n", program_name.c_str(),
                 double(max_time) / 1e9);
}

}  // namespace host
