#include "host/headless/headless_host.h"

#include <algorithm>
#include <cstdio>


namespace host {

HeadlessHost::HeadlessHost(std::optional<ScriptRunner> script, pc::Nanos max_time, std::string program_name)
    : script_(std::move(script)), max_time_(max_time), program_name_(std::move(program_name)) {}

pc::Nanos HeadlessHost::next_service() const {
    pc::Nanos t = max_time_;
    if (script_) t = std::min(t, script_->next_time());
    return t;
}

void HeadlessHost::service(pc::HostPort port) {
    if (script_) script_->run_due(port);
    if (port.now() >= max_time_) {
        std::fprintf(stderr, "%s: the program was still running after %.0f s of virtual time (--max-time)\n",
                     program_name_.c_str(), double(max_time_) / 1e9);
        throw pc::ProgramExit{124};
    }
}

}  // namespace host
