// toolkit-gallery: every control of the toolkit on one form.
//   toolkit-gallery                      opens it in a real window
//   toolkit-gallery --snapshot FILE.png  paints it headless into FILE.png and exits
//   toolkit-gallery --quit-after-ms N    closes the window after N ms (for window tests)

#include "toolkit/Exception.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TTimer.h"
#include "toolkit/gallery/GalleryForm.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: toolkit-gallery [--snapshot FILE.png] [--quit-after-ms N]\n");
    return 2;
}

int snapshot(const std::string& path)
{
    Simulation& headless = Application->UseHeadless();
    headless.SetScreenSize(1024, 768);
    auto* form = Application->CreateForm<GalleryForm>();
    form->Show();
    // Let the clock label tick once so the picture shows it working.
    headless.Advance(1000);
    if (!headless.SaveFormPng(*form, path)) {
        std::fprintf(stderr, "toolkit-gallery: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}

int window(long quitAfterMs)
{
    auto* form = Application->CreateForm<GalleryForm>();
    if (quitAfterMs > 0) {
        auto* quit = new TTimer(form);
        quit->SetInterval(unsigned(quitAfterMs));
        quit->OnTimer = [](TObject*) { Application->Terminate(); };
    }
    Application->Run();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string snapshotPath;
    long quitAfterMs = 0;
    for (int i = 1; i < argc; ++i) {
        std::string const arg = argv[i];
        if (arg == "--snapshot" && i + 1 < argc)
            snapshotPath = argv[++i];
        else if (arg == "--quit-after-ms" && i + 1 < argc)
            quitAfterMs = std::strtol(argv[++i], nullptr, 10);
        else
            return usage();
    }
    try {
        if (!snapshotPath.empty())
            return snapshot(snapshotPath);
        return window(quitAfterMs);
    } catch (const Exception& error) {
        std::fprintf(stderr, "toolkit-gallery: %s\n", Cp1250ToUtf8(error.Message()).c_str());
        return 1;
    }
}
