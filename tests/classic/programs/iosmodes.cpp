// IOSMODES: the file stream modes of the period that the standard has not:
// ios::nocreate opens only a file that is there, ios::noreplace only one
// that is not.
#include <fstream.h>

int main()
{
   ifstream missing("NOTES.TXT", ios::in | ios::nocreate);
   cout << "nocreate of a missing file: " << (missing ? "opened" : "failed") << endl;
   ofstream fresh("NOTES.TXT", ios::out | ios::noreplace);
   cout << "noreplace of a new file: " << (fresh ? "opened" : "failed") << endl;
   fresh << "kept" << endl;
   fresh.close();
   ofstream again("NOTES.TXT", ios::out | ios::noreplace);
   cout << "noreplace of it again: " << (again ? "opened" : "failed") << endl;
   ifstream there("notes.txt", ios::in | ios::nocreate);
   char word[10] = "";
   there >> word;
   cout << "nocreate of it: " << (there ? "opened" : "failed") << ", '" << word << "'" << endl;
   return 0;
}
