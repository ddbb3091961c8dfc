// Scripts that take brixtour through all its screens.
#pragma once

// The whole tour: each screen tried, then OK in the dialog.
inline const char* const kWholeTour = R"(
wait 1s
snap windows
mouse 250 130
press left
wait 100ms
mouse 300 160
wait 100ms
mouse 350 200
wait 100ms
release left
wait 200ms
snap moved
mouse 498 338
press left
wait 100ms
mouse 520 350
wait 100ms
mouse 535 360
wait 100ms
mouse 548 368
wait 100ms
release left
wait 300ms
snap resized
click 250 200
wait 300ms
snap closed
key ENTER
wait 1s
snap bitmaps
mouse 300 300
wait 6s
snap waiting
click
wait 100ms
click
wait 500ms
snap info
key ENTER
wait 300ms
key ENTER
wait 500ms
click 335 183
mouse 200 420
wait 1500ms
snap choices
click 95 135
mouse 200 420
wait 1s
snap silent
key ENTER
wait 500ms
snap dialog
key ENTER
until exit within 5s
)";

// The same walk by keys alone, for the hosts that run in real time: a key
// waits in the keyboard buffer however busy the machine is, where a click
// held for 50 ms may come and go between two looks of a loaded machine.
// The screens that snap do not move by themselves.
inline const char* const kKeyTour = R"(
wait 1s
snap windows
key ENTER
wait 1s
key ENTER
wait 1s
snap choices
key ENTER
wait 1s
snap dialog
key ENTER
until exit within 20s
)";
