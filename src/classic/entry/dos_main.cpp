// The entry of a classic program. Its own main (brix_classic.h names it
// brix_dos_main) runs on the emulated PC under the launcher's command line,
// with stdin and stdout on the emulated DOS.
//
// The C library calls that end or time a DOS program keep their DOS
// meaning for it: exit() runs the program's atexit handlers while the PC
// is there and ends its run; time() and clock() read the PC's clock;
// system() finds no command interpreter. Called from anywhere else (the
// hosts' own threads, before or after the run) they are the C library's.
#include <pthread.h>
#include <setjmp.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <ctime>
#include <string>

#include "classic/internal/c_library_process.h"
#include "classic/internal/dos_streams.h"
#include "classic/internal/program_faults.h"
#include "host/launcher/launcher.h"
#include "pc/far_literals.h"
#include "pc/machine.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

// The program's main in each form it may take: C (any parameters), or C++
// without parameters, with (argc, argv), or with the environment as well.
extern "C" int main_in_c(int, char**, char**) __asm__("brix_dos_main") __attribute__((weak));
int main_in_cpp() __asm__("_Z13brix_dos_mainv") __attribute__((weak));
int main_in_cpp_args(int, char**) __asm__("_Z13brix_dos_mainiPPc") __attribute__((weak));
int main_in_cpp_env(int, char**, char**) __asm__("_Z13brix_dos_mainiPPcS0_") __attribute__((weak));

// Set (to 1) by a source that holds a void main().
extern "C" const int brix_dos_main_is_void __attribute__((weak));
// Set by a C source to the number of parameters its main takes, and to its
// main's own address (unset: the call every C main takes on a PC, by name).
extern "C" const int brix_dos_main_params __attribute__((weak));
extern "C" void (*const brix_dos_main_address)() __attribute__((weak));

extern "C" void* __dso_handle;
extern "C" int __cxa_atexit(void (*)(void*), void*, void*);
extern char** environ;

namespace {

constexpr int kMaxAtExit = 32;  // as many handlers as the classic run time kept

struct Run {
    bool running = false;
    pthread_t thread{};
    jmp_buf ended;
    int exit_code = 0;
    void (*at_exit[kMaxAtExit])() = {};
    int at_exit_count = 0;
    std::string name;
};
Run run;

bool on_the_pc() { return run.running && pthread_equal(pthread_self(), run.thread); }

void run_at_exit_handlers() {
    while (run.at_exit_count > 0) run.at_exit[--run.at_exit_count]();
}

int call_main() {
    char* argv[] = {run.name.data(), nullptr};
    if (&brix_dos_main_address && &brix_dos_main_params) {
        const auto main_of_c = brix_dos_main_address;
        const bool is_void = &brix_dos_main_is_void && brix_dos_main_is_void;
        switch (brix_dos_main_params) {
            case 0:
                if (is_void) return reinterpret_cast<void (*)()>(main_of_c)(), 0;
                return reinterpret_cast<int (*)()>(main_of_c)();
            case 1:
                if (is_void) return reinterpret_cast<void (*)(int)>(main_of_c)(1), 0;
                return reinterpret_cast<int (*)(int)>(main_of_c)(1);
            case 2:
                if (is_void) return reinterpret_cast<void (*)(int, char**)>(main_of_c)(1, argv), 0;
                return reinterpret_cast<int (*)(int, char**)>(main_of_c)(1, argv);
            default:
                if (is_void) return reinterpret_cast<void (*)(int, char**, char**)>(main_of_c)(1, argv, environ), 0;
                return reinterpret_cast<int (*)(int, char**, char**)>(main_of_c)(1, argv, environ);
        }
    }
    if (main_in_c) return main_in_c(1, argv, environ);
    if (main_in_cpp_env) return main_in_cpp_env(1, argv, environ);
    if (main_in_cpp_args) return main_in_cpp_args(1, argv);
    if (main_in_cpp) return main_in_cpp();
    dos_puts("This program has no main.");
    return 1;
}

int run_dos_main() {
    run.running = true;
    run.thread = pthread_self();
    run.at_exit_count = 0;
    classic::install_dos_streams();
    struct End {
        ~End() {
            classic::remove_dos_streams();
            run.running = false;
        }
    } end;
    // Far pointers written as numbers reach the PC's memory; one that
    // reaches no memory ends the run here, with what the program did.
    pc::FarLiterals far_literals(pc::machine().memory);
    static sigjmp_buf faulted;
    classic::ProgramFaults faults(faulted);
    if (sigsetjmp(faulted, 1)) pc::machine().program_fault(classic::ProgramFaults::message());
    if (setjmp(run.ended)) return run.exit_code;  // exit() was called
    int code = call_main();
    if (&brix_dos_main_is_void && brix_dos_main_is_void) code = 0;
    run_at_exit_handlers();
    std::fflush(nullptr);
    return code;
}

}  // namespace

extern "C" [[noreturn]] void classic_exit(int code) __asm__("exit");
extern "C" [[noreturn]] void classic_exit(int code) {
    if (on_the_pc()) {
        run_at_exit_handlers();
        std::fflush(nullptr);
        run.exit_code = code & 0xFF;
        longjmp(run.ended, 1);
    }
    classic::host_exit(code);
}

extern "C" int classic_atexit(void (*handler)()) __asm__("atexit");
extern "C" int classic_atexit(void (*handler)()) {
    if (!handler) return -1;
    if (on_the_pc()) {
        if (run.at_exit_count == kMaxAtExit) return -1;
        run.at_exit[run.at_exit_count++] = handler;
        return 0;
    }
    return __cxa_atexit(reinterpret_cast<void (*)(void*)>(handler), nullptr, &__dso_handle);
}

extern "C" std::time_t classic_time(std::time_t* t) __asm__("time");
extern "C" std::time_t classic_time(std::time_t* t) {
    std::time_t now;
    if (on_the_pc()) {
        now = std::time_t(dos_time());
    } else {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        now = ts.tv_sec;
    }
    if (t) *t = now;
    return now;
}

extern "C" std::clock_t classic_clock() __asm__("clock");
extern "C" std::clock_t classic_clock() {
    if (on_the_pc()) {
        pc::Machine& m = pc::machine();
        m.ticks();  // a read of the clock: a poll point
        return std::clock_t(m.now() / (pc::kSecond / CLOCKS_PER_SEC));
    }
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return std::clock_t(ts.tv_sec * CLOCKS_PER_SEC + ts.tv_nsec / (1000000000L / CLOCKS_PER_SEC));
}

extern "C" int classic_system(const char* command) __asm__("system");
extern "C" int classic_system(const char* command) {
    if (on_the_pc()) {
        if (!command) return 0;  // no command interpreter
        errno = ENOENT;
        return -1;
    }
    return classic::host_system(command);
}

int main(int argc, char** argv) {
    const char* slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
    run.name = argc > 0 ? (slash ? slash + 1 : argv[0]) : "program";
    return host::run_program(argc, argv, run_dos_main, run.name.c_str());
}
