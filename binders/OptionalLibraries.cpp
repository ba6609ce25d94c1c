#include "binders/OptionalLibraries.h"

#include "binders/Binders.h"

#include <string>

platform::HMODULE IppiModule = nullptr;
platform::HMODULE IppccModule = nullptr;
platform::HMODULE IppsModule = nullptr;
platform::HMODULE IppCoreModule = nullptr;

namespace {

// Export names are 8-bit; a character outside ASCII becomes '?', which no export name holds.
platform::FARPROC lookUp(platform::HMODULE module, const wchar_t *name) {
    if (!module)
        return nullptr;
    std::string narrow;
    for (; *name; ++name)
        narrow.push_back(*name < 0x80 ? static_cast<char>(*name) : '?');
    return platform::GetProcAddress(module, narrow.c_str());
}

// The handle is cleared as well, so no lookup can reach a released library.
void release(platform::HMODULE &module) {
    if (module)
        platform::FreeLibrary(module);
    module = nullptr;
}

} // namespace

platform::FARPROC GetIppsProcAddress(const wchar_t *name) {
    return lookUp(IppsModule, name);
}

platform::FARPROC GetIppiProcAddress(const wchar_t *name) {
    if (platform::FARPROC found = lookUp(IppiModule, name))
        return found;
    return lookUp(IppccModule, name);
}

platform::FARPROC GetIppCoreProcAddress(const wchar_t *name) {
    return lookUp(IppCoreModule, name);
}

void LoadIppiLibraries() {
    IppiModule = platform::LoadLibraryW(L"ippi-5.1.dll");
    IppccModule = platform::LoadLibraryW(L"ippcc-5.1.dll");
}

void LoadIppsLibraries() {
    IppsModule = platform::LoadLibraryW(L"ipps-5.1.dll");
    IppCoreModule = platform::LoadLibraryW(L"ippcore-5.1.dll");
    BindLoaderPrimitives();
}

void FreeIppsLibraries() {
    release(IppCoreModule);
    release(IppsModule);
}

void FreeIppiLibraries() {
    release(IppccModule);
    release(IppiModule);
}
