#include "platform/dll/Library.h"

#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// File names on Linux are UTF-8; wchar_t holds UTF-32 here.
std::string toUtf8(const wchar_t *text) {
    std::string out;
    for (; *text; ++text)
        AppendUtf8(out, static_cast<uint32_t>(*text));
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

// The loader's own search list for this program (its library path, the program's run path,
// the system directories), in its order.
std::vector<std::string> loaderDirectories() {
    std::vector<std::string> directories;
    void *self = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size{};
    if (self && dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size > 0) {
        std::vector<std::max_align_t> storage(size.dls_size / sizeof(std::max_align_t) + 1);
        auto *info = reinterpret_cast<Dl_serinfo *>(storage.data());
        *info = size;
        if (dlinfo(self, RTLD_DI_SERINFO, info) == 0)
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                directories.emplace_back(info->dls_serpath[i].dls_name);
    }
    if (self)
        dlclose(self);
    return directories;
}

// Whether every entry of the loader path is absolute: an empty or relative entry is read by
// the loader against the current directory.
bool loaderPathIsAbsolute() {
    const char *path = std::getenv("LD_LIBRARY_PATH");
    if (!path)
        return true;
    const std::string entries = path;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(entries.find(':', start), entries.size());
        if (end == start || entries[start] != '/')
            return false;
        if (end == entries.size())
            return true;
        start = end + 1;
    }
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
    for (const std::string &directory : loaderDirectories())
        if (!directory.empty() && directory.front() == '/')
            if (HMODULE module = open(directory + "/" + name))
                return module;
    // The loader's cache of the system's libraries, asked by bare name only when the loader
    // cannot read the name against the current directory.
    return loaderPathIsAbsolute() ? open(name) : nullptr;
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
