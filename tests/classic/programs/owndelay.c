/* OWNDELAY: a program with functions of its own under the library's
 * names, as programs written for other compilers had. */
#include <stdio.h>
#include <conio.h>

static int delays = 0;

void delay(unsigned ms)
{
    delays += (int)ms;
}

char *strupr(char *s)
{
    return s;  /* leaves the case alone */
}

int main(void)
{
    char word[] = "kept";
    delay(5);
    delay(7);
    printf("own delay: %d, own strupr: %s\n", delays, strupr(word));
    return 0;
}
