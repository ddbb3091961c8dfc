// The library's refusal sound, heard whenever an input object turns a key down.
#pragma once

// 440 Hz for 100 ms, then 880 Hz for 100 ms, then silence.
void beep();
