#pragma once
// The end of the module's life in a run: releases the managers and singletons the module made, in
// a fixed order, while the runtime they hang on to still exists. The launcher asks for it after the
// frame loop stopped and the module's root left the stage; nothing of the module runs afterwards.
namespace utils {

class ModuleShutdown {
public:
    static void run();
};

}  // namespace utils
