#include "platform/dll/Library.h"

#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace platform {
namespace {

// File names on Linux are UTF-8; wchar_t holds UTF-32 here.
std::string toUtf8(const wchar_t *text) {
    std::string out;
    for (; *text; ++text) {
        const auto c = static_cast<char32_t>(*text);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string programDirectory() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0)
        return {};
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

void *open(const std::string &path) {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

HMODULE LoadLibraryW(const wchar_t *fileName) {
    if (!fileName || !*fileName)
        return nullptr;
    const std::string name = toUtf8(fileName);
    if (name.front() == '/')
        return open(name);
    // A relative path would resolve against the current directory, which is never searched.
    if (name.find('/') != std::string::npos)
        return nullptr;
    const std::string ownDirectory = programDirectory();
    if (!ownDirectory.empty())
        if (HMODULE module = open(ownDirectory + name))
            return module;
    return open(name);
}

FARPROC GetProcAddress(HMODULE module, const char *procName) {
    if (!module || !procName)
        return nullptr;
    return reinterpret_cast<FARPROC>(dlsym(module, procName));
}

BOOL FreeLibrary(HMODULE module) {
    return module && dlclose(module) == 0 ? 1 : 0;
}

} // namespace platform
