#include "textui/beep.h"

#include "runtime/dos.h"

void beep() {
    sound(440);
    delay(100);
    sound(880);
    delay(100);
    nosound();
}
