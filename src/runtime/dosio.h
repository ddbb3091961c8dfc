// DOS standard output and files. Standard output goes onto the screen
// through the BIOS teletype, as DOS writes it, and on to the host; files
// resolve under the emulated drive's current directory.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "files/file_error.h"

namespace files {
class WholeFileWriter;
}

// Standard output of the DOS program (handle 1).
int dos_printf(const char* format, ...);
int dos_vprintf(const char* format, std::va_list args);
int dos_puts(const char* s);   // the text and a newline
int dos_putchar(int c);

// Opens a file of the emulated drive's current directory, as fopen() does.
// A name that would leave that directory (absolute, a drive, "..", or a
// symbolic link that leads out of it or nowhere) is refused as a missing
// file (nullptr, errno ENOENT), and so is a new file's name with a
// character DOS refuses in one (* ? ; and the like). DOS names match
// regardless of case, and as DOS sees the host's names (a host file "x."
// opens as "X"). Only a regular file is opened (anything else is refused at
// once, errno EACCES, as DOS refuses a folder), so that nothing blocks on a
// FIFO. The names of DOS's devices (CON, NUL, PRN, AUX, with any extension)
// open the device: the console, or nothing (PRN and AUX: no printer or
// serial port is there).
std::FILE* dos_fopen(const char* name, const char* mode);

// The host path for a DOS file name, or "" when the name is refused (also
// the name of a device, which is no file of the host).
std::string dos_path(const char* name);
// Whether DOS would make a file of that name: none of the characters it
// refuses in the last part (* ? ; " + , < = > [ ] | and control codes).
bool dos_name_creatable(const char* name);
// Whether what the host path `path` (from dos_path) names may be opened as
// dos_fopen opens a file: a regular file, or nothing yet; else false, with
// errno EACCES. It opens nothing, so it never blocks on a FIFO.
bool dos_regular_or_new(const std::string& path);
// open() of the host path `path` (from dos_path) as dos_fopen opens it:
// only a regular file, or a new one (O_CREAT, of `mode`), and at once; else
// -1 with errno (EACCES for anything but a regular file).
int dos_open_regular(const std::string& path, int flags, unsigned mode);

// A file of the emulated drive written whole or not at all, through the one
// writer of whole files: until commit(), and whenever anything fails, a file
// of that name stays exactly as it was. Only a regular file the user may
// write is replaced, and it keeps its mode. A device's name writes to the
// device at commit() (the console), or nowhere.
class DosFileWriter {
public:
    explicit DosFileWriter(const char* name);
    ~DosFileWriter();  // discards what was not committed
    DosFileWriter(const DosFileWriter&) = delete;
    DosFileWriter& operator=(const DosFileWriter&) = delete;

    // The file can be written and every write so far went through.
    bool ok() const;
    // Why not (missing for a name the drive refuses).
    files::FileError error() const;
    bool write(const void* bytes, std::size_t n);
    // Puts the file in place; true when it now holds exactly what was
    // written. After a failed write or commit nothing has changed.
    bool commit();

private:
    enum Target { kFile, kConsole, kNothing };
    Target device_ = kFile;
    std::unique_ptr<files::WholeFileWriter> out_;
    std::string held_;  // for the console, until commit()
};

// Deletes a file of the emulated drive; 0 when done, -1 when it is missing
// or the name is refused.
int dos_remove(const char* name);

// The whole file in one call, through a DosFileWriter; on failure the cause
// goes to `why` when it is given.
bool dos_writefile(const char* name, const void* bytes, std::size_t n, files::FileError* why = nullptr);
