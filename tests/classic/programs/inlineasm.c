/* INLINEASM: the inline assembly of the period's programs, run on the PC:
 * mode 13h set with int 10h, a line of pixels stored with rep stosb and one
 * with a loop through ES:DI, a wait on the retrace bit of port 3DAh, the
 * flags after cmp and the jumps they take, push and pop, mul, a C variable
 * by name, the text mode back with the BIOS, and a key read with int 16h. */
#include <conio.h>
#include <stdio.h>

unsigned char colour = 14;
int counted = 0, product = 0, below = 0, key = 0;

void main()
{
   asm mov ax, 13h
   asm int 10h

   asm {
      mov ax, 0A000h
      mov es, ax
      mov di, 320 * 10       /* row 10 */
      mov al, 4
      mov cx, 100
      cld
      rep stosb
   }
   asm {
      mov di, 20 * 320 + 50
      mov cx, 20
      mov al, colour
   next:
      mov es:[di], al
      inc di
      loop next
   }
   asm {
      mov dx, 3DAh
   wait_retrace:
      in al, dx
      test al, 8
      jz wait_retrace
   }
   asm {
      mov ax, 5
      mov bx, 7
      push ax
      push bx
      pop ax
      pop bx
      cmp ax, bx          /* ax 7, bx 5 */
      jbe no
      mov counted, 1
   no:
      mov ax, 300
      mov cx, 300
      mul cx
      mov word ptr product, ax
      mov ax, 2
      cmp ax, 3
      jae done
      mov below, 1
   done:
   }
   getch();
   asm mov ax, 3
   asm int 10h
   asm { mov ah, 0; int 16h; mov byte ptr key, al }
   printf("counted %d, product low word %u, below %d, key '%c'\n", counted, product & 0xFFFF, below, key);
}
