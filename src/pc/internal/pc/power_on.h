// Program state that lives in the globals of the layers above the PC (the
// console library's text window, the graphics library's settings, the one
// mouse object, a heap, a sound queue...) belongs to the program of one
// machine: a new machine is a new run of the program, and starts with all of
// it as a freshly loaded program would find it.
//
// Each layer registers one reset for its state, from the source file that
// defines that state (so that it is linked whenever the state is):
//
//     namespace {
//     void reset_my_state() { my_state = MyState{}; }
//     const bool my_state_reset = pc::on_power_on(reset_my_state);
//     }
//
// Every machine runs the resets when it powers on, in the order they were
// registered, once it is the current machine and its devices and memory are
// set up (the video mode is 3). They run again when a machine built while
// another was alive is destroyed and the older one becomes current again:
// the state went with the younger machine. A reset may read the current
// machine and may call its services (int86), but must not wait on it.
#pragma once

namespace pc {

using PowerOnReset = void (*)();

// Registers `reset`; returns true, so that it can initialise a static.
bool on_power_on(PowerOnReset reset);

// Runs every registered reset (the machine calls this as it powers on).
void run_power_on_resets();

}  // namespace pc
