#include "sound/soundq.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pc/machine.h"

SoundQ::Entry SoundQ::queue[SoundQ::kEntries];
volatile std::uint16_t SoundQ::count = 0;
volatile std::uint16_t SoundQ::position = 0;
volatile std::int16_t SoundQ::playing = 0;
volatile std::uint16_t SoundQ::countdown = 0;
volatile std::int16_t SoundQ::busy = 0;
volatile std::uint16_t SoundQ::chaincount = 0;
InterruptVector SoundQ::oldtimer = nullptr;

namespace {

constexpr std::uint8_t kTimerVector = 0x08;
constexpr int kPicCommand = 0x20, kEndOfInterrupt = 0x20;
constexpr int kPitControl = 0x43, kPitChannel0 = 0x40;
constexpr std::uint8_t kChannel0RateGenerator = 0x34;  // channel 0, low then high byte, mode 2, binary
constexpr int kFirstNoteDelay = 5;                     // ticks

// The SoundQ objects sharing the player installed on the current PC: a PC
// that powers on has none, so a player left on one switched off since counts
// for nothing, and so do the objects that shared it.
std::vector<const SoundQ*> owners;
// SoundQ objects built where no PC ran yet (a program's global objects,
// built before its main function runs on the PC), alive and not yet
// sharing a player.
std::vector<const SoundQ*> waiting;
bool new_run = true;  // no SoundQ yet since the PC powered on

void forget_player() {
    owners.clear();
    new_run = true;
}
const bool player_reset = pc::on_power_on(forget_player);

// The machine first: after the program, static objects may be gone.
bool player_installed() { return pc::Machine::exists() && !owners.empty(); }

bool forget(std::vector<const SoundQ*>& list, const SoundQ* q) {
    auto it = std::find(list.begin(), list.end(), q);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// The interrupt flag cleared for a scope and put back as it was found.
class InterruptsOff {
public:
    InterruptsOff() : pc_(pc::Machine::exists()), was_enabled_(pc_ && pc::machine().interrupts_enabled()) {
        if (pc_) disable();
    }
    ~InterruptsOff() {
        if (was_enabled_) enable();
    }
    InterruptsOff(const InterruptsOff&) = delete;
    InterruptsOff& operator=(const InterruptsOff&) = delete;

private:
    bool pc_, was_enabled_;
};

// A duration times the tempo, truncated toward zero, its low 16 bits. A
// product beyond any integer (an infinite or absurd factor) counts as 0.
std::uint16_t scaled(std::uint16_t duration, float factor) {
    double product = std::trunc(double(std::int16_t(duration)) * double(factor));
    if (!(std::fabs(product) < 9.2e18)) return 0;
    return std::uint16_t(std::int64_t(product) & 0xFFFF);
}

}  // namespace

SoundQ::SoundQ() {
    if (pc::Machine::exists()) {
        take_over();
        owners.push_back(this);
    } else {
        waiting.push_back(this);  // takes the timer over with its first note
    }
    factor = 1.0f;
}

SoundQ::~SoundQ() {
    if (!pc::Machine::exists()) {
        forget(waiting, this);
        return;
    }
    if (forget(waiting, this) || !player_installed()) return;
    if (forget(owners, this) && owners.empty()) uninstall();
}

void SoundQ::take_over() {
    if (player_installed()) return;
    if (new_run) chaincount = 0;  // a new program's state starts at zero
    new_run = false;
    owners.clear();
    install();
    dos_atexit(program_ended);
}

void SoundQ::adopt_waiting() {
    if (waiting.empty() || !pc::Machine::exists()) return;
    take_over();
    owners.insert(owners.end(), waiting.begin(), waiting.end());
    waiting.clear();
}

void SoundQ::program_ended() {
    if (!player_installed()) return;
    owners.clear();
    uninstall();
}

void SoundQ::install() {
    // A host ending the program must not leave the timer fast and the
    // vector unchanged.
    pc::Machine::HeldEvents held(pc::machine());
    countdown = kFirstNoteDelay;
    randomize();
    count = 0;
    position = 0;
    busy = 0;
    playing = 0;
    oldtimer = getvect(kTimerVector);
    disable();
    outportb(kPitControl, kChannel0RateGenerator);
    outportb(kPitChannel0, kTimerDivisor & 0xFF);
    outportb(kPitChannel0, kTimerDivisor >> 8);
    setvect(kTimerVector, tick);
    enable();
}

void SoundQ::uninstall() {
    pc::Machine::HeldEvents held(pc::machine());
    nosound();
    disable();
    outportb(kPitControl, kChannel0RateGenerator);
    outportb(kPitChannel0, 0);  // 0 counts as 65536: the standard 18.2 Hz
    outportb(kPitChannel0, 0);
    setvect(kTimerVector, oldtimer);
    enable();
}

void SoundQ::tick() {
    outportb(kPicCommand, kEndOfInterrupt);  // at once, on every tick
    if (busy == 0) {
        busy = 1;
        if (countdown != 0) {
            countdown = std::uint16_t(countdown - 1);
        } else if (playing == 1) {
            const Entry e = queue[position];
            countdown = e.duration;
            position = std::uint16_t(position + 1);
            sound(e.frequency);
            if (position == count) {
                playing = 0;
                count = 0;
                position = 0;
            }
        }
        busy = 0;
    }
    chaincount = std::uint16_t(chaincount + 1);
    if (chaincount >= kChainEvery) {
        chaincount = 0;
        if (oldtimer) oldtimer();  // the BIOS time of day and its other duties
    }
}

std::int16_t SoundQ::add(std::uint16_t frequency, std::uint16_t duration) {
    adopt_waiting();
    InterruptsOff off;
    if (count >= kEntries) return -1;
    queue[count] = {duration, frequency};
    count = std::uint16_t(count + 1);
    playing = 1;
    return 0;
}

std::int16_t SoundQ::note(std::uint16_t frequency, std::uint16_t duration) {
    return add(frequency, scaled(duration, factor));
}

std::int16_t SoundQ::clear() {
    adopt_waiting();
    InterruptsOff off;
    playing = 0;
    count = 0;
    position = 0;
    return add(kSilentHz, 1);
}
