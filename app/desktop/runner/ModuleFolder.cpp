#include "app/desktop/runner/ModuleFolder.h"

#include <dlfcn.h>
#include <link.h>

namespace desktop {

std::filesystem::path moduleFolder()
{
    Dl_info info{};
    link_map* module = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&moduleFolder), &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) ==
            0 ||
        !module) {
        return {};
    }
    // The program's own entry has no file name (and dladdr would answer its argv[0]): the kernel
    // knows the file instead.
    const std::filesystem::path file = module->l_name[0] != '\0' ? module->l_name : "/proc/self/exe";
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(file, error);
    return error ? std::filesystem::path() : real.parent_path();
}

} // namespace desktop
