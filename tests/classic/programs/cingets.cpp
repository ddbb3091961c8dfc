// CINGETS: a menu of the period that reads its choice with cin and a line
// with gets: gets waits for a line of its own, and cin goes on with what
// was left of the line it read.
#include <iostream.h>
#include <stdio.h>
#include <string.h>

int main()
{
   int choice;
   char name[80];
   char word[20];

   cout << "Choice: ";
   cin >> choice;
   cout << "Name: ";
   gets(name);
   cin >> word;
   cout << "choice " << choice << ", name '" << name << "', then '" << word << "'" << endl;
   return 0;
}
