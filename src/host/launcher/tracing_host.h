// Passes everything on to another host, writes the event trace, feeds the
// speaker's recording, notices standard output that could not be written,
// and ends the run at the next service once a stop signal came.
#pragma once
#include <cerrno>
#include <cstdio>

#include "host/audio/wav_recording.h"
#include "host/headless/trace.h"
#include "host/launcher/stop_signals.h"
#include "pc/host.h"

namespace host {

class TracingHost : public pc::Host {
public:
    TracingHost(pc::Host& inner, Trace& trace, WavRecording* recording = nullptr)
        : inner_(inner), trace_(trace), recording_(recording) {}

    pc::Nanos next_service() const override { return StopSignals::caught() ? 0 : inner_.next_service(); }
    pc::Nanos next_wake() const override { return StopSignals::caught() ? 0 : inner_.next_wake(); }
    void service(pc::HostPort port) override {
        if (const int sig = StopSignals::caught()) throw pc::ProgramExit{128 + sig};
        inner_.service(port);
    }
    void idle(pc::HostPort port, pc::Nanos until) override { inner_.idle(port, until); }
    void on_output(int handle, std::string_view bytes) override {
        inner_.on_output(handle, bytes);
        if (handle == 1 && !output_error_ && std::ferror(stdout)) output_error_ = errno ? errno : EIO;
    }
    // The errno of the first standard output the program lost, or 0.
    int output_error() const { return output_error_; }
    void on_speaker(const pc::SpeakerChange& c) override {
        trace_.speaker(c.at, c.hz);
        if (recording_) recording_->change(c);
        inner_.on_speaker(c);
    }
    void on_video_mode(pc::Nanos at, std::uint8_t mode) override {
        trace_.video_mode(at, mode);
        inner_.on_video_mode(at, mode);
    }
    void on_exit(pc::Nanos at, int code) override {
        trace_.exit(at, code);
        inner_.on_exit(at, code);
    }

private:
    int output_error_ = 0;
    pc::Host& inner_;
    Trace& trace_;
    WavRecording* recording_;
};

}  // namespace host
