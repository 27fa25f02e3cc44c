// Entry points of the game module, looked up by name by the launcher.
#include <cstdio>

extern "C" {

__attribute__((visibility("default"))) void setLoadingPage(void* page) { (void)page; }
__attribute__((visibility("default"))) void setLoadType(bool packagedFilesAreNewest) {
    (void)packagedFilesAreNewest;
}
}
