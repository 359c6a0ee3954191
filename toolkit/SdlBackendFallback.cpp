#include "toolkit/Backend.h"

#include "toolkit/Exception.h"

// The SDL backend's own source defines the real factory; a build without it still links and
// says plainly why no window opens.
__attribute__((weak)) std::unique_ptr<Backend> CreateSdlBackend()
{
    throw Exception("This build has no window backend; run with ZAP_HEADLESS=1");
}
