// Starting and stopping graphics: the linked drivers, initgraph and its
// result codes, and the way back to the text mode.
#include <strings.h>

#include <cstring>

#include "bgi/bgi_state.h"
#include "pc/machine.h"
#include "runtime/dos.h"

// Tokens for registerbgidriver: each does something of its own, so that no
// linker folds the two into one address.
namespace {
volatile int driver_calls[2];
}
void EGAVGA_driver() { driver_calls[0] = driver_calls[0] + 1; }
void VGA256_driver() { driver_calls[1] = driver_calls[1] + 1; }

namespace {

using bgi::state;

const palettetype kDefaultPalette = {16, {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}};

int bios_video_mode() {
    REGS r{};
    r.h.ah = 0x0F;
    int86(0x10, &r, &r);
    return r.h.al & 0x7F;
}

// Asks the video BIOS for `mode`; true when the display is in it after.
bool bios_set_mode(int mode) {
    REGS r{};
    r.h.ah = 0x00;
    r.h.al = std::uint8_t(mode);
    int86(0x10, &r, &r);
    return bios_video_mode() == mode;
}

bool graphics_hardware() {
    return pc::Machine::exists() && pc::machine().config().graphics_available;
}

int user_driver_number(const char* name) {
    bgi::State& st = state();
    for (int i = 0; i < st.user_count; ++i)
        if (strncasecmp(st.user[i].name, name, 8) == 0) return bgi::kFirstUserDriver + i;
    return -1;
}

// Enters `mode` through the video BIOS and starts the library's settings
// afresh; the result code on failure.
int enter_mode(int driver, const bgi::ModeInfo* mode) {
    bgi::State& st = state();
    if (!bios_set_mode(mode->bios_mode)) return grNotDetected;
    pc::Machine& m = pc::machine();
    st.initialised = true;
    st.driver = driver;
    st.mode = mode;
    bgi::reset_settings();
    st.palette = kDefaultPalette;
    m.vga.show_page(0);
    return grOk;
}

bool started_here() {
    const bgi::State& st = state();
    return st.initialised && pc::Machine::exists();
}

}  // namespace

int registerbgidriver(void (*driver)()) {
    if (driver == EGAVGA_driver) return VGA;
    if (driver == VGA256_driver) {
        int n = user_driver_number("VGA256");
        return n >= 0 ? n : installuserdriver("VGA256", nullptr);
    }
    return state().result = grInvalidDriver;
}

int installuserdriver(const char* name, int (*detect)()) {
    bgi::State& st = state();
    if (!name || !*name) return st.result = grInvalidDriver;
    int n = user_driver_number(name);
    if (n >= 0) {
        if (detect) st.user[n - bgi::kFirstUserDriver].detect = detect;
        return n;
    }
    if (st.user_count == bgi::kMaxUserDrivers) return st.result = grError;
    bgi::UserDriver& d = st.user[st.user_count];
    std::strncpy(d.name, name, 8);
    d.name[8] = '\0';
    d.detect = detect;
    return bgi::kFirstUserDriver + st.user_count++;
}

void detectgraph(int* graphdriver, int* graphmode) {
    bgi::State& st = state();
    if (!graphics_hardware()) {
        st.result = grNotDetected;
        if (graphdriver) *graphdriver = grNotDetected;
        return;
    }
    for (int i = 0; i < st.user_count; ++i) {
        int mode = st.user[i].detect ? st.user[i].detect() : -1;
        if (mode >= 0 && bgi::find_mode(bgi::kFirstUserDriver + i, mode)) {
            if (graphdriver) *graphdriver = bgi::kFirstUserDriver + i;
            if (graphmode) *graphmode = mode;
            return;
        }
    }
    if (graphdriver) *graphdriver = VGA;
    if (graphmode) *graphmode = VGAHI;
}

