#include "host/launcher/launcher.h"
#include "tour/tour.h"

int main(int argc, char** argv) { return host::run_program(argc, argv, tour_main, "brixtour"); }
