#include "files/file_error.h"

#include <cerrno>
#include <cstring>

namespace files {

FileError from_errno(int code) {
    switch (code) {
    case 0: return {Failure::other, EIO};
    case ENOENT:
    case ENOTDIR: return {Failure::missing, code};
    case EISDIR: return {Failure::folder, code};
    case EACCES:
    case EPERM: return {Failure::permission, code};
    case EROFS: return {Failure::read_only, code};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {Failure::disk_full, code};
    case ENAMETOOLONG: return {Failure::name_too_long, code};
    case ENXIO: return {Failure::no_reader, code};
    default: return {Failure::other, code};
    }
}

std::string describe(const FileError& e) {
    switch (e.kind) {
    case Failure::none: return "no error";
    case Failure::missing: return "no such file or folder";
    case Failure::folder: return "it is a folder";
    case Failure::not_regular: return "not a regular file";
    case Failure::no_reader: return "no program reads it";
    case Failure::permission: return "permission denied";
    case Failure::read_only: return "read-only file system";
    case Failure::disk_full: return "the disk is full";
    case Failure::name_too_long: return "the name is too long";
    case Failure::too_large: return "too large";
    case Failure::other: break;
    }
    return std::strerror(e.code ? e.code : EIO);
}

}  // namespace files
