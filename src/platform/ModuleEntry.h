#pragma once
// The contract between the launcher and the game module (Velmarch.so). The launcher opens the module
// and looks these three C entry points up by name:
//
//   1. createRoot()           builds the module's root (its Main) off the display and returns it; the
//                             module keeps ownership (the launcher takes a share via shared_from_this)
//   2. setLoadingPage(page)   hands over the launcher's loading page; the module keeps a share of it
//                             (page->shared_from_this()) and drives it only through LoadingPageControl
//   3. setLoadType(newest)    true: the packaged files are the newest, patched copies are ignored
//
// then puts the root on the stage, which starts the module's start-up chain. Both calls therefore
// come before anything is loaded. The launcher and the module share one platform library, so the
// display objects and the runtime are the same on both sides.
//
//   4. releaseRoot()          at the end of the run, after the frame loop stopped: the module takes
//                             its root and its screens off the stage and releases everything it
//                             made, in a fixed order, while the launcher and the runtime still
//                             stand. Looked up by name as well; a module without it is not asked.
#include "platform/LoadingPageControl.h"
#include "platform/display/DisplayObject.h"

namespace rt {

namespace module_entry {
// File name of the game module, in the packaged folder and (patched) at the top of private storage.
inline constexpr const char* MODULE_FILE = "Velmarch.so";
inline constexpr const char* CREATE_ROOT = "createRoot";
inline constexpr const char* SET_LOADING_PAGE = "setLoadingPage";
inline constexpr const char* SET_LOAD_TYPE = "setLoadType";
inline constexpr const char* RELEASE_ROOT = "releaseRoot";
}  // namespace module_entry

}  // namespace rt

extern "C" {
using VelmarchCreateRootFn = rt::DisplayObject* (*)();
using VelmarchSetLoadingPageFn = void (*)(rt::DisplayObject* page);
using VelmarchSetLoadTypeFn = void (*)(bool packagedFilesAreNewest);
using VelmarchReleaseRootFn = void (*)();
}
