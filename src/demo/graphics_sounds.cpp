// The sound effects of the image buttons.
#include "demo/demo.h"
#include "runtime/dos.h"

void siren() {
    for (unsigned f = 500; f < 1000; f += 7) {  // 72 steps up
        sound(f);
        delay(12);
    }
    for (unsigned f = 1000; f > 500; f -= 7) {  // and 72 down
        sound(f);
        delay(12);
    }
    nosound();
}

void telephone() {
    for (int ring = 0; ring < 14; ++ring) {
        sound(440);
        delay(30);
        sound(880);
        delay(30);
    }
    nosound();
}
