// A program of its own on the library: colour text straight into the
// screen, a pause, a key, and a farewell on standard output.
#include <brixtanola.h>

int hello() {
    fillscreen(' ', 7, 1);
    printc(10, 14, 1, "Hello from the emulated PC");
    printxy(30, 12, 15, 1, "Press any key...");
    cursoroff();
    getch();
    cursoron();
    dos_puts("Goodbye.");
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, hello, "hello"); }
