// SIGINT, SIGTERM and SIGHUP while a run writes files of its own (the
// recording, the trace): the first ends the run in order at the program's
// next poll point, so that what was written is finished and kept, up to
// that instant, as at the end of --max-time; a second takes the signal's
// usual course at once.
#pragma once

namespace host {

class StopSignals {
public:
    StopSignals();   // takes the three signals
    ~StopSignals();  // gives them back as they were
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the run to end, 0 while none has.
    static int caught();
};

}  // namespace host
