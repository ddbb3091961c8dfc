#include "classic/internal/program_faults.h"

#include <pthread.h>
#include <signal.h>
#if defined(__x86_64__) && defined(__linux__)
#include <ucontext.h>
#define BRIX_FAULT_CONTEXT 1
#endif

#include "pc/memory_fault.h"

namespace classic {
namespace {

struct Faults {
    sigjmp_buf* landing = nullptr;
    pthread_t thread{};  // the program's
    struct sigaction before {};
    char message[512] = "";
};
Faults faults;

// The fault came fetching the instruction at the address: a jump there.
bool jumped(const siginfo_t* info, const void* context) {
#ifdef BRIX_FAULT_CONTEXT
    const auto* uc = static_cast<const ucontext_t*>(context);
    return reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RIP]) == info->si_addr;
#else
    (void)info, (void)context;
    return false;
#endif
}

void on_fault(int signal, siginfo_t* info, void* context) {
    if (faults.landing && pthread_equal(pthread_self(), faults.thread) &&
        pc::describe_memory_fault(info->si_addr, jumped(info, context), faults.message, sizeof faults.message)) {
        sigjmp_buf* landing = faults.landing;
        faults.landing = nullptr;
        siglongjmp(*landing, 1);
    }
    // Not the program's far pointers: as if this handler had never been,
    // the same access faults again, for the handler before.
    sigaction(signal, &faults.before, nullptr);
}

}  // namespace

ProgramFaults::ProgramFaults(sigjmp_buf& landing) {
    faults.landing = &landing;
    faults.thread = pthread_self();
    faults.message[0] = 0;
    struct sigaction action {};
    action.sa_sigaction = on_fault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &faults.before);
}

ProgramFaults::~ProgramFaults() {
    faults.landing = nullptr;
    sigaction(SIGSEGV, &faults.before, nullptr);
}

const char* ProgramFaults::message() { return faults.message; }

}  // namespace classic
