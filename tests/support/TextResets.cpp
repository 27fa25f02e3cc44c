/*
 * Adds the resets of the asset and skin libraries, the game resources, the bitmap numbers and both
 * bitmap text painters to the shared list that runs before and after each runtime test.
 */
#include "com/mirastel/utils/BitmapNumeric.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/skin/SkinLibrary.h"
#include "support/ResetRegistry.h"
#include "utils/BitmapTextPainter.h"
#include "utils/GameResource.h"
#include "view/utils/BitmapTextPainter.h"

namespace {
testsupport::ResetRegistrar textResets([] {
    rt::AssetLibrary::resetForTests();
    rt::SkinLibrary::resetForTests();
    utils::GameResource::resetForTests();
    com::mirastel::utils::BitmapNumeric::resetForTests();
    view::utils::BitmapTextPainter::resetForTests();
    utils::BitmapTextPainter::resetForTests();
});
}  // namespace
