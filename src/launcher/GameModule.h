#pragma once
// Loading the game module from its file and reaching its entry points (platform/ModuleEntry.h).
#include <memory>
#include <string>

#include "ModuleFile.h"
#include "platform/ModuleEntry.h"

namespace launcher {

// A loaded game module: its entry points.
class GameModule {
public:
    virtual ~GameModule() = default;
    virtual rt::DisplayObject* createRoot() = 0;
    virtual void setLoadingPage(rt::DisplayObject* page) = 0;
    virtual void setLoadType(bool packagedFilesAreNewest) = 0;
    // The end of the run: the module releases its root and everything it made.
    virtual void releaseRoot() {}
};

class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;
    // Loads the module behind exactly this descriptor; null with `error` set when it cannot be
    // loaded or lacks an entry point. `origin` names the file in messages.
    virtual std::unique_ptr<GameModule> load(const ModuleFile& file, const std::string& origin,
                                             std::string& error) = 0;
};

// The real loader: dlopen of the descriptor itself (/proc/self/fd/N), so the code that runs is the
// file that was opened (and, for a patched module, the sealed copy that was verified); the module's
// pages are mapped from that file, not read into memory. The module stays loaded for the life of
// the process.
class DlopenModuleLoader : public ModuleLoader {
public:
    std::unique_ptr<GameModule> load(const ModuleFile& file, const std::string& origin,
                                     std::string& error) override;
};

}  // namespace launcher
