#include "demo/demo.h"
#include "host/launcher/launcher.h"

int main(int argc, char** argv) { return host::run_program(argc, argv, demo_main, "brixdemo", "brixdemo"); }
