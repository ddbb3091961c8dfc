/* MAINEND: an int main that runs off its end, its last call leaving a
 * count behind: the run ends with code 0, as C99 and C++ say. */
#include <stdio.h>

int main()
{
   printf("a main that ends without a return\n");
}
