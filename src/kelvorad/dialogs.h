// The editor's two dialogs: a file name typed into a Tgstring, and an
// OK/CANCEL question (a Tconfirm). Both put back the screen beneath them.
#pragma once
#include <string>

namespace kel {

// Asks for a file name, starting from `name`; false when ESC ended it or
// the name is empty.
bool ask_file_name(const char* prompt, std::string& name);
// A yes-or-no question: true for OK (or ENTER), false for CANCEL (or ESC).
bool confirm(const char* question);

}  // namespace kel