void initgraph(int* graphdriver, int* graphmode, const char* /*pathtodriver: drivers are linked*/) {
    bgi::State& st = state();
    st.result = grOk;
    if (!graphdriver || !graphmode) {
        st.result = grError;
        return;
    }
    if (!pc::Machine::exists()) {
        st.result = *graphdriver = grNotDetected;
        return;
    }
    if (*graphdriver == DETECT) {
        detectgraph(graphdriver, graphmode);
        if (st.result != grOk) return;
    }
    const bgi::ModeInfo* mode = bgi::find_mode(*graphdriver, *graphmode);
    if (!mode) {
        st.result = bgi::max_mode(*graphdriver) < 0 ? grInvalidDriver : grInvalidMode;
        *graphdriver = st.result;
        return;
    }
    bool fresh = !st.initialised;
    if (fresh) st.crt_mode = bios_video_mode();
    st.initialised = false;
    bgi::drawing_state_changed();
    int result = graphics_hardware() ? enter_mode(*graphdriver, mode) : grNotDetected;
    if (result != grOk) {
        if (!fresh && st.crt_mode >= 0) bios_set_mode(st.crt_mode);
        st.result = *graphdriver = result;
    }
}

int graphresult() {
    bgi::State& st = state();
    int r = st.result;
    st.result = grOk;
    return r;
}

const char* grapherrormsg(int errorcode) {
    switch (errorcode) {
    case grOk: return "No error";
    case grNoInitGraph: return "(BGI) graphics not installed (use initgraph)";
    case grNotDetected: return "Graphics hardware not detected";
    case grFileNotFound: return "Device driver file not found";
    case grInvalidDriver: return "Invalid device driver file";
    case grNoLoadMem: return "Not enough memory to load driver";
    case grNoScanMem: return "Out of memory in scan fill";
    case grNoFloodMem: return "Out of memory in flood fill";
    case grFontNotFound: return "Font file not found";
    case grNoFontMem: return "Not enough memory to load font";
    case grInvalidMode: return "Invalid graphics mode for selected driver";
    case grError: return "Graphics error";
    case grIOerror: return "Graphics I/O error";
    case grInvalidFont: return "Invalid font file";
    case grInvalidFontNum: return "Invalid font number";
    case grInvalidDeviceNum: return "Invalid device number";
    case grInvalidVersion: return "Invalid File Version Number";
    default: return "Graphics error (unknown code)";
    }
}


void closegraph() {
    bgi::State& st = state();
    if (!started_here()) {
        st.initialised = false;
        bgi::drawing_state_changed();
        return;
    }
    if (st.crt_mode >= 0) bios_set_mode(st.crt_mode);
    st.initialised = false;
    bgi::drawing_state_changed();
}

void restorecrtmode() {
    const bgi::State& st = state();
    if (started_here() && st.crt_mode >= 0) bios_set_mode(st.crt_mode);
}

void setgraphmode(int mode) {
    bgi::State& st = state();
    if (!started_here()) {
        st.result = grNoInitGraph;
        return;
    }
    const bgi::ModeInfo* m = bgi::find_mode(st.driver, mode);
    if (!m) {
        st.result = grInvalidMode;
        return;
    }
    int result = enter_mode(st.driver, m);
    if (result != grOk) {
        // The display could not follow: the library is back in text.
        st.initialised = false;
        bgi::drawing_state_changed();
        st.result = result;
    }
}

int getgraphmode() {
    const bgi::State& st = state();
    return st.mode ? st.mode->mode : grNoInitGraph;
}

int getmaxmode() {
    const bgi::State& st = state();
    return st.mode ? bgi::max_mode(st.driver) : 0;
}

void getmoderange(int graphdriver, int* lomode, int* himode) {
    int hi = bgi::max_mode(graphdriver == CURRENT_DRIVER ? state().driver : graphdriver);
    if (lomode) *lomode = hi < 0 ? -1 : 0;
    if (himode) *himode = hi;
}

const char* getdrivername() {
    const bgi::State& st = state();
    if (!st.mode) return "";
    if (st.driver >= bgi::kFirstUserDriver) return st.user[st.driver - bgi::kFirstUserDriver].name;
    return "EGAVGA";
}

const char* getmodename(int mode_number) {
    const bgi::State& st = state();
    const bgi::ModeInfo* m = bgi::find_mode(st.mode ? st.driver : VGA, mode_number);
    return m ? m->name : "";
}

void graphdefaults() {
    if (!started_here()) return;
    bgi::reset_settings();
    setallpalette(&kDefaultPalette);
    setactivepage(0);
    setvisualpage(0);
}

palettetype* getdefaultpalette() {
    static palettetype copy;
    copy = kDefaultPalette;
    return &copy;
}

unsigned setgraphbufsize(unsigned bufsize) {
    static unsigned size = 4096;
    unsigned before = size;
    size = bufsize;
    return before;
}
