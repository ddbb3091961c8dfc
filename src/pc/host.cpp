#include "pc/host.h"

#include <cstdio>
#include <thread>

namespace pc {

void Host::idle(HostPort port, Nanos until) {
    Nanos now = port.real_now();
    if (until > now) std::this_thread::sleep_for(HostPort::host_time(until - now, port.speed()));
}

void Host::on_output(int handle, std::string_view bytes) {
    std::FILE* f = handle == 2 ? stderr : stdout;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fflush(f);
}

}  // namespace pc
