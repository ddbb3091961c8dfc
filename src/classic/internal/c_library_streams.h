// What the standard streams of a run need of the C and C++ libraries under
// us that the standards leave out: putting another C stream in the place of
// stdin, stdout or stderr, and a C++ stream buffer that reads and writes
// through a C stream, unbuffered. One implementation for each library, chosen
// by the build (c_library/).
#pragma once
#include <cstdio>
#include <memory>
#include <streambuf>

namespace classic {

// Which place: 0 stdin, 1 stdout, 2 stderr.
void put_standard_stream(int place, std::FILE* f);
// The C stream in that place now.
std::FILE* standard_stream(int place);

// A stream buffer on `f` that keeps nothing of its own, so that the C and
// C++ sides of the stream can be mixed line by line, character by character.
std::unique_ptr<std::streambuf> c_stream_buffer(std::FILE* f);

}  // namespace classic
