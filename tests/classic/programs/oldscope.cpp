// OLDSCOPE: C++ of the period, whose for loop's variable lived on after the
// loop (the old rule), beside loops written for today's rule.
#include <iostream.h>
#include <string.h>

int first_space(const char *s)
{
   for (int i = 0; s[i] && s[i] != ' '; i++)
      ;
   return i;
}

int main()
{
   const char *words[] = {"alpha", "beta", "gamma"};
   for (int w = 0; w < 3 && strcmp(words[w], "beta") != 0; w++)
      ;
   cout << "beta is word " << w << endl;
   for (int i = 0; i < 2; i++)
      cout << i;
   for (int i = 5; i < 7; i++)
      cout << i;
   cout << endl;
   cout << "first space at " << first_space("two words") << endl;
   for (int row = 0, col = 10; row < 3; row++, col += 2)
      ;
   cout << "ended at " << row << "," << col << endl;
   return 0;
}
